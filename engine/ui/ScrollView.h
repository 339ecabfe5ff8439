#pragma once

#include <deque>

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollDirection.h"

namespace engine {

// A clipping view over an inner container that the player drags. Children added to the scroll view go into
// the inner container (anchor (0, 0), never smaller than the view). Setting the container's size shows its
// left edge at the view's left and its top edge at the view's top.
//
// After a release the content glides on with the drag's speed and slows down; content left beyond an edge
// bounces back (with bounce enabled; without, it stops at the edge). scrollTo* operations move it over a
// given time. Every step of this automatic scrolling ends with a call of scrollViewDidScroll(), the hook for
// subclasses; jumps and drags do not call it.
//
// A drag that starts on a child widget is taken over once it has moved far enough along the scroll
// direction: the child's press then ends without a click.
class ScrollView : public Panel {
public:
    // How far (points) a drag that began on a child widget moves before the view takes it over.
    static constexpr float kTakeOverDistance = 10.0f;
    // The glide's speed falls by this share per second; below kStopSpeed points per second it stops.
    static constexpr float kGlideDeceleration = 4.0f;
    static constexpr float kStopSpeed = 5.0f;
    // Seconds a bounce back takes.
    static constexpr float kBounceTime = 0.3f;

    static ScrollView* create();

    ScrollView() = default;
    bool init() override;
    ~ScrollView() override;
    std::string getDescription() const override { return "ScrollView"; }

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    Panel* getInnerContainer() const { return m_inner; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setScrollBarEnabled(bool enabled) { m_scrollBar = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBar; }
    void setContentSize(const Size& size) override;

    // Jumps: 0 percent shows the top (left) edge, 100 the bottom (right) edge.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Automatic scrolling over the given time; attenuated slows down towards the end.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return m_autoScroll != AutoScroll::None; }
    bool isDragging() const { return m_dragging; }

    // Called after each step of the automatic scrolling.
    virtual void scrollViewDidScroll() {}

    // Leaving the scene ends any drag and automatic scrolling.
    void onExit() override;

    using Panel::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;

    // The drag itself, whether the touch is the view's own or taken over from a child; subclasses that
    // refuse drags at times, or react to every move, override these.
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);

    // The inner container's allowed positions.
    Vec2 getLowestPosition() const;  // most negative x and y
    Vec2 clampToBounds(const Vec2& position) const;
    bool isOutOfBounds() const;

private:
    enum class AutoScroll { None, Glide, Towards };
    struct Move {
        double time;
        Vec2 delta;
    };

    void startAutoScrollTowards(const Vec2& target, float seconds, bool attenuated);
    void startGlide(const Vec2& velocity);
    void autoScrollStep(float dt);
    void keepClockRunning(bool running);
    Vec2 restrictToDirection(const Vec2& delta) const;

    Panel* m_inner = nullptr;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounce = true;
    bool m_scrollBar = true;

    bool m_pressed = false;
    bool m_dragging = false;
    Widget* m_pressedChild = nullptr;  // not owned: only compared
    Vec2 m_pressStart;
    double m_clock = 0.0;
    std::deque<Move> m_moves;

    AutoScroll m_autoScroll = AutoScroll::None;
    Vec2 m_velocity;
    Vec2 m_scrollFrom;
    Vec2 m_scrollTarget;
    float m_scrollTime = 0.0f;
    float m_scrollElapsed = 0.0f;
    bool m_attenuated = false;
};

}  // namespace engine
