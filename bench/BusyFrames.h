#pragma once

#include <benchmark/benchmark.h>

#include "level/Customer.h"
#include "level/GameState.h"

// Frames of a busy level under the timing; every sixth (a tenth of a second, the machines' tick) is followed,
// outside the timing, by look and the rearm. A world that was not built skips the bench with unbuilt as
// its error: false.
template <class World, class Look>
bool runBusyFrames(benchmark::State& state, World& world, const char* unbuilt, Look look) {
    if (!world.built()) {
        state.SkipWithError(unbuilt);
        return false;
    }
    int frames = 0;
    for (auto _ : state) {
        world.frame();
        if (++frames % 6 != 0) continue;
        state.PauseTiming();
        look();
        world.rearm();
        state.ResumeTiming();
    }
    return true;
}

template <class World>
bool runBusyFrames(benchmark::State& state, World& world, const char* unbuilt) {
    return runBusyFrames(state, world, unbuilt, [] {});
}

// The counters every busy level shows: its customers waiting, its coin piles and whether it still plays.
template <class Members, class Level>
void countSeats(benchmark::State& state, Level* level) {
    double waiting = 0;
    for (const Customer* customer : Members::customers(level)) waiting += customer->isWaiting();
    state.counters["customers_waiting"] = waiting;
    state.counters["piles"] = static_cast<double>(Members::piles(level).size());
    state.counters["playing"] = Members::state(level) == kGameStatePlaying;
}
