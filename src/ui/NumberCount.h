#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {
class LabelAtlas;
class TextAtlas;
}  // namespace engine

// A number display that counts towards a new value (and a maximum shown after a slash) in steps instead of
// jumping. Add it to the view that holds the display, so that it goes with the view; its step callback runs
// every 1/60 s from construction until the node is cleaned up, and takes at most one step of each number.
class NumberCount : public engine::Node {
public:
    NumberCount();
    // A counter added to parent, on the atlas, showing 0; autoreleased.
    static NumberCount* createOn(engine::Node* parent, engine::TextAtlas* atlas);
    std::string getDescription() const override { return "NumberCount"; }

    // Shows the value on the atlas at once.
    void setTextAtlas(engine::TextAtlas* atlas);
    // Animated: counts from what is shown; otherwise shows it at once. False (and nothing changes) while no
    // display is set.
    bool setNumber(int value, int maximum, bool animate);
    void updateNumber(float dt);
    // The pace of a roll from 0 to target that takes about a second: one unit every 1/target s up to 60,
    // else target/60 (rounded up) units every 1/60 s. A target of 0 has nothing to count and never steps.
    void setRollPace(int target);
    // The same for the maximum shown after the slash.
    void setMaxRollPace(int target);
    // Counts from what is shown to value, and to maximum when it is not 0, each at that pace over its own
    // distance (a counter already at its value has nothing to roll).
    void rollTo(int value, int maximum);

    // The displays are the view's; the counter does not own them.
    engine::LabelAtlas* m_plabel = nullptr;
    engine::TextAtlas* m_patlas = nullptr;

    int m_nvalue = 0;
    int64_t m_nvalueRemaining = 0;  // signed distance still to count (the int range's ends are 2^32 apart)
    int m_nvalueStep = 1;
    float m_fvalueInterval = 0.01f;  // seconds between steps
    float m_fvalueElapsed = 0.0f;

    int m_nmax = 0;
    int64_t m_nmaxRemaining = 0;
    int m_nmaxStep = 1;
    float m_fmaxInterval = 0.01f;
    float m_fmaxElapsed = 0.0f;

private:
    static void paceFor(int target, int& step, float& interval);
    void show(bool withMaximum);
};
