#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes drawn by code, recorded in the order they were drawn until cleared.
class DrawNode : public Node {
public:
    enum class ShapeKind { Point, Line, Rect, Polygon, Circle };

    struct Shape {
        ShapeKind kind = ShapeKind::Point;
        std::vector<Vec2> points;  // point, line ends, rectangle corners, polygon vertices, circle centre
        Color4F fillColor = Color4F(0, 0, 0, 0);
        Color4F lineColor = Color4F(0, 0, 0, 0);
        float borderWidth = 0.0f;
        float size = 0.0f;  // point size or circle radius
        float angle = 0.0f;
        unsigned int segments = 0;
        bool lineToCenter = false;
    };

    static DrawNode* create(float defaultLineWidth = 2.0f);

    DrawNode() = default;
    bool init() override;
    std::string getDescription() const override { return "DrawNode"; }

    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // The outline of the rectangle spanned by two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPolygon(const std::vector<Vec2>& vertices, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, const Color4F& color);
    void clear() { m_shapes.clear(); }

    const std::vector<Shape>& getShapes() const { return m_shapes; }
    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }

private:
    std::vector<Shape> m_shapes;
    float m_lineWidth = 2.0f;
};

}  // namespace engine
