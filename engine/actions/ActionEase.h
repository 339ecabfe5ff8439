#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {

// Runs an inner action along an easing curve: at progress t the inner action is moved to ease(t) of its
// length (the curve may leave [0, 1], the inner action follows).
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    ActionInterval* getInnerAction() const { return m_inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override;
    bool seeksByProgress() const override { return false; }
    void update(float progress) override;

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float t) const = 0;

    ActionInterval* m_inner = nullptr;
};

// One easing curve; the curve is the whole difference between the ease actions.
template <float (*Curve)(float)>
class Ease : public ActionEase {
public:
    static Ease* create(ActionInterval* inner) { return inner ? autoreleased(new Ease(inner)) : nullptr; }
    Ease* clone() const override { return create(m_inner->clone()); }

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override { return Curve(t); }
};

using EaseBackInOut = Ease<easing::backInOut>;
using EaseBackOut = Ease<easing::backOut>;
using EaseCircleIn = Ease<easing::circleIn>;

}  // namespace engine
