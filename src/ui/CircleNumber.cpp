/*
 * Shows a digit by moving a strip of ten digits past a clipping window, not by changing text. init
 * builds the strip. setNumProperty has to run before setNumberValue, because it spaces the digits
 * and records the cell height that the slides are measured in.
 */
#include "ui/CircleNumber.h"

#include "engine/actions/Actions.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kCreep = 10.0f;
}  // namespace

CircleNumber* CircleNumber::create() {
    return createAndInit<CircleNumber>();
}

CircleNumber::~CircleNumber() {
    for (TextAtlas* digit : m_vdigits) digit->release();
}

bool CircleNumber::init() {
    if (!Panel::init()) return false;
    m_pstrip = Node::create();
    for (int i = 0; i < 10; ++i) {
        TextAtlas* digit = TextAtlas::create();
        if (!digit) return false;
        digit->retain();
        m_vdigits.push_back(digit);
        m_pstrip->addChild(digit);
    }
    addChild(m_pstrip);
    m_nvalue = 0;
    setClippingEnabled(true);
    return true;
}

void CircleNumber::setNumProperty(const std::string& charMap, int width, int height,
                                  const std::string& first) {
    m_nheight = height;
    for (int i = 0; i < static_cast<int>(m_vdigits.size()); ++i) {
        TextAtlas* digit = m_vdigits[static_cast<size_t>(i)];
        digit->setProperty(std::to_string(i), charMap, width, height, first);
        digit->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // Digit i hangs i cells below the strip's origin: with a height of 40, digit 7 lies at y
        // -280, and lifting the strip to 280 brings it to 0, inside the window.
        digit->setPosition(Vec2(0.0f, static_cast<float>(-i * height)));
    }
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
}

void CircleNumber::setNumberValue(int digit) {
    if (digit == m_nvalue) return;
    // A slide still running is stopped first, or two moves would pull the strip at once.
    m_pstrip->stopAllActions();
    m_pstrip->runAction(
        MoveTo::create(kSlideSeconds, Vec2(m_pstrip->getPositionX(), static_cast<float>(digit * m_nheight))));
    // Taken over at once, so getNumberValue gives the target while the strip still slides.
    m_nvalue = digit;
}

void CircleNumber::updateTime(float) {
    const float error = static_cast<float>(m_nvalue * m_nheight) - m_pstrip->getPositionY();
    if (error > 0.01f)
        m_pstrip->setPositionY(m_pstrip->getPositionY() + kCreep);
    else if (error < -0.01f)
        m_pstrip->setPositionY(m_pstrip->getPositionY() - kCreep);
}
