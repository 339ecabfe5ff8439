#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class SkeletonAnimation;
class Touch;
}  // namespace engine

// The wheel of restaurants in the middle of the main map, under its "CircleShopNode" (which stands at the
// wheel's centre): one building per row of the "shops" group, 30 degrees apart, on a ring of spotlights,
// houses and trees. A drag turns it and it snaps to the nearest building when the finger lifts; the
// building at the top is the selected one. A tap on another building turns the wheel to it, a tap on the
// selected one opens it through the call-back (after its opening animation when the restaurant is open).
// While the first level's tutorial is pending only a tap on the selected building works.
//
// The rotation and the selection outlive the wheel (each new wheel sets them again from the restaurants'
// status); they are reset with the process's singletons.
//
// Sources: CircleShop.cpp (building, status, visibility), CircleShopTouch.cpp (drag, snap, turn, taps).
// Engine thread only.
class CircleShop : public engine::Layer {
public:
    using ShopClickedCallback = std::function<void(engine::Node* building)>;

    static constexpr const char* kLayout = "CircleShop.csb";
    static constexpr const char* kSpotlight = "Spotlight/Spotlight.csb";
    static constexpr const char* kSheet = "AllRes/Picture/MainScene/MainScene.plist";
    static constexpr const char* kAtlas = "res/AllRes/Spine/shops/jianzhu1.atlas";
    static constexpr const char* kOpening = "dianji";
    static constexpr const char* kOpenEvent = "open";

    static CircleShop* create();
    ~CircleShop() override;
    bool init() override;
    std::string getDescription() const override { return "CircleShop"; }

    void initUI();
    void setShopClickedCallBack(const ShopClickedCallback& callback) { m_shopclickedcallback = callback; }
    // Every building's status from the player's level, the prices and the saved status, written back where it
    // changed; remember: the newest open restaurant also becomes the selection.
    void updateShopStatus(bool remember);
    void updatevisiblestatus(float dt);
    // Only the buildings on the upper half of the wheel show.
    void updateShopVisible();
    void MixShopAnimation(engine::SkeletonAnimation* building);
    void updateShopDegrees();
    void MoveShopDegrees() { updateShopDegrees(); }
    void turnToShop(int index);
    void movetoGridCallBack(engine::Node* node);
    // point: in the coordinates of "ShopPanel".
    bool shopClicked(engine::Node* building, const engine::Vec2& point) const;
    void guideClickedshop(engine::Touch* touch);

    static int getCurSelectShopIndex();
    static int getCurDegree();
    // Null when the wheel has no building at the selection.
    engine::SkeletonAnimation* getCurSelectShop() const;
    engine::Vec2 getCurSelectShopWorldPoint() const;
    const std::vector<engine::SkeletonAnimation*>& getShopList() const { return m_vshoplist; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    static void setSelection(int degree, int index);
    void buildRing();
    engine::SkeletonAnimation* buildingAt(int index) const;
    void buildShops();
    // Plays the opening animation, locks the screen and opens the selected restaurant when the animation
    // says so.
    void openShop(engine::SkeletonAnimation* building);
    // The call-back with the selected building, once per opening.
    void finishOpening();
    // "Shop_Node" turns to target; the houses and trees turn with it by their shares of turn.
    void turnWheel(float target, float turn);

    engine::Node* m_prootnode = nullptr;
    engine::Node* m_pshopnode = nullptr;
    engine::Node* m_phousepanel = nullptr;
    engine::Node* m_ptreepanel = nullptr;
    engine::Node* m_pshoppanel = nullptr;
    engine::Node* m_pnewyearpanel = nullptr;
    std::vector<engine::SkeletonAnimation*> m_vshoplist;  // retained
    engine::Vec2 m_begintouch;
    engine::Vec2 m_lasttouch;
    bool m_bistap = false;
    ShopClickedCallback m_shopclickedcallback;
    bool m_bopening = false;  // an opening animation is under way and has not opened the restaurant yet
};
