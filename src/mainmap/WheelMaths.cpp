/*
 * Turns wheel rotations into places, snap targets and hit circles by pure arithmetic, with no
 * state. A resting wheel goes through wholeDegrees and snapDelta to snapTarget, whose result
 * selectedIndex can turn into a building; turnTarget goes the other way, from building to
 * rotation.
 */
#include "mainmap/WheelMaths.h"

#include <cmath>

#include "engine/base/WholeNumber.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kHalfStep = 15;
constexpr int kTurn = 360;

float radians(float degrees) {
    return static_cast<float>(static_cast<double>(degrees) * kPi / 180.0);
}

}  // namespace

int WheelMaths::wholeDegrees(float rotation) {
    return truncateToWhole<int>(rotation) % kTurn;
}

int WheelMaths::snapDelta(int wholeDegrees) {
    // The remainder keeps the sign of the rotation, hence the mirrored tests: 40 gives -10 (back
    // to 30), 50 gives 10 (on to 60), -50 gives -10 (on to -60).
    const int past = wholeDegrees % kStepDegrees;
    if (past > kHalfStep) return kStepDegrees - past;
    if (past < -kHalfStep) return -kStepDegrees - past;
    return -past;
}

int WheelMaths::snapTarget(float rotation) {
    const int whole = wholeDegrees(rotation);
    return whole + snapDelta(whole);
}

float WheelMaths::turnTarget(float rotation, int index) {
    // The two candidates lie a full turn apart around the rotation. For index 1 at 10 degrees they
    // are 330 and -30, and -30 is nearer.
    const int places = rotation < 0.0f ? (kPlaces - index) % kPlaces : kPlaces - index;
    const float target = static_cast<float>(kStepDegrees * places);
    const float other = target - static_cast<float>(kTurn);
    return std::fabs(target - rotation) <= std::fabs(other - rotation) ? target : other;
}

int WheelMaths::selectedIndex(int wholeDegrees) {
    const int index =
        wholeDegrees >= 0 ? (kTurn - wholeDegrees) / kStepDegrees : -wholeDegrees / kStepDegrees;
    // Rotations 0, 360 and -360 all divide to 12, which is place 0 again.
    return index == kPlaces ? 0 : index;
}

Vec2 WheelMaths::ringPoint(const Vec2& centre, float across, float up, float degrees) {
    const float angle = radians(degrees);
    // Sine goes to x and cosine to y, so 0 points up and 90 points right.
    return Vec2(centre.x + across * std::sin(angle), centre.y + up * std::cos(angle));
}

float WheelMaths::hitRadius(const Size& box) {
    return CommonMethod::getTriangularLength(box.width / 2.0f, box.height / 2.0f);
}

Vec2 WheelMaths::hitCentre(const Size& panel, int tag, float radius) {
    // The circle touches the ring from outside: a radius of 100 puts its centre 690 from the
    // panel's middle.
    const float reach = radius + kRingRadius;
    return ringPoint(Vec2(panel.width / 2.0f, panel.height / 2.0f), reach, reach,
                     static_cast<float>(kStepDegrees * tag));
}

bool WheelMaths::hits(const Vec2& point, const Size& panel, int tag, const Size& box) {
    const float radius = hitRadius(box);
    return point.distance(hitCentre(panel, tag, radius)) <= radius;
}

float WheelMaths::dragDegrees(const Vec2& current, const Vec2& previous) {
    return CommonMethod::GetDegreesInPoints(current, previous) * kDegreesPerRadian;
}
