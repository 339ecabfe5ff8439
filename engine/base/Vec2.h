/*
 * Small value type for 2D arithmetic: the operators work on each axis by itself, and the compound
 * forms change the left side and return it for chaining.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or a vector in points, single precision like every coordinate of the scene graph.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison; results of rounded arithmetic are better matched with fuzzyEquals.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root where only the order of lengths matters: (3, 4) gives 25, where
    // length() gives 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (o - *this).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The accepted area is a square, edges included: with variance 1, (1, 1) matches (0, 0) though
    // it lies about 1.41 away.
    bool fuzzyEquals(const Vec2& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
};

inline Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

}  // namespace engine
