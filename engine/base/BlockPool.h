#pragma once

#include <cstddef>

namespace engine {

// Where the engine's small objects live (every Ref: nodes, actions, listeners ...): in blocks of 64, 128,
// 192 or 256 bytes, each starting on a cache line, carved from slabs and kept on free lists once released.
// A frame walks thousands of nodes and their actions; an object that starts on a line of its own is read
// in the fewest lines, and objects made one after the other lie side by side. Larger objects, and every
// object in sanitized builds (so that use after release is still caught), come from the global heap.
// Safe from any thread. The slabs are kept for the life of the process: what a scene held serves the next.
class BlockPool {
public:
    static constexpr size_t kLargest = 256;

    // False in sanitized builds, where every object comes from the global heap.
    static bool pooling();
    static void* allocate(size_t size);
    // Takes back a block from allocate, whatever its size.
    static void release(void* block) noexcept;
};

}  // namespace engine
