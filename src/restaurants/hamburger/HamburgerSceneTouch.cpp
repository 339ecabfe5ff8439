/*
 * Decides what a new touch takes: an ingredient, tapped to its station or dragged, or an item
 * lying on a station. onTouchBegan clears the old drag state and asks the handlers in a fixed
 * order until one returns true. The station handlers find the item with itemUnder or a loop of
 * their own and pass it to pickUp, which builds the picture and records picture, source type and
 * index for the drop code. True means only that the touch is used up; m_pdragimg tells whether a
 * drag has begun.
 */
#include <functional>
#include <initializer_list>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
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

// "ct" of a food record: what a touch on it does.
constexpr int kNotTouchable = 0;
constexpr int kTap = 1;
constexpr int kDrag = 2;

constexpr int type(DragMaterialType kind) {
    return static_cast<int>(kind);
}

bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

// One matching key is enough; the callers use it to close a station during certain tutorial steps.
bool guideStandsAtAny(std::initializer_list<const char*> keys) {
    const GlobalData* store = GlobalData::shareGlobalData();
    for (const char* key : keys)
        if (store->isGuideEvent(key)) return true;
    return false;
}

// The first item whose hit area holds the point (the item's own visibility does not count), and that
// accepted takes; -1 when none.
template <class Item, class Area>
int itemUnder(const Vec2& point, const std::vector<Item*>& items, const std::vector<Area*>& areas,
              const std::function<bool(const Node*)>& accepted = nullptr) {
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without a matching area cannot be hit: with three items and two areas, item 2 is
        // passed over.
        const Node* area = i < areas.size() ? areas[i] : nullptr;
        if (!items[i] || !contains(area, point)) continue;
        // A refused item does not end the search, so a later one whose area also holds the point
        // can still be taken.
        if (accepted && !accepted(items[i])) continue;
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool HamburgerScene::onTouchBegan(Touch* touch, Event* /*event*/) {
    // One drag at a time.
    if (m_pdragimg) return false;
    // Cleared before the handlers run, so a touch that starts no drag leaves no source behind from
    // the last one.
    m_ndragtype = -1;
    m_ndragindex = -1;
    m_touchoffset = Vec2::ZERO;
    const Vec2 point = touch->getLocation();
    // The order settles overlaps: where a raw-stock panel and a plate share the point, the raw
    // stock is asked first and the plate only if it returns false.
    return touchOriginMaterial(point) || touchSlaver(point) || touchKeepHot(point) || touchFryPan(point) ||
           touchFryGrillPot(point) || touchColaMachine(point);
}

bool HamburgerScene::touchOriginMaterial(const Vec2& point) {
    if (!playing()) return false;
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->isGuideEvent("guideevent9")) return false;
    int position = -1;
    // Stops at the first hit. The area tested is that of the panel, while the image's visibility
    // tells whether setUpRawStock opened this ingredient.
    for (int k = 0; k < kRawStockCount && position < 0; ++k) {
        const ImageView* image = m_vmaterialimg[k];
        if (image && image->isVisible() && contains(m_vmaterialpanel[k], point)) position = k;
    }
    if (position < 0) return false;

    int foodId = m_vmaterialimg[position]->getTag();
    // touchbegin may post the next tutorial step, so it is asked once, and only after an
    // ingredient was really hit. A refusal still returns true, which keeps the touch from reaching
    // a station.
    if (store->GetGuideStatus(m_nshopid, m_nchapterid) && !touchbegin(foodId)) return true;
    DataManager* data = DataManager::shareDataManager();
    const VariantMap* food = data->getFoodData(m_nshopid, foodId);
    if (!food) {
        Log::error("Level", "raw food %d of shop %d has no record", foodId, m_nshopid);
        return true;
    }
    // -1 stands for a missing field in both values.
    const int next = food->contains("upid") ? food->at("upid").asInt() : -1;
    const int station = food->contains("did") ? food->at("did").asInt() : -1;
    if (!food->contains("ct")) return true;
    const int kind = food->at("ct").asInt();
    // Unlike the neighbouring exits this returns false, so the stations are still asked about the
    // touch.
    if (kind == kNotTouchable) return false;
    if (kind == kTap) {
        // With "wt" the next stage goes to the station in this food's own record; without it, to
        // the one in the next stage's record. A record with "wt", "did" 2004 and "upid" 1001 calls
        // MachineAddMaterial(2004, 1001), which reaches the pan.
        if (food->contains("wt")) {
            MachineAddMaterial(station, next);
            return true;
        }
        // The next stage goes to its own station; without one nothing takes it.
        const VariantMap* nextFood = data->getFoodData(m_nshopid, next);
        if (!nextFood || !nextFood->contains("did")) {
            Log::error("Level", "raw food %d of shop %d: its next stage %d has %s; the tap is ignored",
                       foodId, m_nshopid, next, nextFood ? "no \"did\"" : "no record");
            return true;
        }
        MachineAddMaterial(nextFood->at("did").asInt(), next);
        return true;
    }
    if (kind != kDrag) return true;

    ImageView* image = dragPicture(foodId, "raw food", "be dragged");
    // Without a picture the touch is used up, but no drag state is set, so the next touch is free
    // to start.
    if (!image) return true;
    m_ndragtype = type(DragMaterialType::RawStock);
    image->setTag(foodId);
    CommonMethod::PlayfoodPickAction(image, getfoodpickscale(m_nshopid, foodId), nullptr);
    m_pdragpanel->addChild(image);
    // The picture is centred on the finger's point rather than an item's, so m_touchoffset keeps
    // the zero from onTouchBegan. m_ndragindex likewise stays -1, as raw stock has no slot to
    // return to.
    image->setPosition(m_pdragpanel->convertToNodeSpace(point));
    m_pdragimg = image;
    return true;
}

// Shared last step of the station handlers. The picture is built first, so that if this fails the
// station is never told and its item stays in place.
bool HamburgerScene::pickUp(const Vec2& point, Node* item, int index, int dragType,
                            const std::function<void()>& told) {
    const int foodId = item->getTag();
    ImageView* image = dragPicture(foodId, "food", "be picked up");
    if (!image) return true;
    // Read before the station parks its item off screen.
    const Vec2 at = CommonMethod::getWorldPoint(item);
    // Keeps the distance between finger and item: a touch at (510, 330) on an item at (500, 300)
    // gives (10, 30).
    m_touchoffset = point - at;
    told();
    image->setAnchorPoint(Vec2(0.5f, 0.0f));
    image->setTag(foodId);
    CommonMethod::PlayfoodPickAction(image, getfoodpickscale(m_nshopid, foodId), item);
    m_pdragpanel->addChild(image);
    image->setPosition(m_pdragpanel->convertToNodeSpace(at));
    m_pdragimg = image;
    m_ndragindex = index;
    m_ndragtype = dragType;
    return true;
}

bool HamburgerScene::touchSlaver(const Vec2& point) {
    if (!playing() || !m_pslaver) return false;
    // Returning false leaves the touch to the handlers after this one, so only the plates are
    // closed at these steps.
    if (guideStandsAtAny({"Gt1_1_8", "Gt1_1_12", "Gt1_9_2"})) return false;
    const auto& items = m_pslaver->getOperateImgVec();
    const int i = itemUnder(point, items, m_pslaver->getCollisionPanelVec());
    if (i < 0) return false;
    // The lambda may hold i by reference because pickUp calls it before returning and does not
    // keep it.
    return pickUp(point, items[i], i, type(DragMaterialType::Slaver), [&] { m_pslaver->touchHamburger(i); });
}

bool HamburgerScene::touchKeepHot(const Vec2& point) {
    if (!playing() || !m_pkeephot) return false;
    const auto& items = m_pkeephot->getOperateImgVec();
    // These areas belong to the items; the drop check uses the tray's other list, getCollisionVec.
    const int i = itemUnder(point, items, m_pkeephot->getOperCollisionVec());
    if (i < 0) return false;
    return pickUp(point, items[i], i, type(DragMaterialType::KeepHot), [&] { m_pkeephot->touchMaterial(i); });
}

bool HamburgerScene::touchFryPan(const Vec2& point) {
    if (!playing() || !m_pfryingpan) return false;
    const auto& items = m_pfryingpan->getOperateImgVec();
    // Only a stage that can be dragged (a cooked or burnt patty) leaves the pan.
    const int i = itemUnder(point, items, m_pfryingpan->getOperColVec(), [this](const Node* item) {
        // The item's tag is the food id of its present stage, so the record looked up changes as
        // the patty cooks.
        const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, item->getTag());
        if (!food) {
            Log::error("Level", "pan food %d of shop %d has no record", item->getTag(), m_nshopid);
            return false;
        }
        return ConfigValue::require(*food, "ct", "food").asInt() == kDrag;
    });
    if (i < 0) return false;
    return pickUp(point, items[i], i, type(DragMaterialType::FryingPan),
                  [&] { m_pfryingpan->dragfromFrypan(i); });
}

bool HamburgerScene::touchFryGrillPot(const Vec2& point) {
    if (!playing() || !m_pfrygrillpot) return false;
    // Chips are asked before chicken. Each kind has its own list and its own index, so the drag
    // type must say which of the two the index belongs to.
    const auto& chips = m_pfrygrillpot->getOperateChipImgVec();
    const int chip = itemUnder(point, chips, m_pfrygrillpot->getOperColChipVec());
    if (chip >= 0) {
        return pickUp(point, chips[chip], chip, type(DragMaterialType::FryGrillPotChip),
                      [&] { m_pfrygrillpot->touchChipMaterial(chip); });
    }
    const auto& chicken = m_pfrygrillpot->getOperateChickenImgVec();
    const int piece = itemUnder(point, chicken, m_pfrygrillpot->getOperColChickenVec());
    if (piece < 0) return false;
    return pickUp(point, chicken[piece], piece, type(DragMaterialType::FryGrillPotChicken),
                  [&] { m_pfrygrillpot->touchChickenMaterial(piece); });
}

bool HamburgerScene::touchColaMachine(const Vec2& point) {
    if (!playing()) return false;
    if (guideStandsAtAny({"Gt1_1_8"})) return false;
    for (size_t i = 0; i < m_vcolamachine.size(); ++i) {
        ColaMachine* pourer = m_vcolamachine[i];
        SkeletonAnimation* cup = pourer->getOperateCola();
        // A pourer with no cup to give is passed over, and the search goes on to the next.
        if (!cup || !contains(pourer->getCollisionPanel(), point)) continue;
        // The index recorded is the position in m_vcolamachine, which touchimgremove and
        // touchimgfalling use to find this pourer again.
        return pickUp(point, cup, static_cast<int>(i), type(DragMaterialType::ColaMachine),
                      [pourer] { pourer->touchMaterial(); });
    }
    return false;
}
