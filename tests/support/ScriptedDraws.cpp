/*
 * Works back from a wanted result to the raw draw behind it, and queues that.
 */
#include "support/ScriptedDraws.h"

#include <algorithm>

#include "engine/base/RandomSource.h"

namespace testing_support {

using namespace engine;

int rawDrawFor(int value, int low, int high) {
    const double span = static_cast<double>(high) - low + 1.0;
    // For 2 in 1 to 2: 1.5 / 2 = 0.75, raw draw 1610612736.
    const double unit = (static_cast<double>(value - low) + 0.5) / span;
    return static_cast<int>(std::min(unit * 2147483648.0, static_cast<double>(RandomSource::kRandMax)));
}

void drawNext(int value, int low, int high) {
    RandomSource::push(rawDrawFor(value, low, high));
}

}  // namespace testing_support
