/*
 * Carries a food from a station to whatever takes it. A touch is offered to the stations in turn;
 * the one that starts a drag stores the picture, the item's index and the station's drag type in
 * the scene. Moves reposition that picture and work the trash lid, and a drop asks the Christmas
 * visitor, the customers, the caller's targets and the trash until one accepts. A taker removes
 * the food from its source through the stored type and index, so those must stay set until the
 * drag is ended. Ending it gives an untaken food back to its station and clears the picture and
 * the type.
 */
#include <cmath>
#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChristmasMan.h"
#include "level/BaseGameScene.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// "ct" of a food record: what a touch on it does.
constexpr int kNotTouchable = 0;
constexpr int kTap = 1;
constexpr int kDrag = 2;

constexpr int kTrashPromptZ = 2;

// The raw sources of shops 1 to 3: their food is not given back, it just goes.
constexpr int kRawSource = static_cast<int>(DragMaterialType::RawStock);

template <class T>
std::vector<Node*> asNodes(const std::vector<T*>& items) {
    return std::vector<Node*>(items.begin(), items.end());
}

// A missing zone contains no point, so callers need no null check of their own.
bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

bool BaseGameScene::inPlay() const {
    return m_ngamestate == kGameStatePlaying || m_ngamestate == kGameStateChristmasMan;
}

// The first list the machine has wins, even when it is empty. The result is a copy of the
// pointers, so the machine's own list may change while the copy is walked.
std::vector<Node*> BaseGameScene::machineItems(BaseMachine* machine) {
    if (!machine) return {};
    if (const auto* nodes = machine->getOperateMaterialVec()) return *nodes;
    if (const auto* images = machine->getOperateMaterialImgVec()) return asNodes(*images);
    if (const auto* skeletons = machine->getOperateAnivec()) return asNodes(*skeletons);
    return {};
}

// With a list of boxes, item i is hit through box i, and an item beyond the list cannot be hit.
// Without a list, all items share the machine's single box.
Node* BaseGameScene::machineBox(BaseMachine* machine, size_t item) {
    if (!machine) return nullptr;
    if (const std::vector<Node*>* boxes = machine->getCollisionVec())
        return item < boxes->size() ? (*boxes)[item] : nullptr;
    return machine->getCollision();
}

// Used ends the search for a station, PassedOn lets the next station try the same touch, and Drag
// tells the caller to build the picture. A kind other than the three known ones counts as Used.
BaseGameScene::FoodTouch BaseGameScene::answerFoodTouch(int foodId, bool gated, bool nextStage,
                                                        const std::function<void()>& atTap) {
    // The touchbegin hook is asked only for gated touches while the guide status of this shop and
    // chapter is set. A refusal still uses up the touch.
    if (gated && GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid) &&
        !touchbegin(foodId))
        return FoodTouch::Used;
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, foodId);
    if (!food) {
        Log::error("Level", "touched food %d of shop %d has no record", foodId, m_nshopid);
        return FoodTouch::Used;
    }
    if (!food->contains("ct")) return FoodTouch::Used;
    const int kind = food->at("ct").asInt();
    if (kind == kNotTouchable) return FoodTouch::PassedOn;
    if (kind == kTap) {
        if (atTap) atTap();
        if (food->contains("wt")) {
            int tapped = foodId;
            getEventDispatcher()->dispatchCustomEvent("Event_AddFood", &tapped);
        } else {
            // The event carries the address of this local, which is valid only during the
            // dispatch. The scene's own listener looks up "upid" itself: for food 5 with "upid" 6,
            // sending 5 makes it route food 6. With nextStage the "upid" value is sent instead, or
            // -1 when the record has none.
            int number = !nextStage ? foodId : food->contains("upid") ? food->at("upid").asInt() : -1;
            getEventDispatcher()->dispatchCustomEvent("Event_FinishFoodJump", &number);
        }
        return FoodTouch::Used;
    }
    return kind == kDrag ? FoodTouch::Drag : FoodTouch::Used;
}

// True means the touch is used up, not that a drag began: a tap or a missing picture also returns
// true. Only m_pdragimg tells whether something is being dragged.
bool BaseGameScene::touchMachineBegin(const Vec2& point, BaseMachine* machine, DragMaterialType type,
                                      bool keepOffset, const Vec2& anchor) {
    if (!inPlay() || !machine) return false;
    const std::vector<Node*> items = machineItems(machine);
    int picked = -1;
    // The lowest matching index wins, so with one shared box the first visible item whose tag is
    // not -1 is picked, wherever in the box the finger lands.
    for (size_t i = 0; i < items.size() && picked < 0; ++i) {
        Node* item = items[i];
        if (!item || !item->isVisible() || item->getTag() == -1) continue;
        if (contains(machineBox(machine, i), point)) picked = static_cast<int>(i);
    }
    if (picked < 0) return false;
    Node* item = items[picked];
    const int foodId = item->getTag();
    const FoodTouch answer = answerFoodTouch(foodId, true);
    if (answer != FoodTouch::Drag) return answer == FoodTouch::Used;

    ImageView* image = dragPicture(foodId, "food", "be dragged");
    if (!image) return true;
    // The machine is told only once the picture exists, so a failed picture leaves the station
    // untouched.
    machine->touchMaterial(picked);
    image->setAnchorPoint(anchor);
    image->setTag(foodId);
    m_pdragpanel->addChild(image);
    const float scale = getfoodpickscale(m_nshopid, foodId);
    // Keeping the offset stops the picture from jumping to the finger. A touch at (110, 205) on an
    // item at (100, 200) stores (10, 5), which each later move subtracts again. Otherwise the
    // offset stays at the zero set by offerTouch.
    if (keepOffset) {
        const Vec2 at = CommonMethod::getWorldPoint(item);
        m_touchoffset = point - at;
        image->setPosition(m_pdragpanel->convertToNodeSpace(at) + m_picklift);
        CommonMethod::PlayfoodPickAction(image, scale, item);
    } else {
        image->setPosition(m_pdragpanel->convertToNodeSpace(point) + m_picklift);
        CommonMethod::PlayfoodPickAction(image, scale, nullptr);
    }
    m_pdragimg = image;
    m_ndragindex = picked;
    m_ndragtype = static_cast<int>(type);
    return true;
}

// The panel is checked first, so no picture is made when there is nothing to hold it. Null means
// the reason has been logged.
ImageView* BaseGameScene::dragPicture(int foodId, const char* what, const char* action) {
    ImageView* image =
        m_pdragpanel ? DataManager::shareDataManager()->generateimgbyid(m_nshopid, foodId) : nullptr;
    if (!image)
        Log::error("Level", "%s %d of shop %d cannot %s: %s", what, foodId, m_nshopid, action,
                   m_pdragpanel ? "no picture" : "the layout has no Drag_Panel");
    return image;
}

float BaseGameScene::getfoodpickscale(int shopId, int foodId) {
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!food || !food->contains("scale")) return 1.0f;
    const VariantMap& scale = food->at("scale").asMap();
    return scale.contains("pick") ? scale.at("pick").asFloat() : 1.0f;
}

std::string BaseGameScene::getTrashImageopenName() {
    return "";
}

std::string BaseGameScene::getTrashImagecloseName() {
    return "";
}

void BaseGameScene::showTrashLid(bool open) {
    const std::string name = open ? getTrashImageopenName() : getTrashImagecloseName();
    if (m_ptrashimg)
        m_ptrashimg->loadTexture("AllRes/Picture/Gameshop/" + std::to_string(m_nshopid) + "/" + name);
}

bool BaseGameScene::touchmovecheckTrash(const Vec2& point, ImageView* image) {
    // The lid opens only when the touchmoveTrash hook allows this food and the finger is over the
    // trash; otherwise it is shown closed.
    const bool open = image && touchmoveTrash(image->getTag()) && contains(m_ptrashpanel, point);
    showTrashLid(open);
    return open;
}

bool BaseGameScene::touchendcheckTrash(const Vec2& point, ImageView* image) {
    if (!inPlay() || !image) return false;
    showTrashLid(false);
    if (!contains(m_ptrashpanel, point)) return false;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Trash", false);
    const Node* lid = m_ptrashimg ? static_cast<const Node*>(m_ptrashimg) : m_ptrashpanel;
    const Vec2 promptAt = CommonMethod::getWorldPoint(lid);
    const int foodId = image->getTag();
    if (!touchToTrash(foodId)) return false;
    takeTrashPenalty(foodId, promptAt, kTrashPromptZ);
    touchimgremove();
    return true;
}

// Half the material cost, rounded down: a cost of 15 gives 7, and a cost of 1 gives 0.
int BaseGameScene::trashPenalty(int foodId) {
    const double cost = DataManager::shareDataManager()->getMaterialCost(m_nshopid, foodId);
    return truncateToWhole<int>(std::floor(cost * 0.5));
}

// Returns the full penalty, which is also the number shown, even when bills and tips together
// could not cover it.
int BaseGameScene::takeTrashPenalty(int foodId, const Vec2& promptAt, int z) {
    const int penalty = trashPenalty(foodId);
    // What the bills cannot pay comes out of the tips; neither goes below 0 nor past the int range.
    m_npaynum = subtractSaturated(m_npaynum, penalty);
    // The bills are now zero or hold the shortfall as a negative number. With bills 5, tips 10 and
    // penalty 8, the bills become -3, the tips 7, and the bills are set back to 0. With tips of
    // only 2 the sum is -1, so the tips end at 0.
    if (m_npaynum < 1) {
        m_ntipnum = addSaturated(m_ntipnum, m_npaynum);
        m_npaynum = 0;
        if (m_ntipnum < 1) m_ntipnum = 0;
    }
    CommonMethod::ShowWaveNumPrompt(std::to_string(-penalty), m_poperationpanel, promptAt, z);
    return penalty;
}

bool BaseGameScene::touchendcheckChristmasMan(const Vec2& point, ImageView* /*image*/) {
    if (m_ngamestate != kGameStateChristmasMan || !m_pchristmasman || !m_pdragimg) return false;
    if (!m_pchristmasman->getRoleWorldRect().containsPoint(point)) return false;
    if (!m_pchristmasman->receiveFood(m_pdragimg->getTag())) return false;
    touchimgremove();
    return true;
}

// A refusal and a miss both give false, so a drop that a customer refused still goes on to the
// other targets and the trash.
bool BaseGameScene::touchendcheckCustomer(const Vec2& point, ImageView* /*image*/) {
    if (!inPlay() || !m_pdragimg) return false;
    return serveCustomerAt(point, m_pdragimg) == CustomerAnswer::Taken;
}

// Taking the food also removes it from the station of the current drag, so the image must be the
// one being dragged.
BaseGameScene::CustomerAnswer BaseGameScene::serveCustomerAt(const Vec2& point, ImageView* image) {
    if (!image) return CustomerAnswer::None;
    for (Customer* customer : m_vcustomer) {
        if (!customer->getcustomerWorldRect().containsPoint(point)) continue;
        // The first customer under the point decides, even when it refuses.
        if (!customer->receiveFood(image->getTag())) return CustomerAnswer::Refused;
        ++m_nservedfood;
        touchimgremove();
        return CustomerAnswer::Taken;
    }
    return CustomerAnswer::None;
}

// The key is the drag type as decimal text, the same form registerMachine writes. Using find keeps
// a failed lookup from adding a null entry, which pauseMachine and resumeMachine would
// dereference.
BaseMachine* BaseGameScene::dragSource(const char* step) const {
    auto found = m_mapmachine.find(std::to_string(m_ndragtype));
    if (found != m_mapmachine.end()) return found->second;
    Log::error("Level", "%s: no station of drag type %d in the machine map", step, m_ndragtype);
    return nullptr;
}

// Must run before endDrag, which sets the drag type to -1 and so loses the way to the source.
void BaseGameScene::touchimgremove() {
    if (BaseMachine* source = dragSource("a used food")) source->removeMaterial(m_ndragindex);
}

void BaseGameScene::touchimgfalling() {
    if (BaseMachine* source = dragSource("a food flying back")) {
        source->fallingToMachine(m_pdragimg, m_ndragindex);
        return;
    }
    // Nobody to fly back to: the picture must not stay on the screen.
    if (m_pdragimg) m_pdragimg->removeFromParent();
}

bool BaseGameScene::touchbegin(int /*foodId*/) {
    return true;
}

bool BaseGameScene::touchmoveTrash(int /*foodId*/) {
    return true;
}

bool BaseGameScene::touchToTrash(int /*foodId*/) {
    return true;
}

// Breaks off a drag without offering the food to anyone; it goes back to its station.
void BaseGameScene::putdownFood() {
    if (!m_pdragimg) return;
    m_pdragimg->stopAllActions();
    m_pdragimg->setOpacity(255);
    endDrag(false);
}

void BaseGameScene::endDrag(bool taken) {
    ImageView* image = m_pdragimg;
    if (image) {
        // The source may remove the picture while it takes it back; it must outlive this call.
        image->retain();
        if (taken) {
            image->removeFromParent();
        } else {
            // This needs both m_pdragimg and m_ndragtype, which is why they are cleared only at
            // the end.
            touchimgfalling();
            if (removedWhenNotTaken(m_ndragtype)) image->removeFromParent();
        }
        image->release();
    }
    m_pdragimg = nullptr;
    m_ndragtype = -1;
}

bool BaseGameScene::removedWhenNotTaken(int kind) const {
    return kind == kRawSource;
}

void BaseGameScene::pauseMachine() {
    for (auto& entry : m_mapmachine) entry.second->pauseMachine();
}

void BaseGameScene::resumeMachine() {
    for (auto& entry : m_mapmachine) entry.second->resumeMachine();
}

void BaseGameScene::registerMachine(DragMaterialType type, BaseMachine* machine) {
    if (!machine) {
        Log::error("Level", "no station to register for drag type %d", static_cast<int>(type));
        return;
    }
    // Retaining before releasing the old entry keeps a machine alive when it is registered again
    // under the same type. The map holds one reference for each entry.
    machine->retain();
    BaseMachine*& entry = m_mapmachine[std::to_string(static_cast<int>(type))];
    if (entry) entry->release();
    entry = machine;
}

// The returned function keeps a plain pointer and does not retain the machine, so the machine must
// outlive it. A null machine is harmless: the touch is simply not used.
BaseGameScene::StationTouch BaseGameScene::machineTouch(BaseMachine* machine, DragMaterialType type,
                                                        bool keepOffset, const Vec2& anchor) {
    return [this, machine, type, keepOffset, anchor](const Vec2& point) {
        return touchMachineBegin(point, machine, type, keepOffset, anchor);
    };
}

// The order of the list is the priority: the first station that uses the touch hides it from those
// after it.
bool BaseGameScene::offerTouch(const Vec2& point, const std::vector<StationTouch>& stations) {
    // One drag at a time.
    if (m_pdragimg) return false;
    // Cleared before the stations are asked, because a station that does not keep the offset never
    // writes it and would otherwise inherit the last drag's.
    m_ndragtype = -1;
    m_ndragindex = -1;
    m_touchoffset = Vec2::ZERO;
    for (const StationTouch& station : stations)
        if (station(point)) return true;
    return false;
}

void BaseGameScene::moveDraggedFood(const Vec2& point, bool lift) {
    if (!m_pdragimg) return;
    const Node* parent = m_pdragimg->getParent();
    // The finger comes in world coordinates, while a node's position counts in its parent's space.
    const Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
    m_pdragimg->setPosition(local - m_touchoffset + (lift ? m_picklift : Vec2::ZERO));
    touchmovecheckTrash(point, m_pdragimg);
}

// At most one taker gets the food, since each is asked only if all before it declined. With
// visitorFirst false the Christmas visitor is not asked here at all.
bool BaseGameScene::dropDraggedFood(const Vec2& point, const std::vector<DropTarget>& targets,
                                    bool visitorFirst) {
    ImageView* image = m_pdragimg;
    if (!image) return false;
    // A pick-up action still running would go on changing the picture after the drop.
    image->stopAllActions();
    image->setOpacity(255);
    bool taken = visitorFirst && touchendcheckChristmasMan(point, image);
    taken = taken || touchendcheckCustomer(point, image);
    for (size_t i = 0; !taken && i < targets.size(); ++i) taken = targets[i](point, image);
    taken = taken || touchendcheckTrash(point, image);
    // Comes last because the takers still need the drag's type and index to empty the source.
    endDrag(taken);
    return taken;
}

bool BaseGameScene::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return true;
}

void BaseGameScene::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}

// This default drop knows only the Christmas visitor. If he does not take the food, the drag stays
// open and the picture remains set.
void BaseGameScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (m_pdragimg && touchendcheckChristmasMan(touch->getLocation(), m_pdragimg)) endDrag(true);
}

void BaseGameScene::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
