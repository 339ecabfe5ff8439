/*
 * Turns touches into a whole percent from 0 to 100 and tells a callback about them. Each accepted
 * touch reports the ball going down, then a change whenever the percent differs, and at the end up
 * or cancel. The bar sprite is created and retained in init and gives the widget its size, against
 * which touches are measured.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace engine {

Slider* Slider::create() {
    return createAndInit<Slider>();
}

bool Slider::init() {
    if (!Widget::init()) return false;
    m_bar = Sprite::create();
    if (!m_bar) return false;
    m_bar->retain();
    setTouchEnabled(true);
    return true;
}

Slider::~Slider() {
    releaseAndClear(m_bar);
}

void Slider::loadBarTexture(const std::string& name, PictureSource source) {
    m_barName = name;
    if (m_bar->setPicture(name, source)) takePictureSize(m_bar);
}

void Slider::loadProgressBarTexture(const std::string& name, PictureSource) {
    m_progressName = name;
}

void Slider::loadSlidBallTextures(const std::string& normal, PictureSource) {
    m_ballName = normal;
}

void Slider::setPercent(int percent) {
    m_percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    // Reported before the touch is followed, so a percent change caused by the press itself comes
    // after it.
    report(EventType::BallDown);
    followTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    followTouch(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    // The end of the touch does not move the value; it stays where the last move left it.
    report(EventType::BallUp);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    report(EventType::BallCancel);
}

void Slider::followTouch(const Vec2& worldPoint) {
    float width = getContentSize().width;
    // A slider without width has no scale to measure on, and the division below would fail.
    if (width <= 0.0f) return;
    float x = convertToNodeSpace(worldPoint).x;
    const int before = m_percent;
    // With a width of 300, x = 100 gives 33.3 and so 33 percent; x = 360 gives 120, which
    // setPercent limits to 100.
    setPercent(static_cast<int>(std::lround(x / width * 100.0f)));
    // Compared after limiting, so dragging on past an end reports nothing more. setPercent called
    // from elsewhere does not report.
    if (m_percent != before) report(EventType::PercentChanged);
}

void Slider::report(EventType type) {
    if (!m_callback) return;
    // Runs a copy, because the callback may replace or clear m_callback while it is still running.
    Callback callback = m_callback;
    callback(this, type);
}

Node* Slider::getVirtualRenderer() {
    return m_bar;
}

Widget* Slider::createCloneInstance() const {
    return Slider::create();
}

void Slider::copyProperties(const Widget* model) {
    if (auto* slider = dynamic_cast<const Slider*>(model)) {
        m_barName = slider->m_barName;
        m_bar->copyPictureFrom(slider->m_bar);
        m_progressName = slider->m_progressName;
        m_ballName = slider->m_ballName;
        m_percent = slider->m_percent;
        m_capInsets = slider->m_capInsets;
        m_scale9 = slider->m_scale9;
        // The clone calls the same handler, with itself as the sender.
        m_callback = slider->m_callback;
    }
    Widget::copyProperties(model);
}

}  // namespace engine
