/*
 * Turns raw touches into a widget's pressed look, touch events and clicks, and handles percent
 * placement and cloning. A listener made by setTouchEnabled forwards each phase to the onTouch
 * methods, which report it to the parent widget as well as to the widget's own callback. A parent
 * may answer such a report with abandonPress, so the handlers check that mark after reporting.
 * Percent positions are worked out again when the widget enters the scene or its parent widget
 * changes size. Cloning creates an instance, then copies properties, then children.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/NodeCloner.h"

namespace engine {

namespace {
// Null for no parent and for a parent that is not a Widget, so the walks up the tree that use it
// end at the first plain node.
Widget* parentWidget(const Node* node) {
    return dynamic_cast<Widget*>(node->getParent());
}
}  // namespace

Widget* Widget::create() {
    return createAndInit<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::dropTouchListener() {
    if (!m_touchListener) return;
    // Never brings a director back to life: widgets are also destroyed while the engine is being reset.
    if (m_touchListener->isRegistered())
        if (Director* director = Director::peekInstance())
            director->getEventDispatcher()->removeEventListener(m_touchListener);
    releaseAndClear(m_touchListener);
}

Widget::~Widget() {
    dropTouchListener();
}

// --- Touches

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (enabled) {
        if (!m_touchListener) {
            m_touchListener = EventListenerTouchOneByOne::create();
            m_touchListener->retain();
            m_touchListener->setSwallowTouches(m_swallowTouches);
            // The lambdas hold a bare pointer to this widget, which is why the destructor drops
            // the listener.
            m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
            m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
            m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
            m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        }
        registerTouchListener();
    } else {
        dropTouchListener();
    }
}

void Widget::registerTouchListener() {
    if (!m_touchListener || m_touchListener->isRegistered()) return;
    // Without a dispatcher the listener stays unregistered, and onEnter tries again.
    if (EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    // Cleared directly rather than through setHighlighted, so that onLookChanged runs once, below.
    if (!bright) m_highlighted = false;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    onLookChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    // The point is in the widget's own space by now, so the rectangle starts at 0,0 whatever the
    // anchor.
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Widget* parent = parentWidget(this); parent; parent = parentWidget(parent))
        if (parent->isClippingEnabled() && !parent->hitTest(worldPoint)) return false;
    return true;
}

bool Widget::isEnabledInTree() const {
    if (!m_enabled) return false;
    for (Widget* parent = parentWidget(this); parent; parent = parentWidget(parent))
        if (!parent->isEnabled()) return false;
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // A new touch clears the mark the last press may have left, or its moves and release would
    // count as abandoned.
    m_pressAbandoned = false;
    Vec2 point = touch->getLocation();
    if (!isVisibleInTree() || !isEnabledInTree() || !hitTest(point) || !isClippingParentContainsPoint(point))
        return false;
    // Handlers may drop the last reference to this widget; this holds one until the method
    // returns.
    KeepAlive keep(this);
    setHighlighted(true);
    if (Widget* parent = parentWidget(this)) parent->interceptTouchEvent(TouchEventType::Began, this, touch);
    fireTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    KeepAlive keep(this);
    Vec2 point = touch->getLocation();
    if (!m_pressAbandoned) setHighlighted(hitTest(point) && isClippingParentContainsPoint(point));
    if (Widget* parent = parentWidget(this)) parent->interceptTouchEvent(TouchEventType::Moved, this, touch);
    // Asked again, because the parent may have abandoned the press during the report above; the
    // Canceled event is then already sent.
    if (!m_pressAbandoned) fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    KeepAlive keep(this);
    Vec2 point = touch->getLocation();
    if (Widget* parent = parentWidget(this)) parent->interceptTouchEvent(TouchEventType::Ended, this, touch);
    // Worked out after the parent's report, which may still abandon the press, and before this
    // widget's own callbacks can move or disable it.
    bool clicked = !m_pressAbandoned && isVisibleInTree() && isEnabledInTree() && hitTest(point) &&
                   isClippingParentContainsPoint(point);
    setHighlighted(false);
    if (!clicked) {
        fireTouchEvent(TouchEventType::Canceled);
        return;
    }
    fireTouchEvent(TouchEventType::Ended);
    if (m_clickCallback) {
        ClickCallback callback = m_clickCallback;  // the callback may replace itself
        callback(this);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    KeepAlive keep(this);
    setHighlighted(false);
    if (Widget* parent = parentWidget(this))
        parent->interceptTouchEvent(TouchEventType::Canceled, this, touch);
    fireTouchEvent(TouchEventType::Canceled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = parentWidget(this)) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::abandonPress() {
    if (m_pressAbandoned) return;
    // Set before the callbacks, so a call back into this method returns at once and sends no
    // second Canceled.
    m_pressAbandoned = true;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::Canceled);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (!m_touchCallback) return;
    // A copy, since a handler that sets a new touch callback would otherwise destroy the function
    // it is running in.
    TouchCallback callback = m_touchCallback;
    callback(this, type);
}

// --- Size and place

void Widget::setPositionType(PositionType type) {
    m_positionType = type;
    applyPercentPosition();
}

void Widget::setPositionPercent(const Vec2& percent) {
    m_positionPercent = percent;
    m_positionType = PositionType::Percent;
    applyPercentPosition();
}

void Widget::takePictureSize(const Node* picture) {
    if (m_unifySize) setContentSize(picture->getContentSize());
}

void Widget::applyPercentPosition() {
    // Without a parent there is no size to take a share of; onEnter applies the percent later.
    if (m_positionType != PositionType::Percent || !getParent()) return;
    const Size& parentSize = getParent()->getContentSize();
    // Shares are fractions: a parent of 200 by 100 with percent (0.5, 0.25) gives (100, 25).
    setPosition(Vec2(parentSize.width * m_positionPercent.x, parentSize.height * m_positionPercent.y));
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Percent placements depend on this size, so direct child widgets are placed anew.
    for (Node* child : getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->applyPercentPosition();
}

void Widget::onEnter() {
    Node::onEnter();
    // A clean-up on an earlier removal took the listener off the dispatcher.
    if (m_touchEnabled) registerTouchListener();
    applyPercentPosition();
}

// --- Copies

Widget* Widget::clone() const {
    // The virtual call picks the type of the copy; a subclass that does not override it gets a
    // copy of its base type.
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copyProperties(const Widget* model) {
    NodeCloner::copyNodeProperties(model, this);
    setTouchEnabled(model->m_touchEnabled);
    setSwallowTouches(model->m_swallowTouches);
    // Assigned directly: setEnabled would also set bright, and the two may differ in the model.
    // The pressed state is not copied.
    m_enabled = model->m_enabled;
    m_bright = model->m_bright;
    m_unifySize = model->m_unifySize;
    m_positionType = model->m_positionType;
    m_positionPercent = model->m_positionPercent;
    m_clickCallback = model->m_clickCallback;
    m_touchCallback = model->m_touchCallback;
    onLookChanged();
}

void Widget::copyClonedChildren(const Widget* model) {
    NodeCloner::cloneChildren(model, this);
}

}  // namespace engine
