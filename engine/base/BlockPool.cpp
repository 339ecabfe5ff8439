#include "engine/base/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SW_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_BLOCK_POOL_OFF 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kLine = 64;
constexpr size_t kClasses = BlockPool::kLargest / kLine;
constexpr size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    uintptr_t start;
    size_t blockClass;
};

struct Pools {
    std::mutex lock;
    FreeBlock* free[kClasses] = {};
    char* next[kClasses] = {};
    char* end[kClasses] = {};
    std::vector<Slab> slabs;  // by start, so a released block finds its class (or none: the global heap's)
};

#ifndef SW_BLOCK_POOL_OFF
// Made once and never destroyed: objects may be released during the process's own exit.
Pools& pools() {
    static Pools* instance = new Pools();
    return *instance;
}
#endif

}  // namespace

bool BlockPool::pooling() {
#ifdef SW_BLOCK_POOL_OFF
    return false;
#else
    return true;
#endif
}

void* BlockPool::allocate(size_t size) {
#ifdef SW_BLOCK_POOL_OFF
    return ::operator new(size);
#else
    if (size == 0 || size > kLargest) return ::operator new(size);
    const size_t c = (size + kLine - 1) / kLine - 1;
    Pools& p = pools();
    std::lock_guard<std::mutex> guard(p.lock);
    if (FreeBlock* block = p.free[c]) {
        p.free[c] = block->next;
        return block;
    }
    const size_t bytes = (c + 1) * kLine;
    if (!p.next[c] || p.next[c] + bytes > p.end[c]) {
        void* slab = std::aligned_alloc(kLine, kSlabBytes);
        if (!slab) throw std::bad_alloc();
        const Slab entry{reinterpret_cast<uintptr_t>(slab), c};
        p.slabs.insert(std::upper_bound(p.slabs.begin(), p.slabs.end(), entry,
                                        [](const Slab& a, const Slab& b) { return a.start < b.start; }),
                       entry);
        p.next[c] = static_cast<char*>(slab);
        p.end[c] = p.next[c] + kSlabBytes;
    }
    void* block = p.next[c];
    p.next[c] += bytes;
    return block;
#endif
}

void BlockPool::release(void* block) noexcept {
    if (!block) return;
#ifndef SW_BLOCK_POOL_OFF
    Pools& p = pools();
    const uintptr_t at = reinterpret_cast<uintptr_t>(block);
    {
        std::lock_guard<std::mutex> guard(p.lock);
        auto slab = std::upper_bound(p.slabs.begin(), p.slabs.end(), at,
                                     [](uintptr_t a, const Slab& s) { return a < s.start; });
        if (slab != p.slabs.begin() && at < (--slab)->start + kSlabBytes) {
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = p.free[slab->blockClass];
            p.free[slab->blockClass] = freed;
            return;
        }
    }
#endif
    ::operator delete(block);
}

}  // namespace engine
