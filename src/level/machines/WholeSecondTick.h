#pragma once

#include <functional>
#include <string>

#include "engine/base/Variant.h"

namespace engine {
class Node;
}

// The stations that count their waits in whole seconds (the fryer, the ovens, the self-running producers):
// a tick every second, handed the whole seconds it stands for, and waits kept as whole numbers.
class WholeSecondTick {
public:
    WholeSecondTick() = delete;

    static constexpr float kInterval = 1.0f;

    // The station's tick under key, every second; started again after a pause, it waits a whole second.
    static void start(engine::Node* station, const std::string& key, const std::function<void(float)>& tick);
    static void stop(engine::Node* station, const std::string& key);
    // A pause stops the tick and the slots' loops (each record's "audioid"); a resume starts both again.
    static void pause(engine::Node* station, const std::string& key, const engine::VariantList& records);
    static void resume(engine::Node* station, const std::string& key, const engine::VariantList& records,
                       const std::function<void(float)>& tick);

    // The whole seconds an elapsed time stands for: a tick handed a hair more than its second takes one.
    static int secondsIn(float elapsed);
    // A wait after seconds, cut toward zero in single precision as the waits are counted; a wait that keeps
    // falling stops at the lowest whole number.
    static int countDown(int wait, int seconds);
    // The wait of a stage at a station: its "time" for a "wt" of -1, else "wt" less the "time".
    static int stageWait(int wt, int time);
    // The wait of a making: a second while the tutorial waits on the station (guided), else the stage's.
    static int makingWait(int wt, int time, bool guided);
};
