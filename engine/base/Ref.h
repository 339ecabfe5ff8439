#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

// Reference counting for every engine object. A new object holds one reference; autorelease hands that
// reference to the pool, which gives it back at the end of the current frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Engine objects live in the block pool (engine/base/BlockPool.h).
    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete(void* block, const std::nothrow_t&) noexcept;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned int m_referenceCount = 1;
};

// Two-phase creation: construct, run init(), hand back autoreleased, or null when init fails.
template <typename T, typename... Args>
T* createAndInit(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object && object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Two-phase creation with an init of the caller's choosing (an initWith... taking arguments).
template <typename T, typename Init>
T* createAndInitWith(Init&& init) {
    T* object = new (std::nothrow) T();
    if (object && init(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Hands a newly made object to the pool, for create functions whose construction cannot fail.
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Holds a reference for a scope: a handler run from inside an object may remove it from the scene.
class KeepAlive {
public:
    explicit KeepAlive(Ref* ref) : m_ref(ref) { m_ref->retain(); }
    ~KeepAlive() { m_ref->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* m_ref;
};

// Releases and clears a member pointer that holds a reference.
template <typename T>
void releaseAndClear(T*& pointer) {
    if (pointer) {
        T* old = pointer;
        pointer = nullptr;
        old->release();
    }
}

// Points a member that holds a reference at another object: the new one is retained before the old one is
// released (the old one may be all that keeps the new one alive); the same object again changes nothing.
template <typename T>
void assignRetained(T*& member, T* value) {
    if (value == member) return;
    if (value) value->retain();
    releaseAndClear(member);
    member = value;
}

}  // namespace engine
