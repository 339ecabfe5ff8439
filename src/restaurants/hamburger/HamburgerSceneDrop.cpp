/*
 * Follows a held food from its moves to its end: served, put on a plate or the keep-warm tray,
 * thrown away or sent back. It relies on what the pick-up recorded: the picture in m_pdragimg,
 * whose tag is the food id, and m_ndragtype with m_ndragindex, which name the source and the place
 * in it. A target check returns true when it has taken the food, and it must by then have removed
 * from the source whatever does not stay there. touchimgremove and touchimgfalling both switch on
 * the drag type, so a new kind of source needs a case in each.
 */
#include <string>

#include "app/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryGrillPot.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "restaurants/hamburger/KeepHot.h"
#include "restaurants/hamburger/Slaver.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int type(DragMaterialType kind) {
    return static_cast<int>(kind);
}

// A zone that is null counts as not hit, so callers need no check of their own.
bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

// A move outside the step's rectangle is dropped, so the picture stays where the last accepted
// move left it.
void HamburgerScene::onTouchMoved(Touch* touch, Event* /*event*/) {
    const Vec2 point = touch->getLocation();
    GlobalData* store = GlobalData::shareGlobalData();
    // A guided step keeps the food inside the step's rectangle.
    if (store->GetGuideStatus(m_nshopid, m_nchapterid) && !store->GetGuideTouchInSide(point)) return;
    moveDraggedFood(point, false);
}

void HamburgerScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    // A touch can be consumed without starting a drag, as a tap on raw stock is; it ends here with
    // nothing to drop.
    if (!m_pdragimg) return;
    dropDraggedFood(
        touch->getLocation(),
        {[this](const Vec2& point, ImageView* image) { return touchendcheckSlaver(point, image); },
         [this](const Vec2& point, ImageView* image) { return touchendcheckKeephot(point, image); }});
}

void HamburgerScene::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    putdownFood();
}

void HamburgerScene::showTrash(bool open) {
    if (!m_ptrashimg) return;
    m_ptrashimg->loadTexture("AllRes/Picture/Gameshop/" + std::to_string(m_nshopid) +
                             (open ? "/dp9.png" : "/dp8.png"));
}

bool HamburgerScene::touchmovecheckTrash(const Vec2& point, ImageView* image) {
    // The lid is set on each call, open or closed, so it shuts again once the food leaves the
    // panel. It also stays shut for a food the tutorial does not let into the trash.
    const bool open = image && touchmoveTrash(image->getTag()) && contains(m_ptrashpanel, point);
    showTrash(open);
    return open;
}

bool HamburgerScene::touchendcheckCustomer(const Vec2& point, ImageView* image) {
    if (!playing() || !image) return false;
    for (Customer* customer : m_vcustomer) {
        if (!customer->getcustomerWorldRect().containsPoint(point)) continue;
        // A customer who wants nothing (walking in, paying) lets the next one answer; one who wants
        // something decides, also by refusing.
        const VariantList* demand = customer->getDemondFood();
        if (!demand || demand->empty()) continue;
        // The food is counted and taken from its source only after the customer accepts it; a
        // refused food is still recorded at its station and can go back.
        if (!customer->receiveFood(image->getTag())) return false;
        ++m_nservedfood;
        touchimgremove();
        return true;
    }
    return false;
}

bool HamburgerScene::touchendcheckSlaver(const Vec2& point, ImageView* image) {
    if (!playing() || !image || !m_pslaver) return false;
    const int foodId = image->getTag();
    const auto& plates = m_pslaver->getCollisionPanelVec();
    for (size_t i = 0; i < plates.size(); ++i) {
        const int item = static_cast<int>(i);
        // A plate that has no use for the food does not end the search. If the point lies on
        // plates 0 and 1 and plate 0 cannot use it, plate 1 is asked.
        if (!contains(plates[i], point) || !m_pslaver->isUsefullMaterial(m_nshopid, foodId, item)) continue;
        if (!m_pslaver->addOtherMaterial(m_nshopid, foodId, item)) {
            // The plates know the dish but cannot show it; the food goes back where it came from.
            Log::warn("Level", "food %d of shop %d on plate item %d: the dish it makes has no picture",
                      foodId, m_nshopid, item);
            return false;
        }
        // A patty leaves its station; a fryer's tray or a cup keeps giving.
        if (m_ndragtype == type(DragMaterialType::KeepHot) && m_pkeephot)
            m_pkeephot->removeSlicedMeat(m_ndragindex);
        // touchimgremove would not do here: it would also empty the fryer's tray or the cup, which
        // have to stay after a topping is taken from them.
        if (m_ndragtype == type(DragMaterialType::FryingPan) && m_pfryingpan)
            m_pfryingpan->removeSlicedMeat(m_ndragindex);
        return true;
    }
    return false;
}

bool HamburgerScene::touchendcheckKeephot(const Vec2& point, ImageView* image) {
    if (!playing() || !image || !m_pkeephot) return false;
    // Food already from the tray is not moved between its slots; the drop is declined before any
    // slot is asked.
    if (m_ndragtype == type(DragMaterialType::KeepHot)) return false;
    const auto& slots = m_pkeephot->getCollisionVec();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (!contains(slots[slot], point)) continue;
        // A slot that refuses passes the food on to the next one under the point. The pan gives up
        // its patty only after a slot has accepted it, so a refusal loses nothing.
        if (!m_pkeephot->addSlicedMeat(m_nshopid, image->getTag(), static_cast<int>(slot))) continue;
        if (m_ndragtype == type(DragMaterialType::FryingPan) && m_pfryingpan)
            m_pfryingpan->removeSlicedMeat(m_ndragindex);
        return true;
    }
    return false;
}

bool HamburgerScene::touchendcheckTrash(const Vec2& point, ImageView* image) {
    if (!playing() || !image) return false;
    // Comes before the hit test so that the lid closes wherever the food is dropped.
    showTrash(false);
    if (!contains(m_ptrashpanel, point)) return false;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Delete_all", false);
    const int foodId = image->getTag();
    // This call can move the tutorial on a step, so it waits until the point is known to be on the
    // trash. touchmoveTrash answers the same question without posting anything and is the one for
    // moves.
    if (!touchToTrash(foodId)) return false;
    const Size& size = m_ptrashpanel->getContentSize();
    // Half the panel's size is added to its world point: a panel of 100 by 80 shifts it by (50,
    // 40).
    takeTrashPenalty(
        foodId, CommonMethod::getWorldPoint(m_ptrashpanel) + Vec2(size.width * 0.5f, size.height * 0.5f), 0);
    touchimgremove();
    return true;
}

// The index counts within the source named by the drag type: a slot of the tray, a plate, or a
// position in the pourer list. It means nothing without the type.
void HamburgerScene::touchimgremove() {
    const int i = m_ndragindex;
    switch (static_cast<DragMaterialType>(m_ndragtype)) {
        case DragMaterialType::RawStock:
            // The raw stock never runs out.
            break;
        case DragMaterialType::FryGrillPotChip:
            if (m_pfrygrillpot) m_pfrygrillpot->removeFinishChip(i);
            break;
        case DragMaterialType::FryGrillPotChicken:
            if (m_pfrygrillpot) m_pfrygrillpot->removeFinishChicken(i);
            break;
        case DragMaterialType::FryingPan:
            if (m_pfryingpan) m_pfryingpan->removeSlicedMeat(i);
            break;
        case DragMaterialType::KeepHot:
            if (m_pkeephot) m_pkeephot->removeSlicedMeat(i);
            break;
        case DragMaterialType::Slaver:
            if (m_pslaver) m_pslaver->removeHamburger(i);
            break;
        case DragMaterialType::ColaMachine:
            // onTouchBegan resets the index to -1, so the lower bound is tested before the cast to
            // an unsigned type.
            if (i >= 0 && static_cast<size_t>(i) < m_vcolamachine.size()) m_vcolamachine[i]->removeCola();
            break;
        default:
            Log::error("Level", "a used food of drag type %d, which this restaurant has not", m_ndragtype);
            break;
    }
}

// In the switch, return means that the picture is dealt with elsewhere, by its station or, for raw
// food, by the scene. break means that no station can take it, and leads to the removal at the
// end.
void HamburgerScene::touchimgfalling() {
    ImageView* image = m_pdragimg;
    if (!image) return;
    const int i = m_ndragindex;
    switch (static_cast<DragMaterialType>(m_ndragtype)) {
        case DragMaterialType::RawStock:
            // The scene removes a raw food's picture itself.
            return;
        case DragMaterialType::FryGrillPotChip:
            if (!m_pfrygrillpot) break;
            m_pfrygrillpot->chipfallingToHolder(image, i);
            return;
        case DragMaterialType::FryGrillPotChicken:
            if (!m_pfrygrillpot) break;
            m_pfrygrillpot->chickenfallingToHolder(image, i);
            return;
        case DragMaterialType::FryingPan:
            if (!m_pfryingpan) break;
            m_pfryingpan->fallingToFrypan(image, i);
            return;
        case DragMaterialType::KeepHot:
            if (!m_pkeephot) break;
            m_pkeephot->fallingToFrypan(image, i);
            return;
        case DragMaterialType::Slaver:
            if (!m_pslaver) break;
            m_pslaver->fallingToPlate(image, i);
            return;
        case DragMaterialType::ColaMachine:
            if (i < 0 || static_cast<size_t>(i) >= m_vcolamachine.size()) break;
            m_vcolamachine[i]->fallingToColaMachine(image);
            return;
        default:
            break;
    }
    // Nobody to fly back to: the picture must not stay on the screen.
    Log::error("Level", "a food of drag type %d has no station to fly back to", m_ndragtype);
    image->removeFromParent();
}
