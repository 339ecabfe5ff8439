/*
 * Records shapes instead of drawing them: each draw call fills a Shape and appends it to m_shapes,
 * so the list keeps the order of the calls. Fields that a kind does not use keep their defaults.
 * Lines, rectangles and circles copy the node's line width at the time of the call, while polygons
 * bring their own border width.
 */
#include "engine/render/DrawNode.h"

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = createAndInit<DrawNode>();
    if (node) node->m_lineWidth = defaultLineWidth;
    return node;
}

bool DrawNode::init() {
    return Node::init();
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::Point;
    shape.points = {point};
    shape.size = pointSize;
    shape.fillColor = color;
    m_shapes.push_back(shape);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::Line;
    shape.points = {from, to};
    shape.lineColor = color;
    shape.borderWidth = m_lineWidth;
    m_shapes.push_back(shape);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::Rect;
    // Two opposite corners become four points in order around the edge: (0,0) and (10,5) give
    // (0,0), (10,0), (10,5), (0,5).
    shape.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    shape.lineColor = color;
    shape.borderWidth = m_lineWidth;
    m_shapes.push_back(shape);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    Shape shape;
    shape.kind = ShapeKind::Polygon;
    shape.points = vertices;
    shape.fillColor = fillColor;
    shape.borderWidth = borderWidth;
    shape.lineColor = borderColor;
    m_shapes.push_back(shape);
}

void DrawNode::drawSolidPolygon(const std::vector<Vec2>& vertices, const Color4F& color) {
    // Zero width and a fully transparent colour stand for no border.
    drawPolygon(vertices, color, 0.0f, Color4F(0, 0, 0, 0));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::Circle;
    // Only the centre is stored as a point; radius, angle and segment count are kept as given,
    // with no outline worked out here.
    shape.points = {center};
    shape.size = radius;
    shape.angle = angle;
    shape.segments = segments;
    shape.lineToCenter = drawLineToCenter;
    shape.lineColor = color;
    shape.borderWidth = m_lineWidth;
    m_shapes.push_back(shape);
}

}  // namespace engine
