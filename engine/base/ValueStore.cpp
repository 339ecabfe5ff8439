#include "engine/base/ValueStore.h"

#include <algorithm>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define SW_VALUE_STORE_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_VALUE_STORE_OFF 1
#endif
#endif

namespace engine {

namespace {

thread_local ValueStore* t_store = nullptr;

// A block of this size comes straight from the system, whole, instead of from the thread's heap; at most
// one block's room is left unused.
constexpr size_t kBlock = size_t{1} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

}  // namespace

ValueStore::~ValueStore() {
    for (char* block : m_blocks) ::operator delete(block);
}

ValueStore::Use::Use(ValueStore& store) : m_previous(t_store) {
    t_store = &store;
}

ValueStore::Use::~Use() {
    t_store = m_previous;
}

void* ValueStore::take(size_t bytes) {
    bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
    if (bytes > kBlock / 16) {
        // A large one gets a block of its own and leaves the current block's room to the small ones.
        m_blocks.push_back(static_cast<char*>(::operator new(bytes)));
        m_capacity += bytes;
        return m_blocks.back();
    }
    if (static_cast<size_t>(m_end - m_next) < bytes) {
        const size_t block = kBlock;
        m_blocks.push_back(static_cast<char*>(::operator new(block)));
        m_next = m_blocks.back();
        m_end = m_next + block;
        m_capacity += block;
    }
    void* at = m_next;
    m_next += bytes;
    return at;
}

void* takeValueBlock(size_t bytes, bool& stored) {
#ifndef SW_VALUE_STORE_OFF
    if (t_store != nullptr) {
        stored = true;
        return t_store->take(bytes);
    }
#endif
    stored = false;
    return ::operator new(bytes);
}

}  // namespace engine
