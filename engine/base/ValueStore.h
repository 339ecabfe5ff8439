#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

// Memory for values built once and kept as long as their owner, such as the configuration tables: handed out
// from a few large blocks and given back all at once when the store goes. A thread reading thousands of rows
// would otherwise grow its heap a page at a time.
//
// While a Use is alive, the values its thread builds (long texts, containers, a map's entries) take their
// memory from the store; a value remembers where its memory came from, so a copy made later, anywhere, lives
// on the heap as usual. Nothing taken from a store is given back before the store goes: values that held it
// must be gone by then. In sanitized builds every block comes from the heap, so that use after release is
// still caught.
class ValueStore {
public:
    ValueStore() = default;
    ~ValueStore();
    ValueStore(const ValueStore&) = delete;
    ValueStore& operator=(const ValueStore&) = delete;

    class Use {
    public:
        explicit Use(ValueStore& store);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ValueStore* m_previous;
    };

    // Bytes held in the store's blocks.
    size_t capacity() const { return m_capacity; }

private:
    friend void* takeValueBlock(size_t bytes, bool& stored);
    void* take(size_t bytes);

    std::vector<char*> m_blocks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_capacity = 0;
};

// Memory for a value's own block: from the thread's store while it has one in use (stored is then set),
// else from the heap.
void* takeValueBlock(size_t bytes, bool& stored);
inline void giveValueBlock(void* block, bool stored) noexcept {
    if (!stored) ::operator delete(block);
}

}  // namespace engine
