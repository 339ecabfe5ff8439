#pragma once

#include "engine/actions/Action.h"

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
    void update(float progress) override;

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float t) const = 0;

    ActionInterval* m_inner = nullptr;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* inner);
    EaseBackInOut* clone() const override;

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner);
    EaseBackOut* clone() const override;

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseCircleIn : public ActionEase {
public:
    static EaseCircleIn* create(ActionInterval* inner);
    EaseCircleIn* clone() const override;

protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

}  // namespace engine
