/*
 * Decides what happens to the carried food while the finger moves and when it lifts. A release
 * offers the food to the visitor, the customers, the drop targets and the trash in turn, then
 * tells endDrag whether somebody took it. The running drag is held in m_pdragimg, m_ndragtype and
 * m_ndragindex; the removal and give-back handlers in m_tables are looked up by that kind, with
 * the mapped machine as fallback.
 */
#include <string>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/StationScene.h"
#include "level/machines/PlateStation.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

void StationScene::onTouchMoved(Touch* touch, Event* /*event*/) {
    const Vec2 point = touch->getLocation();
    GlobalData* store = GlobalData::shareGlobalData();
    // A guided step keeps the food inside the step's rectangle.
    if (store->GetGuideStatus(m_nshopid, m_nchapterid) && !store->GetGuideTouchInSide(point)) return;
    moveDraggedFood(point, m_tables.pickLift);
}

void StationScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    ImageView* image = m_pdragimg;
    if (!image) return;
    const Vec2 point = touch->getLocation();
    image->stopAllActions();
    // An interrupted fade would leave the picture translucent, so full opacity is set after the
    // actions stop.
    image->setOpacity(255);
    bool taken = m_tables.visitorFirst && touchendcheckChristmasMan(point, image);
    const CustomerAnswer customer =
        !taken && playing() ? serveCustomerAt(point, image) : CustomerAnswer::None;
    taken = taken || customer == CustomerAnswer::Taken;
    // A refusal normally lets the search go on. With refusalEndsDrop it skips both the targets and
    // the trash, and the food reaches endDrag as not taken.
    if (!taken && !(customer == CustomerAnswer::Refused && m_tables.refusalEndsDrop)) {
        // Table order matters: if targets[1] accepts, neither targets[2] nor the trash sees the
        // food.
        for (size_t i = 0; !taken && i < m_tables.targets.size(); ++i)
            taken = m_tables.targets[i](point, image);
        taken = taken || touchendcheckTrash(point, image);
    }
    endDrag(taken);
    showTrashLid(false);
}

void StationScene::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    putdownFood();
    showTrashLid(false);
}

// Refused and None both come back as false, so a caller that must tell them apart uses
// serveCustomerAt itself.
bool StationScene::touchendcheckCustomer(const Vec2& point, ImageView* image) {
    return playing() && serveCustomerAt(point, image) == CustomerAnswer::Taken;
}

// The first plate that suits the food and lies under the point settles the drop. If plates 0 and 1
// both qualify and plate 0 turns the food down, plate 1 is not asked.
bool StationScene::dropOnPlates(PlateStation<Node>* plates, const Vec2& point, ImageView* image,
                                const std::set<int>& leaving) {
    if (!playing() || !plates || !image) return false;
    const int foodId = image->getTag();
    const auto& boxes = plates->getCollisionPanelVec();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const int plate = static_cast<int>(i);
        if (!plates->isUsefullMaterial(m_nshopid, foodId, plate) || !contains(boxes[i], point)) continue;
        const bool taken = plates->addOtherMaterial(m_nshopid, foodId, plate);
        // Drag kinds outside leaving skip the removal here, yet the drop still counts as taken.
        if (taken && leaving.count(m_ndragtype)) touchimgremove();
        return taken;
    }
    return false;
}

std::string StationScene::getTrashImageopenName() {
    return m_tables.lid.open;
}

std::string StationScene::getTrashImagecloseName() {
    return m_tables.lid.closed;
}

bool StationScene::touchendcheckTrash(const Vec2& point, ImageView* image) {
    if (!playing()) return false;
    // An unset trashOpen adds no condition.
    if (m_tables.trashOpen && !m_tables.trashOpen()) return false;
    return BaseGameScene::touchendcheckTrash(point, image);
}

int StationScene::trashPenalty(int foodId) {
    return m_tables.penalty ? m_tables.penalty(foodId) : BaseGameScene::trashPenalty(foodId);
}

// A removal entry for the drag kind replaces the base behaviour; a kind with neither entry nor
// mapped machine changes nothing.
void StationScene::touchimgremove() {
    auto found = m_tables.removal.find(m_ndragtype);
    if (found != m_tables.removal.end()) {
        found->second(m_ndragindex);
        return;
    }
    if (mappedMachine(m_ndragtype)) BaseGameScene::touchimgremove();
}

void StationScene::touchimgfalling() {
    ImageView* image = m_pdragimg;
    if (!image) return;
    auto found = m_tables.giveBack.find(m_ndragtype);
    // A handler that returns false has declined, and the mapped machine gets its turn.
    if (found != m_tables.giveBack.end() && found->second(image, m_ndragindex)) return;
    if (mappedMachine(m_ndragtype)) {
        BaseGameScene::touchimgfalling();
        return;
    }
    // An endless source's picture is removed by the drop itself.
    if (removedWhenNotTaken(m_ndragtype)) return;
    // Nobody to fly back to: the picture must not stay on the screen.
    Log::error("Level", "%s: a food of drag kind %d has no machine to fly back to", getDescription().c_str(),
               m_ndragtype);
    image->removeFromParent();
}

bool StationScene::removedWhenNotTaken(int kind) const {
    return m_tables.goneWhenNotTaken.count(kind) > 0;
}

// Outside a guided step any food may be picked. Within one the current gate row decides, or
// unlistedPicks when there is no current row.
bool StationScene::touchbegin(int foodId) {
    if (!GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid)) return true;
    if (!m_tables.pickGate.current()) return m_tables.unlistedPicks;
    return m_tables.pickGate.pass(GuideGate::kAny, foodId);
}

// A current row decides even when the guide status is off. This check just compares the food,
// while touchToTrash goes through the gate's pass.
bool StationScene::touchmoveTrash(int foodId) {
    if (const GuideGateRow* row = m_tables.trashGate.current()) return row->food == foodId;
    return !GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid);
}

bool StationScene::touchToTrash(int foodId) {
    if (m_tables.trashGate.current()) return m_tables.trashGate.pass(GuideGate::kAny, foodId);
    return !GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid);
}
