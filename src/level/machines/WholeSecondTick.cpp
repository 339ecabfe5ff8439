/*
 * Wraps the schedule and unschedule calls of a station's keyed tick, pairs them with pausing and
 * resuming the slots' sounds, and does the whole-second arithmetic on waits. It holds no state, so
 * the caller must pass stop the same key it gave start.
 */
#include "level/machines/WholeSecondTick.h"

#include <cmath>

#include "engine/base/WholeNumber.h"
#include "engine/scene/Node.h"
#include "level/machines/MachineSounds.h"

using engine::truncateToWhole;

void WholeSecondTick::start(engine::Node* station, const std::string& key,
                            const std::function<void(float)>& tick) {
    station->schedule(tick, kInterval, key);
}

void WholeSecondTick::stop(engine::Node* station, const std::string& key) {
    station->unschedule(key);
}

void WholeSecondTick::pause(engine::Node* station, const std::string& key,
                            const engine::VariantList& records) {
    stop(station, key);
    MachineSounds::pauseEach(records);
}

void WholeSecondTick::resume(engine::Node* station, const std::string& key,
                             const engine::VariantList& records, const std::function<void(float)>& tick) {
    start(station, key, tick);
    MachineSounds::resumeEach(records);
}

// Rounding comes before the cut, so a tick of 1.02 or 0.98 seconds counts as 1; a cut alone would
// turn 0.98 into 0.
int WholeSecondTick::secondsIn(float elapsed) {
    return truncateToWhole<int>(std::round(static_cast<double>(elapsed)));
}

int WholeSecondTick::countDown(int wait, int seconds) {
    const float left = static_cast<float>(wait) - static_cast<float>(seconds);
    return truncateToWhole<int>(static_cast<double>(left));
}

// With wt 10 and time 4 the wait is 6; with wt -1 and time 4 it is 4.
int WholeSecondTick::stageWait(int wt, int time) {
    return wt == -1 ? time : engine::subtractSaturated(wt, time);
}

int WholeSecondTick::makingWait(int wt, int time, bool guided) {
    // While the tutorial waits on the station, a making takes this many seconds.
    constexpr int kGuideWait = 1;
    return guided ? kGuideWait : stageWait(wt, time);
}
