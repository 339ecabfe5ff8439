#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty: the node-to-parent maps of the scene graph.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned bounds of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this after other: first other, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverse() const;

    static const AffineTransform IDENTITY;
};

}  // namespace engine
