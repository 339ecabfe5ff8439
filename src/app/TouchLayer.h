#pragma once

#include <functional>

#include "engine/scene/Layer.h"

// Watches every touch that begins on its scene without taking it from anyone: its listener never swallows,
// and it claims each touch only to keep seeing it. The main map lays one over itself to notice activity.
class TouchLayer : public engine::Layer {
public:
    using TouchCallback = std::function<void()>;

    static TouchLayer* create();
    bool init() override;
    std::string getDescription() const override { return "TouchLayer"; }

    void settouchcallback(const TouchCallback& callback) { m_touchCallback = callback; }
    void setUpUIWithData() { m_touchCallback = nullptr; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    TouchCallback m_touchCallback;
};
