#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The geometry of the restaurant wheel, apart from any node so that tables of cases can pin it: twelve
// places 30 degrees apart, rotations in degrees clockwise, rotation 0 with building 0 at the top.
class WheelMaths {
public:
    WheelMaths() = delete;

    static constexpr int kStepDegrees = 30;
    static constexpr int kPlaces = 12;
    static constexpr float kRingRadius = 590.0f;  // spotlights, houses and trees; the buildings across
    static constexpr float kFootRise = 585.0f;    // the buildings up: their circle is a little flattened

    // The rotation cut toward zero to whole degrees, then within one turn keeping its sign (725 -> 5,
    // -44.6 -> -44).
    static int wholeDegrees(float rotation);
    // How far a snap turns a wheel resting at whole degrees r to the nearest place: up to 15 past a place
    // goes back to it, 16 or more goes on to the next.
    static int snapDelta(int wholeDegrees);
    // The rotation a snap ends at.
    static int snapTarget(float rotation);
    // The rotation that brings building index to the top from rotation, whichever way round is shorter.
    static float turnTarget(float rotation, int index);
    // The building at the top at a rotation of whole degrees: 0 -> 0, -30 -> 1, 30 -> 11; never 12 or more.
    static int selectedIndex(int wholeDegrees);
    // A point of an ellipse about centre at degrees clockwise from straight up.
    static engine::Vec2 ringPoint(const engine::Vec2& centre, float across, float up, float degrees);
    // The circle a tap must land in to hit the building of that tag, in the coordinates of the panel the
    // buildings stand on: a circle of half the building box's diagonal, standing on the building's foot.
    static float hitRadius(const engine::Size& box);
    static engine::Vec2 hitCentre(const engine::Size& panel, int tag, float radius);
    static bool hits(const engine::Vec2& point, const engine::Size& panel, int tag, const engine::Size& box);
    // The wheel's turn for a finger moving from previous to current (both about the wheel's centre): twice
    // the angle between them in degrees, 0 when either is the centre.
    static float dragDegrees(const engine::Vec2& current, const engine::Vec2& previous);
};
