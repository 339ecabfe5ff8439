/*
 * Moves an inner container behind a clipping view, by drag, by glide or over a set time. Touches
 * on the view itself and touches intercepted from child widgets both end in the same press, move
 * and release logic. Moves are recorded against a clock that runs during the press, and the
 * release turns them into a glide, or into a bounce if the content lies beyond an edge. Glides and
 * timed scrolls share one scheduled step, so starting one stops the other, and a new press stops
 * both.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/ui/NodeCloner.h"

namespace engine {

namespace {
// Separate keys, so that stopping the automatic scrolling at a press does not stop the clock that
// times the drag.
const char* const kAutoScrollKey = "ScrollView.autoScroll";
const char* const kClockKey = "ScrollView.clock";
// Only the moves of the last tenth of a second before the release give the glide its speed.
constexpr double kVelocityWindow = 0.1;
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

ScrollView* ScrollView::create() {
    return createAndInit<ScrollView>();
}

bool ScrollView::init() {
    if (!Panel::init()) return false;
    setClippingEnabled(true);
    m_inner = Panel::create();
    if (!m_inner) return false;
    m_inner->retain();
    m_inner->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Panel::addChild(m_inner, 0);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    releaseAndClear(m_inner);
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
    // Ends only a scroll that is already running; the scrollTo and jump calls do not look at the
    // direction.
    if (direction == ScrollDirection::None) stopAutoScroll();
}

// --- Inner container

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    m_inner->setContentSize(inner);
    // The y axis points up, so the top edges meet at a negative y: a view 200 high with content
    // 500 high gives y = -300, and -300 + 500 = 200. Content 150 high is first raised to 200 and
    // gives y = 0.
    m_inner->setPosition(Vec2(0.0f, view.height - inner.height));
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    m_inner->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return m_inner->getPosition();
}

void ScrollView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    // The container does not exist until init has created it. Later resizes fit it to the new view
    // and return it to the top left, so the scroll position is lost.
    if (m_inner) setInnerContainerSize(m_inner->getContentSize());
}

Vec2 ScrollView::getLowestPosition() const {
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    // Allowed positions run from here up to 0 on each axis. A view 200 high over content 500 high
    // gives -300; content no larger than the view gives 0 and cannot scroll.
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    Vec2 low = getLowestPosition();
    return Vec2(std::max(low.x, std::min(0.0f, position.x)), std::max(low.y, std::min(0.0f, position.y)));
}

bool ScrollView::isOutOfBounds() const {
    return clampToBounds(m_inner->getPosition()) != m_inner->getPosition();
}

Vec2 ScrollView::restrictToDirection(const Vec2& delta) const {
    switch (m_direction) {
        case ScrollDirection::None:
            return Vec2::ZERO;
        case ScrollDirection::Vertical:
            return Vec2(0.0f, delta.y);
        case ScrollDirection::Horizontal:
            return Vec2(delta.x, 0.0f);
        case ScrollDirection::Both:
            return delta;
    }
    return Vec2::ZERO;
}

// --- Jumps

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0.0f);
}
void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100.0f);
}
void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0.0f);
}
void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100.0f);
}

// A jump is a scroll that takes no time: it stops any automatic scrolling and calls no scroll hook.
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0.0f, false);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0.0f, false);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0.0f, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    percent = std::max(0.0f, std::min(100.0f, percent));
    // Vertical percent counts from the top, where y is lowest. With a lowest y of -300, 0 percent
    // gives -300, 25 percent gives -225 and 100 percent gives 0. The present x is kept.
    Vec2 target(m_inner->getPositionX(), getLowestPosition().y * (1.0f - percent / 100.0f));
    startAutoScrollTowards(target, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    percent = std::max(0.0f, std::min(100.0f, percent));
    // Not mirrored as the vertical case is: the left edge shows at x = 0 and the right edge at the
    // lowest x.
    Vec2 target(getLowestPosition().x * percent / 100.0f, m_inner->getPositionY());
    startAutoScrollTowards(target, seconds, attenuated);
}

// --- Automatic scrolling

void ScrollView::startAutoScrollTowards(const Vec2& target, float seconds, bool attenuated) {
    stopAutoScroll();
    // Without a duration the target is set at once; autoScrollStep divides by the time, so it must
    // be above zero.
    if (seconds <= 0.0f) {
        m_inner->setPosition(target);
        return;
    }
    m_autoScroll = AutoScroll::Towards;
    m_scrollFrom = m_inner->getPosition();
    m_scrollTarget = target;
    m_scrollTime = seconds;
    m_scrollElapsed = 0.0f;
    m_attenuated = attenuated;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::startGlide(const Vec2& velocity) {
    stopAutoScroll();
    m_autoScroll = AutoScroll::Glide;
    m_velocity = velocity;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (m_autoScroll == AutoScroll::None) return;
    m_autoScroll = AutoScroll::None;
    unschedule(kAutoScrollKey);
}

void ScrollView::autoScrollStep(float dt) {
    // The hook called from this step may run any subclass code, even code that lets go of this
    // view.
    KeepAlive keep(this);
    if (m_autoScroll == AutoScroll::Towards) {
        m_scrollElapsed += dt;
        float t = std::min(1.0f, m_scrollElapsed / m_scrollTime);
        // Attenuated, the content covers most of the way early: at half the time, 1 - 0.5 * 0.5 *
        // 0.5 = 0.875 of the distance.
        float k = m_attenuated ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
        // The last step sets the target itself, so no rounding error is left over.
        m_inner->setPosition(t >= 1.0f ? m_scrollTarget : m_scrollFrom + (m_scrollTarget - m_scrollFrom) * k);
        // Stopped before the hook runs, so the hook sees the scroll as finished and may start a
        // new one without it being cancelled here.
        if (t >= 1.0f) stopAutoScroll();
        scrollViewDidScroll();
        return;
    }
    if (m_autoScroll != AutoScroll::Glide) return;
    Vec2 position = m_inner->getPosition() + m_velocity * dt;
    bool beyond = clampToBounds(position) != position;
    if (beyond && !m_bounce) {
        // Without bounce the glide ends exactly on the edge.
        m_inner->setPosition(clampToBounds(position));
        stopAutoScroll();
        scrollViewDidScroll();
        return;
    }
    m_inner->setPosition(position);
    // Beyond an edge the content is braked hard, then pulled back.
    float braking = beyond ? 20.0f : kGlideDeceleration;
    // At 60 frames per second a step keeps about 0.93 of the speed, and about 0.67 beyond an edge.
    // The lower limit of zero matters for long frames: beyond an edge, a dt over 0.05 s would
    // otherwise reverse the direction.
    m_velocity *= std::max(0.0f, 1.0f - braking * dt);
    if (m_velocity.length() < kStopSpeed) {
        if (beyond)
            startAutoScrollTowards(clampToBounds(position), kBounceTime, true);
        else
            stopAutoScroll();
    }
    scrollViewDidScroll();
}

void ScrollView::keepClockRunning(bool running) {
    if (running) {
        // Restarted at every press, so the times of moves are seconds since the press, advancing
        // once per frame.
        m_clock = 0.0;
        schedule([this](float dt) { m_clock += dt; }, kClockKey);
    } else {
        unschedule(kClockKey);
    }
}

// --- Touches

void ScrollView::handlePressLogic(Touch* touch) {
    // A press may catch the content in mid-bounce and hold it beyond an edge; the release sends it
    // back.
    stopAutoScroll();
    m_pressed = true;
    m_dragging = false;
    m_pressStart = touch->getLocation();
    m_moves.clear();
    keepClockRunning(true);
}

void ScrollView::handleMoveLogic(Touch* touch) {
    if (!m_pressed || m_direction == ScrollDirection::None) return;
    // Set before the direction is applied, so a sideways move in a vertical view also counts as
    // dragging.
    m_dragging = true;
    Vec2 delta = restrictToDirection(touch->getDelta());
    if (delta == Vec2::ZERO) return;
    Vec2 before = m_inner->getPosition();
    Vec2 after = before + delta;
    if (!m_bounce) after = clampToBounds(after);
    m_inner->setPosition(after);
    // Records how far the content really moved. Pushing against an edge without bounce adds
    // nothing, and so gives no glide speed.
    m_moves.push_back({m_clock, after - before});
    while (!m_moves.empty() && m_moves.front().time < m_clock - kVelocityWindow) m_moves.pop_front();
}

void ScrollView::handleReleaseLogic(Touch*) {
    if (!m_pressed) return;
    m_pressed = false;
    bool dragged = m_dragging;
    m_dragging = false;
    // The clock keeps its last value when stopped; the speed below is worked out from it.
    keepClockRunning(false);
    Vec2 sum;
    double oldest = m_clock;
    for (const Move& move : m_moves) {
        // Old moves are dropped only when a new one arrives. After a finger has rested they are
        // still in the list, and must be skipped here or the content would glide off.
        if (move.time < m_clock - kVelocityWindow) continue;
        sum += move.delta;
        oldest = std::min(oldest, move.time);
    }
    m_moves.clear();
    // Checked before the drag test, because a mere press can have halted a bounce beyond the edge.
    if (isOutOfBounds()) {
        startAutoScrollTowards(clampToBounds(m_inner->getPosition()), kBounceTime, true);
        return;
    }
    if (!dragged) return;
    // The frame of the oldest move counts too, so moves made in one frame give a speed, not infinity.
    Vec2 velocity = sum / static_cast<float>(m_clock - oldest + kFrame);
    // Moves adding up to 30 points, the oldest 0.05 s back, give 30 / (0.05 + 1/60) = 450 points
    // per second. With no recent moves the sum is zero and nothing starts.
    if (velocity.length() > kStopSpeed) startGlide(velocity);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A touch the base refuses starts no press here.
    if (!Panel::onTouchBegan(touch, event)) return false;
    handlePressLogic(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Panel::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Panel::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Panel::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) return;
    switch (type) {
        case TouchEventType::Began:
            handlePressLogic(touch);
            // Later events from any other child are ignored until this one ends, is cancelled or
            // is replaced by a new press.
            m_pressedChild = sender;
            break;
        case TouchEventType::Moved:
            if (sender != m_pressedChild) break;
            if (!m_dragging) {
                // Measured from the press and only along the scroll direction, so small jitters
                // and crosswise moves leave the child its press.
                Vec2 travelled = restrictToDirection(touch->getLocation() - m_pressStart);
                if (m_direction == ScrollDirection::None || travelled.length() <= kTakeOverDistance) break;
                // Once the move logic has set the dragging flag this is not repeated. The content
                // follows from this move on; the distance travelled before is not made up.
                sender->abandonPress();
            }
            handleMoveLogic(touch);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (sender != m_pressedChild) break;
            m_pressedChild = nullptr;
            handleReleaseLogic(touch);
            break;
    }
}

void ScrollView::onExit() {
    // The press is ended by hand, not through handleReleaseLogic, which could start a glide or
    // bounce in a view that is leaving.
    stopAutoScroll();
    if (m_pressed) {
        m_pressed = false;
        m_dragging = false;
        m_pressedChild = nullptr;
        keepClockRunning(false);
    }
    Panel::onExit();
}

// --- Children go into the inner container

void ScrollView::addChild(Node* child, int localZOrder) {
    // The container itself belongs to the view; everything else goes into the container once it
    // exists.
    if (!m_inner || child == m_inner)
        Panel::addChild(child, localZOrder);
    else
        m_inner->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && m_inner && child->getParent() == m_inner)
        m_inner->removeChild(child, cleanup);
    else
        Panel::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but keeps it, as the other methods rely on it.
    if (m_inner) m_inner->removeAllChildrenWithCleanup(cleanup);
}

// --- Copies

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

void ScrollView::copyProperties(const Widget* model) {
    // The base goes first, since the container's size below is fitted to this view's size. Press
    // and scroll state are not copied, so a copy starts at rest.
    Panel::copyProperties(model);
    if (auto* view = dynamic_cast<const ScrollView*>(model)) {
        m_direction = view->m_direction;
        m_bounce = view->m_bounce;
        m_scrollBar = view->m_scrollBar;
        setInnerContainerSize(view->getInnerContainerSize());
        // Has to follow the size, which resets the position to the top left; this restores the
        // model's scroll offset.
        m_inner->setPosition(view->getInnerContainerPosition());
    }
}

void ScrollView::copyClonedChildren(const Widget* model) {
    // The copy already has a container from init, so only the contents are cloned. Cloning the
    // view's direct children would put a second container inside the first.
    if (auto* view = dynamic_cast<const ScrollView*>(model))
        NodeCloner::cloneChildren(view->m_inner, m_inner);
    else
        Panel::copyClonedChildren(model);
}

}  // namespace engine
