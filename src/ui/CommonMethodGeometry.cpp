/*
 * Measures vectors and converts node positions between coordinate spaces. A node's position and
 * bounding box are given in its parent's space, so the world helpers convert through the parent,
 * not the node itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {
Vec2 parentToWorld(const Node* node, const Vec2& point) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(point) : point;
}
}  // namespace

Vec2 CommonMethod::GetDistance(const Vec2& a, const Vec2& b) {
    return b - a;
}

float CommonMethod::GetDistanceInPoints(const Vec2& a, const Vec2& b) {
    return (b - a).length();
}

float CommonMethod::getTriangularLength(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float CommonMethod::GetDegreesInPoints(const Vec2& a, const Vec2& b) {
    // The law of cosines gives the angle from the three side lengths. For (1, 0) and (0, 1), d * d
    // is 2, the ratio is 0 and acos gives pi / 2, so the result is pi.
    float d = (b - a).length();
    float la = a.length();
    float lb = b.length();
    if (la == 0.0f || lb == 0.0f) return 0.0f;
    float ratio = (la * la + lb * lb - d * d) / (la * 2.0f * lb);
    // Rounding can push the cosine of nearly parallel vectors past 1, and acos would give NaN.
    ratio = std::clamp(ratio, -1.0f, 1.0f);
    return 2.0f * std::acos(ratio);
}

Rect CommonMethod::getWorldBoundingBox(const Node* node) {
    Rect box = node->getBoundingBox();
    box.origin = parentToWorld(node, box.origin);
    return box;
}

Vec2 CommonMethod::getWorldPoint(const Node* node) {
    return parentToWorld(node, node->getPosition());
}

Vec2 CommonMethod::getLeftWorldPoint(const Node* node) {
    return getWorldPoint(node);
}

Vec2 CommonMethod::getWorldCenterPoint(const Node* node) {
    Rect box = node->getBoundingBox();
    return parentToWorld(node, Vec2(box.origin.x + box.size.width * 0.5f, box.origin.y));
}

Vec2 CommonMethod::getInNodePoint(const Node* from, const Vec2& point, const Node* to) {
    // World space is the common ground, so the two nodes need not be related.
    return to->convertToNodeSpace(from->convertToWorldSpace(point));
}
