#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

enum class TouchEventType { Began, Moved, Ended, Canceled };

// The base of every widget. Touch-enabled and enabled are two flags: a widget takes part in touch dispatch
// (draw order, front-most first) only while touch-enabled, and of those only an enabled one that is visible
// with all its ancestors takes a touch that begins inside it (and inside every clipping ancestor). A taken
// touch is swallowed unless told otherwise. The click fires on a release inside the widget.
//
// A widget inside a scroll view reports each phase of its touches up the tree, so that the scroll view can
// take a drag over; a press taken over that way ends without a click.
class Widget : public Node {
public:
    using ClickCallback = std::function<void(Ref* sender)>;
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    enum class PositionType { Absolute, Percent };

    static Widget* create();
    Widget() = default;
    bool init() override;
    ~Widget() override;
    std::string getDescription() const override { return "Widget"; }

    // --- Touches
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // Disabling also shows the disabled look; enabling shows the normal one again.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The look only: a widget that is not bright shows its disabled picture but still takes touches.
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // Pressed look, while a touch that began inside stays inside.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    void addClickEventListener(const ClickCallback& callback) { m_clickCallback = callback; }
    void addTouchEventListener(const TouchCallback& callback) { m_touchCallback = callback; }

    // Inside the content rectangle (in world coordinates).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Inside every ancestor that clips its children.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Enabled with every ancestor widget.
    bool isEnabledInTree() const;

    // The touch handlers the widget's listener calls; subclasses extend them and call the base.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch phase on its way up; the base passes it on to the parent widget.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Ends the current press without a click (a scroll view took the drag over).
    void abandonPress();
    bool isPressAbandoned() const { return m_pressAbandoned; }

    // --- Size and place
    // The content size follows each newly loaded picture (widgets made in code start with it on).
    virtual void setUnifySizeEnabled(bool enabled) { m_unifySize = enabled; }
    bool isUnifySizeEnabled() const { return m_unifySize; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return m_positionType; }
    // A share of the parent's content size; switches the placement to percent.
    void setPositionPercent(const Vec2& percent);
    const Vec2& getPositionPercent() const { return m_positionPercent; }
    void setContentSize(const Size& size) override;

    // What shows the widget's picture (the widget itself when it has none).
    virtual Node* getVirtualRenderer() { return this; }

    // A deep copy, autoreleased: this widget's properties and a copy of every child.
    Widget* clone() const;

    void onEnter() override;

    // Clipping ancestors limit where their descendants take touches.
    virtual bool isClippingEnabled() const { return false; }

protected:
    virtual Widget* createCloneInstance() const;
    virtual void copyProperties(const Widget* model);
    virtual void copyClonedChildren(const Widget* model);
    // The look changed (enabled, bright, highlighted).
    virtual void onLookChanged() {}
    void applyPercentPosition();
    // Called after a picture has loaded: with unify-size on, the widget takes the picture's size.
    void takePictureSize(const Node* picture);
    void fireTouchEvent(TouchEventType type);

private:
    void registerTouchListener();
    void dropTouchListener();

    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_pressAbandoned = false;
    bool m_unifySize = true;
    PositionType m_positionType = PositionType::Absolute;
    Vec2 m_positionPercent;
    ClickCallback m_clickCallback;
    TouchCallback m_touchCallback;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
};

}  // namespace engine
