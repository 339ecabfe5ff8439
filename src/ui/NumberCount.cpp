/*
 * Rolls a displayed number, and optionally its maximum, towards new values in small timed steps.
 * setNumber either shows the values at once or records how far each has to go, and the scheduled
 * updateNumber works that distance off and rewrites the text. The pace is set separately and
 * measured from the distance to cover; rollTo does both.
 */
#include "ui/NumberCount.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

constexpr float kStepInterval = 1.0f / 60.0f;

// One step of a number towards its target: at most step units, the last step only the rest.
// True when the number stepped.
bool stepTowards(int& shown, int64_t& remaining, int step, float& elapsed, float interval, float dt) {
    // The caller has to reset elapsed after a step. With step 3, a remaining 7 goes 3, 3, 1 and a
    // remaining -7 goes -3, -3, -1, so the target is never overshot.
    elapsed += dt;
    if (elapsed < interval) return false;
    if (remaining >= 1) {
        if (remaining - step > 0) {
            shown += step;
            remaining -= step;
        } else {
            shown += static_cast<int>(remaining);
            remaining = 0;
        }
    } else if (remaining + step < 0) {
        shown -= step;
        remaining += step;
    } else {
        shown += static_cast<int>(remaining);
        remaining = 0;
    }
    return true;
}

// How far a shown number is from a new one, capped at the int range.
int distanceOf(int shown, int target) {
    // Widened before subtracting: from -2000000000 to 2000000000 is 4000000000, which int cannot
    // hold.
    const int64_t distance = std::llabs(static_cast<int64_t>(shown) - target);
    return static_cast<int>(std::min<int64_t>(distance, std::numeric_limits<int>::max()));
}

}  // namespace

NumberCount::NumberCount() {
    Director::getInstance()->getScheduler()->schedule(&NumberCount::updateNumber, this, kStepInterval, false);
}

NumberCount* NumberCount::createOn(Node* parent, TextAtlas* atlas) {
    auto* counter = new NumberCount();
    counter->init();
    counter->autorelease();
    parent->addChild(counter);
    // The atlas has to be set first, since setNumber refuses to work without a label or an atlas.
    counter->setTextAtlas(atlas);
    counter->setNumber(0, 0, false);
    return counter;
}

void NumberCount::show(bool withMaximum) {
    char text[48];
    if (withMaximum)
        std::snprintf(text, sizeof text, "%d/%d", m_nvalue, m_nmax);
    else
        std::snprintf(text, sizeof text, "%d", m_nvalue);
    if (m_plabel) m_plabel->setString(text);
    if (m_patlas) m_patlas->setString(text);
}

void NumberCount::setTextAtlas(TextAtlas* atlas) {
    m_patlas = atlas;
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_nvalue);
    if (m_patlas) m_patlas->setString(text);
}

bool NumberCount::setNumber(int value, int maximum, bool animate) {
    if (!m_plabel && !m_patlas) return false;
    if (animate) {
        // Measured from the number now on screen, so a new target during a roll continues from
        // there without a jump.
        m_nvalueRemaining = static_cast<int64_t>(value) - m_nvalue;
        m_nmaxRemaining = static_cast<int64_t>(maximum) - m_nmax;
    } else {
        m_nvalue = value;
        m_nmax = maximum;
        m_nvalueRemaining = 0;
        m_nmaxRemaining = 0;
        show(maximum >= 1);
    }
    m_fvalueElapsed = 0.0f;
    m_fmaxElapsed = 0.0f;
    return true;
}

void NumberCount::setRollPace(int target) {
    paceFor(target, m_nvalueStep, m_fvalueInterval);
}

void NumberCount::setMaxRollPace(int target) {
    paceFor(target, m_nmaxStep, m_fmaxInterval);
}

void NumberCount::rollTo(int value, int maximum) {
    setRollPace(distanceOf(m_nvalue, value));
    // A maximum of 0 keeps the old pace, but the maximum still rolls down to 0.
    if (maximum != 0) setMaxRollPace(distanceOf(m_nmax, maximum));
    setNumber(value, maximum, true);
}

void NumberCount::paceFor(int target, int& step, float& interval) {
    // Written without target + 59, which overflows near the top of the range.
    const int perFrame = target / 60 + (target % 60 > 0 ? 1 : 0);
    if (target >= 1 && perFrame <= 1) {
        step = 1;
        interval = 1.0f / static_cast<float>(target);
        return;
    }
    // A target of 0 or below never divides: the frame's pace, by at least one unit.
    step = perFrame > 1 ? perFrame : (perFrame < -1 ? -perFrame : 1);
    interval = kStepInterval;
}

void NumberCount::updateNumber(float dt) {
    if (m_nvalueRemaining == 0 && m_nmaxRemaining == 0) return;
    if (!m_plabel && !m_patlas) return;
    // Both calls are made before the results are combined, since a short-circuit would hold the
    // maximum back whenever the value steps.
    const bool valueStepped =
        stepTowards(m_nvalue, m_nvalueRemaining, m_nvalueStep, m_fvalueElapsed, m_fvalueInterval, dt);
    const bool maxStepped =
        stepTowards(m_nmax, m_nmaxRemaining, m_nmaxStep, m_fmaxElapsed, m_fmaxInterval, dt);
    if (!valueStepped && !maxStepped) return;
    // The "/maximum" part stays while the maximum is rolling and goes once it rests at 0.
    show(m_nmaxRemaining != 0 || m_nmax != 0);
    // What is left over is dropped, not carried to the next step.
    if (m_fvalueElapsed >= m_fvalueInterval) m_fvalueElapsed = 0.0f;
    if (m_fmaxElapsed >= m_fmaxInterval) m_fmaxElapsed = 0.0f;
}
