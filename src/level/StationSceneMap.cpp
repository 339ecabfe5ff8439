/*
 * Connects drag kinds with machines, both for lifting a whole item off a machine and for dropping
 * a food onto one. Both directions resolve the kind through mappedMachine and walk the collision
 * boxes from index 0, so the lowest qualifying index wins. A lift ends in holdDragged, which
 * stores kind and index; a successful drop relies on that stored state when touchimgremove settles
 * the source.
 */
#include <string>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/DragMaterialType.h"
#include "level/StationScene.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

// Keys are decimal text, so kind 3 is looked up as "3". A negative or unknown kind gives null.
BaseMachine* StationScene::mappedMachine(int kind) const {
    if (kind < 0) return nullptr;
    auto found = m_mapmachine.find(std::to_string(kind));
    return found == m_mapmachine.end() ? nullptr : found->second;
}

bool StationScene::touchMapped(const Vec2& point, int kind, bool keepOffset, const Vec2& anchor) {
    return touchMachineBegin(point, mappedMachine(kind), static_cast<DragMaterialType>(kind), keepOffset,
                             anchor);
}

// A true result means the touch is used up, which is not the same as a drag having started.
bool StationScene::touchSpecialMachineBegin(const Vec2& point, const WholePick& pick) {
    BaseMachine* machine = mappedMachine(pick.kind);
    if (!machine || !playing()) return false;
    const std::vector<Node*> items = machineItems(machine);
    int picked = -1;
    for (size_t i = 0; i < items.size() && picked < 0; ++i) {
        const Node* item = items[i];
        if (!item || (pick.shownOnly && !item->isVisible())) continue;
        if (pick.skip && pick.skip(pick.contents(static_cast<int>(i)))) continue;
        if (contains(machineBox(machine, i), point)) picked = static_cast<int>(i);
    }
    if (picked < 0) return false;
    Node* item = items[static_cast<size_t>(picked)];
    const int foodId = pick.food ? pick.food(picked) : item->getTag();
    const FoodTouch answer = answerFoodTouch(foodId, true);
    // Used consumes the touch without a drag; another answer that is not Drag returns false,
    // leaving the touch unhandled here.
    if (answer != FoodTouch::Drag) return answer == FoodTouch::Used;

    ImageView* image = m_pdragpanel ? DataManager::shareDataManager()->generateimgbyIdVec(
                                          m_nshopid, pick.pictureBase(picked), pick.contents(picked), true)
                                    : nullptr;
    // Nothing to carry: the machine keeps what it holds.
    if (!image) {
        Log::error("Level", "%s: item %d of drag kind %d (food %d) cannot be picked up: %s",
                   getDescription().c_str(), picked, pick.kind, foodId,
                   m_pdragpanel ? "no picture" : "the layout has no Drag_Panel");
        return true;
    }
    // Read before the machine hides or parks its item.
    const Vec2 at = CommonMethod::getWorldPoint(item);
    // With the item at (300, 200) and the finger at (310, 215) the offset is (10, 15), measured
    // from item to finger.
    m_touchoffset = point - at;
    if (pick.touch)
        pick.touch(picked);
    else
        machine->touchMaterial(picked);
    holdDragged(image, at, item, foodId, picked, pick.kind);
    // Runs last, so the callback already finds the drag fields set.
    if (pick.afterPick) pick.afterPick(picked);
    return true;
}

bool StationScene::dropOnList(const ListTarget& target, const Vec2& point, ImageView* image) {
    BaseMachine* machine = mappedMachine(target.kind);
    if (!machine || !image || !playing()) return false;
    // Keeps a food from landing as a new delivery on the machine kind it was just lifted from.
    if (target.refusesOwnDrags && m_ndragtype == target.kind) return false;
    const std::vector<Node*>* boxes = machine->getCollisionVec();
    if (!boxes) return false;
    const int foodId = image->getTag();
    for (size_t i = 0; i < boxes->size(); ++i) {
        const int index = static_cast<int>(i);
        if (!contains((*boxes)[i], point)) continue;
        if (target.useful && !target.useful(foodId, index)) continue;
        // The first box that qualifies decides; no other is tried.
        if (!target.add(foodId, index)) return false;
        // The source is settled after add has accepted; a refused food therefore still belongs to
        // its source.
        touchimgremove();
        return true;
    }
    return false;
}
