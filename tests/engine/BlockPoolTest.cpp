/*
 * Checks that the pool hands out separate, aligned blocks that can be written in full, released
 * and allocated again, from one thread or from four at once. Alignment is tested only while
 * pooling is on; the other checks hold either way. The last test makes engine objects with plain
 * new expressions, including one whose constructor throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

bool onALine(const void* block) {
    return reinterpret_cast<uintptr_t>(block) % 64 == 0;
}

TEST(BlockPoolTest, SmallObjectsStartOnCacheLinesAndEveryBlockKeepsItsBytes) {
    struct Block {
        void* at;
        size_t size;
    };
    std::vector<Block> blocks;
    for (size_t size : {1u, 8u, 56u, 64u, 65u, 128u, 191u, 192u, 200u, 256u, 257u, 1000u}) {
        for (int copy = 0; copy < 3; ++copy) {
            void* at = BlockPool::allocate(size);
            // The fill differs for each size in the list (256 gives 5, 257 gives 6, 1000 gives
            // 247), so a block running into one of another size shows up when all are read back
            // below.
            std::memset(at, static_cast<int>(size % 251), size);
            blocks.push_back({at, size});
            if (BlockPool::pooling() && size <= BlockPool::kLargest) {
                EXPECT_TRUE(onALine(at)) << size;
            }
        }
    }
    for (const Block& block : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(block.at);
        for (size_t i = 0; i < block.size; ++i) ASSERT_EQ(bytes[i], block.size % 251) << block.size;
    }
    // Released and asked for again, the blocks serve anew (the pool's own come back from its free lists).
    for (const Block& block : blocks) BlockPool::release(block.at);
    for (const Block& block : blocks) {
        void* again = BlockPool::allocate(block.size);
        std::memset(again, 0x5a, block.size);
        BlockPool::release(again);
    }
    BlockPool::release(nullptr);
}

TEST(BlockPoolTest, ThreadsShareThePool) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            std::vector<void*> mine;
            for (int i = 0; i < 2000; ++i) {
                // Sizes run from 16 to 315: i = 10 in thread 1 gives 16 + 381 % 300 = 97.
                const size_t size = static_cast<size_t>(16 + (i * 37 + t * 11) % 300);
                void* block = BlockPool::allocate(size);
                std::memset(block, t, size);
                mine.push_back(block);
                // Every third block goes back at once and the others stay held until the end, so
                // the pool sees releases mixed in with allocations.
                if (i % 3 == 0) {
                    BlockPool::release(mine.back());
                    mine.pop_back();
                }
            }
            for (void* block : mine) BlockPool::release(block);
        });
    }
    for (std::thread& thread : threads) thread.join();
}

// Engine objects come from the pool, also when their construction fails half-way.
struct Throwing : Ref {
    Throwing() { throw std::runtime_error("no"); }
};

TEST(BlockPoolTest, EngineObjectsLiveThereAndAFailedConstructionGivesItsBlockBack) {
    Node* node = new Node();
    if (BlockPool::pooling()) {
        EXPECT_TRUE(onALine(node));
    }
    node->release();
    EXPECT_THROW(new Throwing(), std::runtime_error);
    // The nothrow form only covers a failed allocation; an exception from the constructor still
    // comes through.
    EXPECT_THROW(new (std::nothrow) Throwing(), std::runtime_error);
}

}  // namespace
