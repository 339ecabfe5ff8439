/*
 * Turns touches into wheel movement and taps into openings. A drag rotates the wheel directly;
 * lifting the finger either handles a tap on a building or starts a timed turn, and
 * movetoGridCallBack records the new degree and selection when that turn ends. Opening goes
 * through openShop, which locks the screen, and finishOpening, which unlocks it and runs the
 * call-back. While the first level's tutorial is pending, the touch going down does the work and
 * the later phases return at once.
 */
#include <cmath>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mainmap/CircleShop.h"
#include "mainmap/WheelMaths.h"
#include "state/GlobalData.h"
#include "state/ShopStatus.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kTapReach = 10.0f;  // points a tap may move and still be one
// For a wheel turn of 40 degrees the houses turn 5 the other way and the trees 10 along with it.
constexpr float kHouseShare = 1.0f / 8.0f;
constexpr float kTreeShare = 1.0f / 4.0f;
constexpr const char* kTapSound = "voice/Tap_Button";
constexpr const char* kShown = "jiesuo";

bool firstLevelTutorialPending() {
    return GlobalData::shareGlobalData()->GetGuideStatus(0, 0);
}

void playTap() {
    AudioManager::shareManager()->PlayVoiceEffect(kTapSound, false);
}

}  // namespace

bool CircleShop::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (firstLevelTutorialPending()) guideClickedshop(touch);
    m_begintouch = touch->getLocation();
    m_bistap = true;
    return true;
}

void CircleShop::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (firstLevelTutorialPending()) return;
    m_lasttouch = touch->getLocation();
    // Once cleared, the flag stays cleared until the next touch begins, so a finger that returns
    // to its start still counts as a drag.
    if (m_begintouch.distance(m_lasttouch) > kTapReach) m_bistap = false;
    const Vec2 current = convertToNodeSpace(touch->getLocation());
    const Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    const float turn = WheelMaths::dragDegrees(current, previous);
    Log::debug("CircleShop", "%s x = %f, y = %f", "curpoint", current.x, current.y);
    Log::debug("CircleShop", "%s x = %f, y = %f", "prepoint", previous.x, previous.y);
    // Written as a negated range so that a NaN turn, which fails both comparisons, is dropped too
    // instead of spoiling the rotation.
    if (!(turn > -360.0f && turn < 360.0f) || !m_pshopnode) return;
    // A finger moving left turns the wheel anticlockwise; the houses go the other way, slower.
    const float sign = previous.x - current.x > 0.0f ? -1.0f : 1.0f;
    m_pshopnode->setRotation(m_pshopnode->getRotation() + sign * turn);
    if (m_phousepanel) m_phousepanel->setRotation(m_phousepanel->getRotation() - sign * turn * kHouseShare);
    if (m_ptreepanel) m_ptreepanel->setRotation(m_ptreepanel->getRotation() + sign * turn * kTreeShare);
}

void CircleShop::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (firstLevelTutorialPending()) return;
    m_lasttouch = touch->getLocation();
    bool hit = false;
    if (m_bistap && m_pshoppanel) {
        const Vec2 point = m_pshoppanel->convertToNodeSpace(m_lasttouch);
        // Every building is tried: where two overlap, both answer.
        for (SkeletonAnimation* building : m_vshoplist) {
            if (!shopClicked(building, point)) continue;
            hit = true;
            playTap();
            // The selection changes only when a turn ends, so this still compares with the
            // building selected before the tap.
            if (building->getTag() != getCurSelectShopIndex()) {
                turnToShop(building->getTag());
            } else if (m_shopclickedcallback) {
                // The user object is the status stored by updateShopStatus. A locked or buyable
                // restaurant goes to the call-back at once, with no animation and no screen lock.
                if (building->getUserObject() != kShopOpen)
                    m_shopclickedcallback(building);
                else
                    openShop(building);
            }
        }
    }
    // Reached by a drag and by a tap beside the buildings, so the wheel settles on a building
    // instead of staying where the finger left it.
    if (!hit) updateShopDegrees();
}

void CircleShop::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

void CircleShop::guideClickedshop(Touch* touch) {
    SkeletonAnimation* building = getCurSelectShop();
    if (!building || !m_pshoppanel) return;
    if (!shopClicked(building, m_pshoppanel->convertToNodeSpace(touch->getLocation()))) return;
    playTap();
    openShop(building);
}

void CircleShop::openShop(SkeletonAnimation* building) {
    building->setAnimation(0, kOpening, false);
    building->addAnimation(0, kShown, true);
    UiManager::LockScreen();
    // Both listeners below end in finishOpening; this flag lets the first of them through and
    // turns the second away.
    m_bopening = true;
    building->setEventListener([this](TrackEntry*, const SkeletonEvent& event) {
        if (event.name == kOpenEvent) finishOpening();
    });
    // A building whose opening never says "open" still opens when the animation is over, and the screen
    // does not stay locked.
    building->setEndListener([this](TrackEntry* entry) {
        if (entry->getAnimationName() == kOpening) finishOpening();
    });
}

void CircleShop::finishOpening() {
    if (!m_bopening) return;
    // Cleared before the call-back runs, so another report arriving during it does nothing.
    m_bopening = false;
    UiManager::UnLockScreen();
    if (m_shopclickedcallback) m_shopclickedcallback(getCurSelectShop());
}

bool CircleShop::shopClicked(Node* building, const Vec2& point) const {
    if (!building || !m_pshoppanel) return false;
    return WheelMaths::hits(point, m_pshoppanel->getContentSize(), building->getTag(),
                            building->getBoundingBox().size);
}

void CircleShop::updateShopDegrees() {
    if (!m_pshopnode) return;
    m_pshopnode->stopAllActions();
    const int whole = WheelMaths::wholeDegrees(m_pshopnode->getRotation());
    const int delta = WheelMaths::snapDelta(whole);
    turnWheel(static_cast<float>(whole + delta), static_cast<float>(delta));
}

void CircleShop::turnToShop(int index) {
    if (!m_pshopnode) return;
    m_pshopnode->stopAllActions();
    const float rotation = m_pshopnode->getRotation();
    const float target = WheelMaths::turnTarget(rotation, index);
    turnWheel(target, target - rotation);
}

// The wheel turns to an absolute target but the panels by a relative amount, since their rotations
// differ from the wheel's. The call-back sits in the sequence after the turn, so the selection is
// read from the final rotation.
void CircleShop::turnWheel(float target, float turn) {
    m_pshopnode->runAction(
        Sequence::create(RotateTo::create(kTurnSeconds, target),
                         CallFuncN::create([this](Node* node) { movetoGridCallBack(node); })));
    if (m_phousepanel) m_phousepanel->runAction(RotateBy::create(kTurnSeconds, -turn * kHouseShare));
    if (m_ptreepanel) m_ptreepanel->runAction(RotateBy::create(kTurnSeconds, turn * kTreeShare));
}

// Putting the node on whole degrees makes it equal to the stored degree, so updatevisiblestatus
// finds nothing to do once the wheel rests.
void CircleShop::movetoGridCallBack(Node* node) {
    const int whole = WheelMaths::wholeDegrees(node->getRotation());
    node->setRotation(static_cast<float>(whole));
    CircleShop::setSelection(whole, WheelMaths::selectedIndex(whole));
}
