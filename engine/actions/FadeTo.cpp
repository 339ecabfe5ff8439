/*
 * Blends a node's opacity or colour towards an end value. The start value is read when the action
 * starts, not when it is created, so a fade in a sequence begins from whatever the parts before it
 * left. Each update works from the stored start rather than the current value, so changes others
 * make meanwhile are overwritten.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), m_end);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

// Fractions are cut off: from 0 to 255 at progress 0.5 gives 127.5, set as 127.
void FadeTo::update(float progress) {
    if (m_target) m_target->setOpacity(interpolateByte(m_start, m_end, progress));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

TintTo* TintTo::clone() const {
    return create(getDuration(), m_end);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

// Each channel is blended by itself: red from 200 to 100 at progress 0.25 is 175.
void TintTo::update(float progress) {
    if (!m_target) return;
    m_target->setColor(Color3B(interpolateByte(m_start.r, m_end.r, progress),
                               interpolateByte(m_start.g, m_end.g, progress),
                               interpolateByte(m_start.b, m_end.b, progress)));
}

}  // namespace engine
