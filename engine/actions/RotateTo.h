#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the node to an angle (degrees, clockwise) the short way, never more than half a turn; it ends at
// exactly the angle asked for.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}

    float m_end;
    float m_start = 0.0f;
    float m_diff = 0.0f;
};

// Turns the node by an angle (degrees, clockwise; more than a turn is allowed).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateBy(float duration, float deltaDegrees) : ActionInterval(duration), m_delta(deltaDegrees) {}

    float m_delta;
    float m_start = 0.0f;
};

}  // namespace engine
