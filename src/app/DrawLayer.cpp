/*
 * Follows one touch with a fresh DrawNode: the start is a green point, the span a yellow rectangle
 * while the finger moves and a green one once it lifts.
 */
#include "app/DrawLayer.h"

#include "app/WatchTouches.h"
#include "engine/base/Color.h"
#include "engine/events/Touch.h"
#include "engine/render/DrawNode.h"

using namespace engine;

namespace {
const Color4F kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color4F kYellow(1.0f, 1.0f, 0.0f, 1.0f);
}  // namespace

DrawLayer* DrawLayer::create() {
    return createAndInit<DrawLayer>();
}

bool DrawLayer::init() {
    if (!Layer::init()) return false;
    watchTouches(this);
    return true;
}

bool DrawLayer::onTouchBegan(Touch* touch, Event*) {
    // Removes the previous drawing; the pointer to it is replaced on the next line, so it never
    // outlasts its node beyond this handler.
    removeAllChildren();
    m_drawNode = DrawNode::create(2.0f);
    addChild(m_drawNode);
    m_startPoint = touch->getLocation();
    m_drawNode->drawPoint(m_startPoint, 10.0f, kGreen);
    return true;
}

void DrawLayer::onTouchMoved(Touch* touch, Event*) {
    drawSpan(touch, false);
}

void DrawLayer::onTouchEnded(Touch* touch, Event*) {
    drawSpan(touch, true);
}

void DrawLayer::onTouchCancelled(Touch*, Event*) {}

void DrawLayer::drawSpan(Touch* touch, bool ended) {
    m_currentPoint = touch->getLocation();
    if (!m_drawNode) return;
    // Also wipes the start point, leaving just the rectangle.
    m_drawNode->clear();
    m_drawNode->drawRect(m_startPoint, m_currentPoint, ended ? kGreen : kYellow);
}
