/*
 * Supplies the picture side of a producer of food 1088: the inherited SelfRunningProducer runs the
 * slots, and the three overrides here find the slot nodes and swap what they show. showProduct and
 * showEmpty both go through place, which changes the node's child and the list entry together.
 */
#include "restaurants/seafood/CakesMachine.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const int kPudding = 1088;

ProducerRules makerRules() {
    ProducerRules rules;
    rules.layout = "Scene/SeaFood/CakesMachine/CakesMachine%d.csb";
    rules.foodId = kPudding;
    rules.placedSound = "voice/In_Plate";
    rules.pickSound = "voice/Pudding_PickUp";
    rules.quickKey = "Gt5_5_1";
    return rules;
}

}  // namespace

CakesMachine* CakesMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<CakesMachine>(
        [=](CakesMachine& maker) { return maker.init(shopId, chapterId, equipmentId); });
}

CakesMachine::CakesMachine() : SelfRunningProducer(makerRules()) {}

// Only the node list this class declares is released here; m_vmaterialimage is inherited and is
// not touched.
CakesMachine::~CakesMachine() {
    RetainedNodes::releaseAll(m_vmaterialnode);
}

bool CakesMachine::init(int shopId, int chapterId, int equipmentId) {
    m_npuddingid = kPudding;
    return initProducer(shopId, chapterId, equipmentId);
}

// place indexes both lists by slot, so slots have to be found in ascending order from 0. A missing
// anchor returns before either append, which keeps the lists in step.
bool CakesMachine::findSlot(Node* root, int slot) {
    Node* anchor = StationLayout::find<Node>(root, StationLayout::slotName("Material_Node%d", slot));
    if (!anchor) return false;
    RetainedNodes::append(m_vmaterialnode, anchor);
    ImageView* picture = FoodPicture::emptySlot();
    anchor->addChild(picture);
    RetainedNodes::append(m_vmaterialimage, picture);
    return true;
}

void CakesMachine::place(int slot, ImageView* picture) {
    Node* anchor = m_vmaterialnode[static_cast<size_t>(slot)];
    anchor->removeAllChildren();
    anchor->addChild(picture);
    RetainedNodes::replace(m_vmaterialimage, static_cast<size_t>(slot), picture);
}

void CakesMachine::showProduct(int slot) {
    ImageView* pudding = DataManager::shareDataManager()->generateimgbyid(m_nshopid, m_npuddingid);
    if (!pudding) {
        // The pudding is made all the same; the slot shows the empty picture, holding it.
        Log::error("Assets", "restaurant %d: no picture of food %d for its maker's slot %d", m_nshopid,
                   m_npuddingid, slot + 1);
        pudding = ImageView::create(FoodPicture::kEmpty);
    }
    // The tag goes on the fallback picture too, so a slot whose picture could not be made still
    // reads as holding 1088 and not as empty.
    pudding->setTag(m_npuddingid);
    pudding->setVisible(true);
    place(slot, pudding);
}

void CakesMachine::showEmpty(int slot) {
    place(slot, FoodPicture::emptySlot());
}
