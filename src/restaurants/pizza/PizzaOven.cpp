/*
 * Configures the generic pan as a pizza oven and adapts it to what the scene asks for. The rules
 * built at construction drive baking, burning, bars, sounds and tutorial steps; the methods mostly
 * translate calls and lists into the pan's own. The holders' tags and the food records are the
 * shared state: a tag of -1 marks a free slot, and a record keeps the foods a pizza was made of.
 */
#include "restaurants/pizza/PizzaOven.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/StationGuide.h"
#include "level/machines/StationLayout.h"

namespace {

// The tutorial step at which a baked pizza's burning also takes 1 s.
const char* const kQuickStage = "Gt9_1_4";

PanRules ovenRules() {
    PanRules rules;
    rules.layout = "Scene/Pizza/PizzaOven/PizzaOven.csb";
    rules.names.barPanel = "Loading_Panel";
    rules.names.bar = "LoadingBar%d";
    rules.smoothBars = true;
    rules.slots = 3;
    rules.foodKey = "materialid";
    rules.statusKey = "Materialstatus";
    rules.wholeTime = true;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    rules.firstStageBar = "AllRes/Picture/Material/%d/pizza20.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/pizza22.png";
    // Copies the value set two lines above, so it must stay below that assignment; the burnt stage
    // then shows pizza20.png like the first.
    rules.burntStageBar = rules.firstStageBar;
    rules.heatingLoop = "voice/Roast_Turkey";
    rules.cookedLoop.clear();
    rules.burntLoop.clear();
    rules.burntStopsLoop = true;
    rules.minusOneWaitAtStageChange = true;
    rules.statusFromOldStatus = true;
    rules.everyTickLook = false;
    rules.nextStage = PanRules::NextStage::Composed;
    rules.burntFood = PizzaOven::kBurntPizza;
    rules.listKey = "Materialvec";
    rules.missingWaitIsTime = true;
    rules.touchableFromCooked = true;
    rules.acceptedFoods = {PizzaOven::kRawPizza};
    rules.quickAddKeys = {"Gt9_1_3", "Gt9_1_10", "Gt9_8_3"};
    rules.quickStageKeys = {kQuickStage};
    // Each pair is the step stood at and the step posted. A pizza put in at Gt9_1_3 moves on to
    // Gt9_1_4, where the finished bake moves on to Gt9_1_5.
    rules.addSteps = {{"Gt9_1_3", "Gt9_1_4"}, {"Gt9_1_10", "Gt9_1_11"}, {"Gt9_8_3", "Gt9_8_4"}};
    rules.cookedSteps = {{kQuickStage, "Gt9_1_5"}, {"Gt9_1_11", "Gt9_1_12"}, {"Gt9_8_4", "Gt9_8_5"}};
    rules.burntSteps = {{"Gt9_1_6", "Gt9_1_7"}};
    return rules;
}

HolderSlotNames ovenLook() {
    HolderSlotNames names;
    names.doors.machine.clear();
    names.doors.panel = "Door_Panel";
    names.doors.closed = "Door_Image%d";
    names.doors.open = "DoorOpen_Image%d";
    return names;
}

}  // namespace

PizzaOven* PizzaOven::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PizzaOven>(
        [=](PizzaOven& oven) { return oven.init(shopId, chapterId, equipmentId); });
}

PizzaOven::PizzaOven() : MaterialPan(ovenRules(), HolderSlotLook(ovenLook())) {}

bool PizzaOven::init(int shopId, int chapterId, int equipmentId) {
    if (!initPan(shopId, chapterId, equipmentId)) return false;
    // Looked up only once the pan is built. A layout without this panel fails the init, so an oven
    // that was set up has a collision box for drops.
    m_pcollision = StationLayout::find<engine::Node>(this, "Collision_Panel");
    return m_pcollision != nullptr;
}

bool PizzaOven::addMaterial(int shopId, int foodId, const engine::VariantList& foods) {
    return addFood(shopId, foodId, &foods);
}

engine::VariantList PizzaOven::getMaterialVec(int item) const {
    const engine::VariantList& records = getMeatData();
    if (item < 0 || static_cast<size_t>(item) >= records.size()) return {};
    // The key must match listKey in the rules, under which the pan files the foods.
    return records[static_cast<size_t>(item)].asMap().at("Materialvec").asList();
}

void PizzaOven::touchMaterial(int index) {
    dragfromFrypan(index);
}

void PizzaOven::fallingToMachine(engine::ImageView* image, int index) {
    if (image) fallingToFrypan(image, index);
}

const std::vector<engine::Node*>* PizzaOven::getOperateMaterialVec() {
    const std::vector<engine::Node*>& holders = getOperateImgVec();
    // The member is refilled at each call, so the returned pointer lives as long as the oven, but
    // its contents change with the next call.
    m_vfoodnode.assign(holders.begin(), holders.end());
    return &m_vfoodnode;
}

const std::vector<engine::Node*>* PizzaOven::getCollisionVec() {
    const std::vector<engine::Panel*>& panels = getOperColVec();
    // A vector of Panel pointers cannot be handed out as one of Node pointers, so each is
    // converted into a list of the oven's own.
    m_vcollisionnode.assign(panels.begin(), panels.end());
    return &m_vcollisionnode;
}

int PizzaOven::getMachineFreeindex() const {
    // With tags 4703, -1, -1 the answer is 1.
    for (int slot = 0; slot < static_cast<int>(m_vcollisionpanel.size()); ++slot)
        if (m_look.food(slot)->getTag() == -1) return slot;
    return -1;
}

float PizzaOven::getGuideTime(float seconds) const {
    // At Gt9_1_4 a wait of 8 s gives 1, while a wait of 0 gives -1 even there.
    return seconds != 0.0f && StationGuide::standsAtAny({kQuickStage}) ? 1.0f : -1.0f;
}

void PizzaOven::openFreeOven() {
    const int slot = getMachineFreeindex();
    // When no holder is free the slot is -1 and no door moves.
    if (slot >= 0 && m_look.hasDoor(slot)) m_look.doors().open(slot);
}

void PizzaOven::closeFreeOven() {
    const int slot = getMachineFreeindex();
    if (slot >= 0 && m_look.hasDoor(slot)) m_look.doors().close(slot);
}
