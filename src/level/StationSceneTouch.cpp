/*
 * Turns a touch into a drag. onTouchBegan offers the point to the entries of touchOrder; those
 * built by pick run pickAt, which finds the item, asks answerFoodTouch and goes on to startDrag.
 * startDrag fetches the picture, informs the machine and hands over to holdDragged, which puts the
 * picture on the drag panel and stores the drag's image, index and kind.
 */
#include <functional>
#include <utility>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/ui/ImageView.h"
#include "level/StationScene.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

bool StationScene::onTouchBegan(Touch* touch, Event* /*event*/) {
    return offerTouch(touch->getLocation(), m_tables.touchOrder);
}

// The closure owns its row, so the argument may go away, but it also keeps this and must not be
// called after the scene is gone.
BaseGameScene::StationTouch StationScene::pick(PickRow row) {
    return [this, row = std::move(row)](const Vec2& point) { return pickAt(row, point); };
}

bool StationScene::pickAt(const PickRow& row, const Vec2& point) {
    if (!playing()) return false;
    const Offer offer = row.offer();
    int picked = -1;
    for (size_t i = 0; i < offer.items.size() && picked < 0; ++i) {
        const Node* item = offer.items[i];
        if (!item) continue;
        // Depending on the row, an item is available when it is visible or when its tag is not -1.
        if (row.test == ItemTest::Shown ? !item->isVisible() : item->getTag() == -1) continue;
        // With a shared box the first available item is picked wherever the box is hit. Otherwise
        // item i needs boxes[i]; with two boxes, item 2 cannot be hit.
        const Node* box =
            offer.sharedBox ? offer.sharedBox : (i < offer.boxes.size() ? offer.boxes[i] : nullptr);
        if (contains(box, point)) picked = static_cast<int>(i);
    }
    if (picked < 0) return false;
    Node* item = offer.items[static_cast<size_t>(picked)];
    const int foodId = item->getTag();
    // This form starts its drag without asking answerFoodTouch, so the row's gate and tap settings
    // play no part.
    if (row.form == PickForm::Pourer) return startDrag(row, point, item, picked, foodId);

    // A machine told at a tap hears of it before the tap's event.
    std::function<void()> atTap;
    // The callback refers to the row instead of copying it, so it must not outlive the row.
    if (row.toldAtTap && row.dragStart) atTap = [&row, picked] { row.dragStart(picked); };
    const FoodTouch answer = answerFoodTouch(foodId, row.gate, row.tap == TapNumber::NextStage, atTap);
    if (answer != FoodTouch::Drag) return answer == FoodTouch::Used;
    return startDrag(row, point, item, picked, foodId);
}

bool StationScene::startDrag(const PickRow& row, const Vec2& point, Node* item, int index, int foodId) {
    ImageView* image = dragPicture(foodId, "food", "be picked up");
    // Without a picture the touch is still used up, but the machine is not told and no drag
    // begins.
    if (!image) return true;
    const Node* spoon =
        row.reference == PickReference::Spoon ? UiManager::GetChildByName(item, "Spoon_Image") : nullptr;
    if (row.reference == PickReference::Spoon && !spoon)
        Log::warn("Assets", "food %d of shop %d: its item has no Spoon_Image; the pick starts at the item",
                  foodId, m_nshopid);
    const Node* over = spoon ? spoon : item;
    // Read before the machine parks its item off screen.
    const Vec2 at = CommonMethod::getWorldPoint(over);
    const bool shelf = row.form == PickForm::Shelf;
    // A shelf food is placed at the finger itself, so no offset is stored for it.
    if (!shelf) m_touchoffset = point - at;
    if (row.dragStart) row.dragStart(index);
    if (row.anchorBottom) image->setAnchorPoint(Vec2(0.5f, 0.0f));
    const Node* reference = row.reference == PickReference::None ? nullptr : over;
    holdDragged(image, shelf ? point : at, reference, foodId, index, row.kind);
    return true;
}

// Needs a valid picture and drag panel, since neither is checked here. The position comes in as a
// world point and is converted first; the lift is then added in the panel's own coordinates.
void StationScene::holdDragged(ImageView* image, const Vec2& at, const Node* reference, int foodId, int index,
                               int kind) {
    image->setTag(foodId);
    CommonMethod::PlayfoodPickAction(image, getfoodpickscale(m_nshopid, foodId), reference);
    m_pdragpanel->addChild(image);
    const Vec2 lift = m_tables.pickLift ? m_picklift : Vec2::ZERO;
    image->setPosition(m_pdragpanel->convertToNodeSpace(at) + lift);
    m_pdragimg = image;
    m_ndragindex = index;
    m_ndragtype = kind;
}
