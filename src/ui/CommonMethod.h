#pragma once

#include <vector>

// Static helpers every scene, machine and view uses. The class is spread over several sources by concern
// (CommonMethodRandom.cpp, CommonMethodGeometry.cpp, CommonMethodActions.cpp, ...); later concerns add their
// own section here and their own source file.
class CommonMethod {
public:
    CommonMethod() = delete;

    // ---- Random numbers: the C library's generator, shared by the whole process ----
    // Seeds from the device clock: seconds * 1000 + microseconds / 1000, wrapping in 32 bits.
    static void SetRandomSeed();
    static bool getRandBool();
    // A whole number in [a, b].
    static int getRand(int a, int b);
    // count distinct values of [a, b] in draw order; when the range is too small, a, a + 1, ..., b and then
    // b repeated, without drawing.
    static std::vector<int> getRandVec(int a, int b, int count);
};
