/*
 * Sets up a machine that makes one food by itself and chooses the pictures for it. The rules reach
 * the SelfRunningMachine base at construction, and init lets the base set itself up before reading
 * the cake's level. The overridden hooks share m_vmaterialimage: findSlot appends a slot's
 * picture, and showProduct and showEmpty index the list by slot number. Slots must therefore be
 * found in order from 0.
 */
#include "restaurants/pasta/PaCakeMachine.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const int kCake = 1122;
const char* const kGuideKey = "Gt6_5_1";
// The picture table's ends: levels 0 to 2 of the maker and of the cake, slots 0 to 5.
constexpr int kLastLevel = 2;
constexpr int kLastSlot = 5;

ProducerRules makerRules() {
    ProducerRules rules;
    rules.layout = "Scene/Pasta/PaCakeMachine/PaCakeMachine%d.csb";
    rules.foodId = kCake;
    rules.pickSound = "voice/Takeup_Cake";
    rules.quickKey = kGuideKey;
    rules.noWaitShowsFull = true;
    return rules;
}

// Clamps to the nearer end: with last 2, a value of 3 gives 2 and -1 gives 0. The what text only
// words the warning, which is logged at each call with a bad value.
int withinTable(int value, int last, const char* what) {
    if (value >= 0 && value <= last) return value;
    Log::warn("Level", "cake maker: %s %d is outside its picture table, the last entry serves", what, value);
    return value < 0 ? 0 : last;
}

}  // namespace

PaCakeMachine* PaCakeMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<PaCakeMachine>(
        [=](PaCakeMachine& maker) { return maker.init(shopId, chapterId, equipmentId); });
}

PaCakeMachine::PaCakeMachine() : SelfRunningMachine(makerRules()) {}

bool PaCakeMachine::init(int shopId, int chapterId, int equipmentId) {
    m_nfoodid = kCake;
    if (!initProducer(shopId, chapterId, equipmentId)) return false;
    // Read only after the base has succeeded; until then m_nfoodlv is 0, so a cake drawn during
    // initProducer would use level 0.
    m_nfoodlv = FoodPicture::foodLevel(m_nshopid, m_nfoodid);
    return true;
}

std::string PaCakeMachine::cakePicture(int machineLevel, int foodLevel, int slot) {
    const int machine = withinTable(machineLevel, kLastLevel, "maker level");
    const int food = withinTable(foodLevel, kLastLevel, "cake level");
    const int place = withinTable(slot, kLastSlot, "slot");
    // Level 0 shows the odd pictures in every slot; the others alternate by slot, even slots first.
    const int odd = machine == 0 ? 1 : place % 2;
    // Maker level 1, cake level 2, slot 3 gives 58 + 4 + 1, so "pa63.png"; all three at 0 give
    // "pa59.png". Maker levels 1 and 2 share their pictures.
    return "AllRes/Picture/Gameshop/6/pa" + std::to_string(58 + 2 * food + odd) + ".png";
}

bool PaCakeMachine::findSlot(Node* root, int slot) {
    auto* picture = StationLayout::find<ImageView>(root, StationLayout::slotName("Material_Image%d", slot));
    if (!picture) return false;
    RetainedNodes::append(m_vmaterialimage, picture);
    // Must follow the append, since showEmpty looks the picture up in the list by slot.
    showEmpty(slot);
    return true;
}

void PaCakeMachine::showProduct(int slot) {
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(true);
    picture->setTag(m_nfoodid);
    picture->setUnifySizeEnabled(true);
    picture->loadTexture(cakePicture(m_nmateriallv, m_nfoodlv, slot));
}

void PaCakeMachine::showEmpty(int slot) {
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(false);
    picture->setTag(-1);
}
