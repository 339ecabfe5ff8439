/*
 * Hands out queued raw values first and draws from the C generator once the queue is empty. Queue,
 * seed record and seeding count share one state, and seeding never touches the queue. A test
 * normally calls reset first, then queues values or fixes a seed.
 */
#include "engine/base/RandomSource.h"

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
struct RandomState {
    std::mutex mutex;
    std::deque<int> scripted;
    unsigned seed = 1;
    int seeds = 0;
    bool fixed = false;
    unsigned fixedSeed = 0;
};

RandomState& state() {
    static RandomState s;
    return s;
}
}  // namespace

int RandomSource::rand() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Queued values go out as given, with no range check.
    if (!s.scripted.empty()) {
        int v = s.scripted.front();
        s.scripted.pop_front();
        return v;
    }
    return std::rand();
}

void RandomSource::srand(unsigned seed) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The seed recorded is the one really used: after fixSeed(7), srand(99) seeds with 7 and
    // lastSeed gives 7.
    s.seed = s.fixed ? s.fixedSeed : seed;
    ++s.seeds;
    std::srand(s.seed);
}

void RandomSource::fixSeed(unsigned seed) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Nothing is seeded here; the fixed seed takes effect at the next srand.
    s.fixed = true;
    s.fixedSeed = seed;
}

unsigned RandomSource::lastSeed() {
    return state().seed;
}
int RandomSource::seedCount() {
    return state().seeds;
}

void RandomSource::script(std::initializer_list<int> values) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripted.insert(s.scripted.end(), values.begin(), values.end());
}

void RandomSource::push(int value) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripted.push_back(value);
}

size_t RandomSource::scriptedLeft() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scripted.size();
}

void RandomSource::reset() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripted.clear();
    s.seed = 1;
    s.seeds = 0;
    s.fixed = false;
    // Seed 1 is also what the C generator starts from when never seeded.
    std::srand(1);
}

}  // namespace engine
