#pragma once

#include <limits>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. The action manager starts it on its target when it is run, then steps
// it once per frame with the frame's elapsed time until it is done.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started, with the same parameters (and copies of inner actions).
    virtual Action* clone() const = 0;

    virtual bool isDone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // One frame of time, as the action manager hands it.
    virtual void step(float dt) = 0;
    // Progress from 0 (start) to 1 (end); easings may pass values outside that range.
    virtual void update(float progress);

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    // The tag first: it fits beside the reference count, keeping an action's hot fields in fewer lines.
    int m_tag = INVALID_TAG;
    Node* m_target = nullptr;
};

// An action with a known length. Composite actions place their parts on a time line and move each part to
// a time with seekTo; every time here is in seconds since the action started, kept in double precision so
// that a chain of parts ends exactly on the frame that the sum of their lengths gives.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(m_duration); }
    // The exact length composites add up (a sum of single-precision lengths, in double).
    double getExactDuration() const { return m_duration; }
    FiniteTimeAction* clone() const override = 0;

    // Moves the action to the given time since its start (may lie outside [0, duration] under an easing).
    virtual void seekTo(double time) = 0;
    // True when seekTo is the plain interval's (update with time / duration), so that a composite may call
    // that directly; every class that overrides seekTo answers false.
    virtual bool seeksByProgress() const { return false; }

protected:
    explicit FiniteTimeAction(double duration) : m_duration(duration < 0.0 ? 0.0 : duration) {}

    double m_duration = 0.0;
};

// An action that takes time: done once its elapsed time reaches its duration. A zero-length one is done
// after its first step.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;

    // Never before its start, when the elapsed time lies below any length.
    bool isDone() const override { return m_elapsed >= m_duration; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Leaves: update(time / duration); at or past the end exactly 1.
    void seekTo(double time) override { seekByProgress(time); }
    bool seeksByProgress() const override { return true; }
    // seekTo without the virtual call, for a composite stepping a part that seeks by progress.
    void seekByProgress(double time) {
        if (m_duration <= 0.0) {
            update(1.0f);
            return;
        }
        // At the end the division gives exactly 1, so end values are reached exactly.
        update(static_cast<float>(time / m_duration));
    }
    double getElapsed() const { return m_elapsed < 0.0 ? 0.0 : m_elapsed; }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

    // Seconds since the start; minus infinity until then (no flag of its own, so that a leaf with a few
    // values of its own fits one cache line).
    double m_elapsed = -std::numeric_limits<double>::infinity();
};

// An action that happens at one moment: on its first step (or when a composite reaches it), once.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;

    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void seekTo(double time) override;
    // The moment itself; called once per start.
    void update(float progress) override;

protected:
    ActionInstant() : FiniteTimeAction(0.0) {}
    virtual void execute() = 0;

    bool m_done = false;
};

}  // namespace engine
