#pragma once

#include "engine/actions/ActionComposite.h"
#include "engine/actions/Sequence.h"

namespace engine {

// Runs an action a number of times in a row (restarting it each time); lasts times x its length.
class Repeat : public ActionComposite {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seekTo(double time) override;

private:
    Repeat(FiniteTimeAction* action, unsigned int times);
    FiniteTimeAction* inner() const { return parts()[0]; }
    void seekInner(double time) { m_sequence ? m_sequence->seekInline(time) : inner()->seekTo(time); }

    // The inner action when it is a sequence (the usual case), stepped without the virtual call.
    Sequence* m_sequence = nullptr;

    unsigned int m_times = 0;
    unsigned int m_loop = 0;
    bool m_innerStarted = false;
};

// Runs an action again and again until it is stopped; never done. A zero-length action runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return m_inner; }

private:
    explicit RepeatForever(ActionInterval* action);

    ActionInterval* m_inner = nullptr;
    // The inner action when it is a sequence (the usual case), stepped without the virtual call.
    Sequence* m_sequence = nullptr;
    double m_elapsed = 0.0;
    double m_loopStart = 0.0;
};

}  // namespace engine
