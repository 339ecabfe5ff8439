#include <cstdint>

#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "engine/base/WholeNumber.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {
// A raw draw scaled into [0, 1] in single precision; the top draws round up to exactly 1, which every
// caller below has to cap.
float unitDraw() {
    constexpr float kScale = 1.0f / 2147483648.0f;  // 2^-31, exact
    float raw = static_cast<float>(RandomSource::rand());
    return raw * kScale;
}
}  // namespace

void CommonMethod::SetRandomSeed() {
    double now = DeviceClock::nowPrecise();
    int64_t seconds = static_cast<int64_t>(now);
    int64_t micros = static_cast<int64_t>((now - static_cast<double>(seconds)) * 1000000.0);
    uint32_t seed = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(micros / 1000);
    RandomSource::srand(seed);
}

bool CommonMethod::getRandBool() {
    return unitDraw() > 0.5f;
}

int CommonMethod::getRand(int a, int b) {
    float span = static_cast<float>(static_cast<int64_t>(b) - a + 1);
    float v = unitDraw() * span;
    v = v + static_cast<float>(a);
    if (v > static_cast<float>(b)) v = static_cast<float>(b);
    return truncateToWhole<int>(v);  // b = INT_MAX caps at 2^31, one past it
}

std::vector<int> CommonMethod::getRandVec(int a, int b, int count) {
    std::vector<int> result;
    if (count <= 0) return result;
    // 64-bit so that a range spanning most of int cannot overflow.
    int64_t width = static_cast<int64_t>(b) - a + 1;
    if (width >= count) {
        std::vector<int> pool;
        for (int64_t v = a; v <= b; ++v) pool.push_back(static_cast<int>(v));
        result.reserve(count);
        for (int i = 0; i < count; ++i) {
            int n = static_cast<int>(pool.size());
            float k = unitDraw() * static_cast<float>(n);
            if (k > static_cast<float>(n - 1)) k = static_cast<float>(n - 1);
            int at = static_cast<int>(k);
            result.push_back(pool[at]);
            pool.erase(pool.begin() + at);
        }
        return result;
    }
    for (int i = 1; i <= count; ++i) {
        int64_t v = static_cast<int64_t>(a) + i - 1;
        result.push_back(static_cast<int>(v < b ? v : b));
    }
    return result;
}
