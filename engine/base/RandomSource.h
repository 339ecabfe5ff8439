#pragma once

#include <deque>
#include <functional>

namespace engine {

// The C library's rand/srand as the game uses them, behind a replaceable source: tests script raw draws.
class RandomSource {
public:
    static constexpr int kRandMax = 2147483647;  // RAND_MAX of the C library on this platform

    static int rand();                 // a raw draw in [0, kRandMax]
    static void srand(unsigned seed);  // seeds the C library's generator; scripted draws stay queued
    // From now until reset every seeding takes this seed instead of the one asked for, so a program can make
    // its runs draw alike whatever clock the game seeds from.
    static void fixSeed(unsigned seed);
    static unsigned lastSeed();
    static int seedCount();  // how often srand was called since the last reset

    // Scripted raw values are handed out first, in order; when they run out the C generator takes over.
    static void script(std::initializer_list<int> values);
    static void push(int value);
    static size_t scriptedLeft();
    static void reset();
};

}  // namespace engine
