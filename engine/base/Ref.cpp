/*
 * Takes object memory from the block pool and destroys an object when its last reference is
 * released.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/BlockPool.h"

namespace engine {

void* Ref::operator new(size_t size) {
    return BlockPool::allocate(size);
}

void* Ref::operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return BlockPool::allocate(size);
    } catch (const std::bad_alloc&) {
        // The nothrow form must report failure as null, which createAndInit tests for.
        return nullptr;
    }
}

void Ref::operator delete(void* block) noexcept {
    BlockPool::release(block);
}

void Ref::operator delete(void* block, const std::nothrow_t&) noexcept {
    BlockPool::release(block);
}

Ref::~Ref() = default;

void Ref::retain() {
    assert(m_referenceCount > 0);
    ++m_referenceCount;
}

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    // The count stays as it is: the caller's reference passes to the pool, so the caller must not
    // release it as well.
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
