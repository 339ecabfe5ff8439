#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
}

// A developer aid: draws where a touch began and the rectangle it spans, keeping only the last touch's
// drawing. Touches pass on to everything below it.
class DrawLayer : public engine::Layer {
public:
    static DrawLayer* create();
    bool init() override;
    std::string getDescription() const override { return "DrawLayer"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::DrawNode* getDrawNode() const { return m_drawNode; }

private:
    void drawSpan(engine::Touch* touch, bool ended);

    engine::Vec2 m_startPoint;
    engine::Vec2 m_currentPoint;
    engine::DrawNode* m_drawNode = nullptr;  // a child of the layer; null before the first touch
};
