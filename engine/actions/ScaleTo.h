#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the node to a uniform scale or to x and y scales, from its scale when the action starts.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}

    float m_startX = 1.0f, m_startY = 1.0f;
    float m_endX, m_endY;
};

}  // namespace engine
