/*
 * Keeps a tree of reference-counted nodes: a parent holds one reference to each child, and the
 * child points back without one. The child list stays sorted by z-order and arrival, so the draw
 * walks need no sorting. Entering, leaving and clean-up start at one node and pass down through
 * its children, while transforms, displayed colours and watched counts are worked out along the
 * parent chain. Actions, callbacks and listeners live in the director's services with the node as
 * target, so leaving pauses them and clean-up or destruction has to take them out.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

uint64_t Node::s_graphRevision = 0;
// Incremented before use, so the first inserted child gets 1 and 0 marks a node that was never
// inserted.
uint64_t Node::s_nextArrival = 0;

namespace {
// Clean-up and destruction must not bring a director back to life during a reset.
Director* liveDirector() {
    return Director::peekInstance();
}

// Keeps a snapshot of children alive while their hooks run (a hook may remove siblings).
class ChildSnapshot {
public:
    // Copies the list, so a hook that adds or removes children cannot invalidate the loop.
    // Children added meanwhile are not in the copy, and callers check m_parent again to skip those
    // that have left.
    explicit ChildSnapshot(const std::vector<Node*>& children) : m_nodes(children) {
        for (Node* node : m_nodes) node->retain();
    }
    // A node detached during the loop may be destroyed here, if this was its last reference.
    ~ChildSnapshot() {
        for (Node* node : m_nodes) node->release();
    }
    const std::vector<Node*>& nodes() const { return m_nodes; }

private:
    std::vector<Node*> m_nodes;
};
}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createAndInit<Node>();
}

bool Node::init() {
    return true;
}

// A child can outlive its parent when something else holds a reference, so its back pointer is
// cleared before the release. No exit or clean-up hook is called on the children here. Scheduled
// callbacks capture the raw node pointer and therefore have to go before the memory does.
Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    if (Director* director = liveDirector()) {
        if (auto* scheduler = director->getScheduler()) scheduler->unscheduleAllForTarget(this);
        if (auto* dispatcher = director->getEventDispatcher())
            dispatcher->removeEventListenersForTarget(this);
    }
}

std::string Node::getDescription() const {
    return "Node";
}

// --- Tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZOrder);
}

// The other overloads end up here. A refused child is neither retained nor moved. The child is
// fully linked before onEnter, so its hooks can already use getParent and getScene.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    if (child->m_parent) {
        Log::error("Node", "addChild: \"%s\" already has a parent", child->m_name.c_str());
        return;
    }
    if (child == this) return;
    child->retain();
    insertChild(child, localZOrder);
    child->m_parent = this;
    // The child arrives with the count of its whole subtree: one holding 2 watched nodes adds 2 to
    // this node and to each ancestor.
    if (child->m_watchedInSubtree > 0) {
        addWatched(child->m_watchedInSubtree);
        markGraphChanged();
    }
    if (m_running) {
        child->onEnter();
        // While this node's own transition is unfinished the call is left out; the child gets it
        // later, when onEnterTransitionDidFinish walks the children.
        if (m_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before linking, so that the child's onEnter can already read it.
    child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZOrder);
}

// Only places the child; the reference and m_parent are the caller's business. The child must not
// be in the list already. With z-orders -1, 0, 0, 2, a new 0 goes to index 3, just before the 2.
void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++s_nextArrival;
    // After every child of the same or a lower z-order: equal z keeps arrival order.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(pos, child);
}

// The exit hooks and clean-up run while the child is still linked, so they can reach the parent
// and the scene. Only then is it taken out of the list and released.
void Node::detachChild(Node* child, bool cleanup) {
    KeepAlive keep(child);  // the hooks below may drop other references
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Searched for after the hooks, because they may have changed the list or removed this very
    // child. If it is gone, its reference and watched count have already been given back and must
    // not be given back twice.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        if (child->m_watchedInSubtree > 0) {
            // The count is widened to a signed type before negation, so 3 becomes -3. The child
            // keeps its own count for the next time it is added.
            addWatched(-static_cast<int64_t>(child->m_watchedInSubtree));
            markGraphChanged();
        }
        child->release();  // the parent's reference
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes()) {
        // An exit hook of an earlier sibling may have removed this child already.
        if (child->m_parent != this) continue;
        removeChild(child, cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

// Does nothing without a parent. If the parent held the last reference, this node is destroyed
// before the call returns, so a caller that goes on using it needs a reference of its own.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    // Nodes start without a name, so an empty search would otherwise match the first unnamed
    // child.
    if (name.empty()) return nullptr;
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// Tests only the topmost node, so a detached subtree whose root is not a Scene gives null.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// With a parent the child list has to be re-sorted too. Without one the value just waits for the
// addChild overload that takes no z-order.
void Node::setLocalZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

// Erasing and inserting again gives a new arrival number even when z stays the same: with A, B, C
// all at 0, reordering A to 0 gives B, C, A. The parent's reference stays as it is, and no
// life-cycle hook runs.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    insertChild(child, localZOrder);
    child->markPlaceChanged();
}

// --- Geometry

void Node::setPosition(const Vec2& position) {
    m_position = position;
    m_transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_transformDirty = true;
}

// The anchor is a fraction of the content size: (0.5, 0.5) in a 200 by 100 node gives (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    m_transformDirty = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_transformDirty = true;
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, m_scaleY);
}

void Node::setScaleY(float scaleY) {
    setScale(m_scaleX, scaleY);
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    // The anchor offset in points depends on the size, so the matrix does as well. Children need
    // no marking, since each node caches only its own step to the parent.
    m_transformDirty = true;
}

void Node::setVisible(bool visible) {
    // Setting the same value again must not move the graph revision, or cached listener orders
    // would be dropped for nothing.
    if (m_visible == visible) return;
    m_visible = visible;
    markPlaceChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (!node->m_visible) return false;
    return true;
}

// --- Colour and opacity

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
}

// The parent's flag decides, not the node's own, and the recursion ends at the first parent that
// does not cascade. Fractions are cut off: 128 under a cascading parent displayed at 128 gives 64.
uint8_t Node::getDisplayedOpacity() const {
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    return static_cast<uint8_t>(m_opacity * (m_parent->getDisplayedOpacity() / 255.0f));
}

void Node::setColor(const Color3B& color) {
    m_color = color;
}

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    Color3B parent = m_parent->getDisplayedColor();
    return {static_cast<uint8_t>(m_color.r * (parent.r / 255.0f)),
            static_cast<uint8_t>(m_color.g * (parent.g / 255.0f)),
            static_cast<uint8_t>(m_color.b * (parent.b / 255.0f))};
}

// --- Spaces

const AffineTransform& Node::getNodeToParentTransform() const {
    // Every setter that feeds the matrix sets the dirty flag; a subclass that writes those fields
    // directly has to call setTransformDirty, or the old matrix is returned.
    if (!m_transformDirty) return m_transform;
    Vec2 anchor = getAnchorPointInPoints();
    float x = m_position.x, y = m_position.y;
    // The shift uses the unscaled anchor offset, so scale and rotation still turn about the
    // anchor. With position 300 and offset 50, tx is 300 at scale 1 but 250 at scale 2.
    if (m_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    float cosR = 1.0f, sinR = 0.0f;
    // At 90 degrees the cosine is about 0 and the sine -1, so the point (1, 0) turns to (0, -1).
    if (m_rotation != 0.0f) {
        // Clockwise in a y-up space.
        double radians = -static_cast<double>(m_rotation) * M_PI / 180.0;
        cosR = static_cast<float>(std::cos(radians));
        sinR = static_cast<float>(std::sin(radians));
    }
    AffineTransform t;
    t.a = cosR * m_scaleX;
    t.b = sinR * m_scaleX;
    t.c = -sinR * m_scaleY;
    t.d = cosR * m_scaleY;
    // Chosen so that the anchor lands exactly on (x, y). With x 300, anchor offset 50 and scale 2,
    // tx is 300 - 100 = 200, and the anchor maps to 2 * 50 + 200 = 300.
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    m_transform = t;
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent multiplies from the left, so the node's own step is applied first and the root's
    // last. The product is not cached; every call walks to the root.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

// Here (0, 0) means the anchor point, so the offset is added before the conversion and subtracted
// after it in the reverse direction.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- Life cycle

void Node::onEnter() {
    m_transitionFinished = false;
    m_running = true;
    markPlaceChanged();
    resume();
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes())
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the children are told: a child added by one of their hooks is not in the snapshot
    // and gets its call from addChild.
    m_transitionFinished = true;
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes())
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes())
        if (child->m_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added by one of their hooks is not entered.
    m_running = false;
    markPlaceChanged();
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes())
        if (child->m_parent == this && child->m_running) child->onExit();
}

// Handles this node first, then its children, which stay attached. The services are tested as well
// as the director, so clean-up can run while they are being torn down.
void Node::cleanup() {
    if (Director* director = liveDirector()) {
        if (auto* actions = director->getActionManager()) actions->removeAllActionsFromTarget(this);
        if (auto* scheduler = director->getScheduler()) scheduler->unscheduleAllForTarget(this);
        if (auto* dispatcher = director->getEventDispatcher())
            dispatcher->removeEventListenersForTarget(this);
    }
    ChildSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes())
        if (child->m_parent == this) child->cleanup();
}

// The flag is kept here besides the services' own state, because callbacks and actions added later
// start paused or running according to it.
void Node::pause() {
    m_paused = true;
    if (Director* director = liveDirector()) {
        director->getScheduler()->pauseTarget(this);
        director->getActionManager()->pauseTarget(this);
    }
}

void Node::resume() {
    m_paused = false;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// --- Scheduled callbacks

void Node::update(float) {}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda calls the virtual update, so an override runs. Scheduling before the node has
    // entered is fine: m_paused is still true, and resume in onEnter starts the callback.
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, m_paused);
}

void Node::unscheduleUpdate() {
    if (Director* director = liveDirector()) director->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(const Scheduler::Callback& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const Scheduler::Callback& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const Scheduler::Callback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, m_paused, key);
}

void Node::scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key) {
    // A repeat count of 0 means no further run after the first one, which comes once the delay has
    // passed.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* director = liveDirector()) director->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    Director* director = liveDirector();
    return director && director->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (Director* director = liveDirector()) {
        // Read before the removal and put back after it, so a paused target stays paused for
        // whatever is scheduled next.
        bool paused = director->getScheduler()->isTargetPaused(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        if (paused) director->getScheduler()->pauseTarget(this);
    }
}

// --- Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node outside a running tree the action is added paused and waits for resume.
    getActionManager()->addAction(action, this, m_paused);
    return action;
}

void Node::stopAllActions() {
    if (Director* director = liveDirector()) director->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (Director* director = liveDirector()) director->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director* director = liveDirector()) director->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Director* director = liveDirector();
    return director ? director->getActionManager()->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    Director* director = liveDirector();
    return director ? director->getActionManager()->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- Services

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

// --- Draw order

void Node::visitInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) {
    bool visible = parentVisible && m_visible;
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visitInDrawOrder(visit, visible);
    visit(this, visible);
    for (; i < m_children.size(); ++i) m_children[i]->visitInDrawOrder(visit, visible);
}

void Node::setDrawOrderWatched(bool watched) {
    // Without this check a repeated call would count the node twice in every ancestor.
    if (m_drawOrderWatched == watched) return;
    m_drawOrderWatched = watched;
    addWatched(watched ? 1 : -1);
    markGraphChanged();
}

void Node::addWatched(int64_t delta) {
    for (Node* node = this; node; node = node->m_parent)
        node->m_watchedInSubtree = static_cast<uint32_t>(node->m_watchedInSubtree + delta);
}

void Node::visitWatchedInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible) {
    // The count includes this node, so 0 rules out the whole subtree. Unwatched nodes above a
    // watched one are still walked, because their visibility has to be passed down.
    if (m_watchedInSubtree == 0) return;
    bool visible = parentVisible && m_visible;
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visitWatchedInDrawOrder(visit, visible);
    if (m_drawOrderWatched) visit(this, visible);
    for (; i < m_children.size(); ++i) m_children[i]->visitWatchedInDrawOrder(visit, visible);
}

}  // namespace engine
