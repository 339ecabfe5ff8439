#pragma once

namespace testing_support {

// The raw draw of the random source that makes CommonMethod::getRand(low, high) give value: the middle of
// the draws that land on it, clear of single-precision rounding at either edge.
int rawDrawFor(int value, int low, int high);
// Queues that draw after the draws already scripted.
void drawNext(int value, int low, int high);

}  // namespace testing_support
