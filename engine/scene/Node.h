#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Scene;

// The scene-graph node. Everything visual is kept as state (nothing is drawn): tests and the desktop host
// read it back.
//
// Geometry: the position is where the anchor point sits in the parent's space; changing the anchor does not
// move the position. Rotation is clockwise, in degrees. The content rectangle (0, 0, width, height) is
// mapped to the parent by translate(position) * rotate * scale * translate(-anchor in points).
//
// Children are kept ordered by local z-order, then by the order they were added (a z-order change counts as
// a new arrival). The draw order is: children with negative z, the node itself, the other children; the
// front-most node is drawn last. Touch listeners bound to nodes are asked front-most first.
//
// Life cycle: adding to a running parent calls onEnter (and onEnterTransitionDidFinish when the parent has
// finished its transition); removing calls onExitTransitionDidStart and onExit, and with clean-up also
// cleanup(), which stops the subtree's actions, scheduled callbacks and event listeners.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    // Public so that subclasses can be made the two-phase way by hand: new, init, autorelease.
    Node();
    virtual bool init();
    ~Node() override;

    // Name of the node class, for the printed scene tree.
    virtual std::string getDescription() const;

    // --- Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();  // with clean-up
    virtual void removeFromParentAndCleanup(bool cleanup);

    // Direct children only; the first in child order.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // The whole subtree below this node, depth first in child order (each child before its own children);
    // the node itself is not checked. No guard for an empty name: it finds the first unnamed node.
    Node* findDescendantByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene this node is in (walking up), or null.
    Scene* getScene() const;

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void reorderChild(Node* child, int localZOrder);

    // --- Identity
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // An integer user object (seat index, shop status ...).
    void setUserObject(int value) {
        m_userObject = value;
        m_hasUserObject = true;
    }
    int getUserObject() const { return m_userObject; }
    bool hasUserObject() const { return m_hasUserObject; }
    void clearUserObject() {
        m_userObject = 0;
        m_hasUserObject = false;
    }

    // --- Geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Scenes and layers place their lower-left corner at the position, whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    // Mirroring of what the node shows; it does not change the geometry.
    virtual void setFlippedX(bool flipped) { m_flippedX = flipped; }
    virtual void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    // --- Colour and opacity. The displayed values include the parents' when those cascade.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    virtual void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- Spaces
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // The content rectangle in the parent's space (nodes without content of their own, like skeletons,
    // give the box of what they show).
    virtual Rect getBoundingBox() const;
    // The content rectangle in world space.
    virtual Rect getWorldBoundingBox() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- Life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions, scheduled callbacks and event listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Freezes the node's own actions and scheduled callbacks (not its children's). Subclasses with their own
    // clock (skeletons) override both and call the base.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return m_paused; }

    // --- Scheduled callbacks (on the director's scheduler, with this node as target)
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const Scheduler::Callback& callback, const std::string& key);  // every frame
    void schedule(const Scheduler::Callback& callback, float interval, const std::string& key);
    void schedule(const Scheduler::Callback& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0.0f,
                  unsigned int repeat = Scheduler::REPEAT_FOREVER, float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay,
                 Scheduler::methodKey(method));
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0.0f, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(Scheduler::methodKey(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(Scheduler::methodKey(method));
    }
    void unscheduleAllCallbacks();

    // --- Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Services of the running director
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // --- Draw order: calls visit(node, visibleInTree) for this node and its subtree, back to front.
    // Scenes that show other scenes (transitions) override it.
    using DrawOrderVisitor = std::function<void(Node*, bool)>;
    virtual void visitInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible);

    // A watched node is one whose place in the draw order someone keeps (the event dispatcher watches the
    // nodes its listeners are bound to). The same walk as visitInDrawOrder, calling visit for the watched
    // nodes only and leaving out the subtrees that hold none; their relative order is the same.
    void setDrawOrderWatched(bool watched);
    bool isDrawOrderWatched() const { return m_drawOrderWatched; }
    virtual void visitWatchedInDrawOrder(const DrawOrderVisitor& visit, bool parentVisible);

    // Moves with every change that can change the draw order, the running state or the visibility of a
    // watched node (a change inside a subtree without watched nodes cannot): lets the listeners' order be
    // cached between such changes.
    static uint64_t getGraphRevision() { return s_graphRevision; }

protected:
    static void markGraphChanged() { ++s_graphRevision; }
    // A change to this node's place, running state or visibility; it can move a watched node only when the
    // node or its subtree holds one.
    void markPlaceChanged() const {
        if (m_watchedInSubtree > 0) markGraphChanged();
    }

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void setTransformDirty() { m_transformDirty = true; }

    // What actions read and write on every frame, together at the front of the node.
    Vec2 m_position;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_running = false;
    bool m_paused = true;  // outside a running tree a node's actions and callbacks wait
    mutable bool m_transformDirty = true;

    std::string m_name;
    int m_tag = INVALID_TAG;
    int m_userObject = 0;
    bool m_hasUserObject = false;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    uint64_t m_orderOfArrival = 0;

    Vec2 m_anchorPoint;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    Size m_contentSize;

    bool m_cascadeOpacity = false;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeColor = false;

    bool m_transitionFinished = false;

private:
    // Adds to the watched count of this node and its ancestors.
    void addWatched(int64_t delta);

    mutable AffineTransform m_transform;
    uint32_t m_watchedInSubtree = 0;  // this node included
    bool m_drawOrderWatched = false;

    static uint64_t s_graphRevision;
    static uint64_t s_nextArrival;
};

}  // namespace engine
