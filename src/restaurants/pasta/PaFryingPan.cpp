/*
 * Configures a six-slot cooking pot on the MaterialPan base, one table holding the cooking rules
 * and the other the look of the noodles. The base does the cooking; the methods here mostly adapt
 * its calls and lists to the machine interface. Two helpers answer questions of their own: which
 * pot is empty, and how long a stage lasts at a tutorial step.
 */
#include "restaurants/pasta/PaFryingPan.h"

#include "engine/base/Ref.h"
#include "engine/ui/Panel.h"
#include "level/machines/StationGuide.h"

namespace {

// The tutorial step at which every stage of a noodle, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt6_1_3";

PanRules noodlePotRules() {
    PanRules rules;
    rules.layout = "Scene/Pasta/PaFryingPan/PaFryingPan.csb";
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/pa131.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/pa130.png";
    // Copies the value, so firstStageBar has to be set before this line.
    rules.burntStageBar = rules.firstStageBar;
    rules.smoothBars = true;
    rules.slots = 6;
    rules.foodKey = "materialid";
    rules.statusKey = "Materialstatus";
    rules.timeEquipment = PaFryingPan::kHeater;
    rules.ownTime = false;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    rules.heatingLoop = "voice/boil_seafood";
    rules.cookedLoop = "voice/cooked_seafood";
    rules.burntLoop.clear();
    rules.quickAddKeys = {kQuickStages, "Gt6_1_10", "Gt6_14_3"};
    // Of the three quick-add steps above, only this one also shortens the later stages.
    rules.quickStageKeys = {kQuickStages};
    // Each pair holds the step stood at and the one that follows. All three quick-add steps have a
    // pair here, so a change to one list should be checked against the other.
    rules.cookedSteps = {{kQuickStages, "Gt6_1_4"}, {"Gt6_1_10", "Gt6_1_11"}, {"Gt6_14_3", "Gt6_14_4"}};
    rules.burntSteps = {{"Gt6_1_5", "Gt6_1_6"}};
    rules.minusOneWaitAtStageChange = true;
    rules.statusFromOldStatus = true;
    rules.endTickAfterHandOn = false;
    rules.everyTickLook = false;
    return rules;
}

PotLook noodlePotLook() {
    PotLook look;
    look.foodPanel = "Material_Panel";
    look.foodNode = "Material_Node%d";
    look.kinds = {{"PaFrypan/mianguo_1.json", "PaFrypan/mianguo_1.atlas"},
                  {"PaFrypan/mianguo_2.json", "PaFrypan/mianguo_2.atlas"},
                  {"PaFrypan/mianguo_3.json", "PaFrypan/mianguo_3.atlas"}};
    // Two foods for three kinds: the foods not listed share the remaining one.
    look.kindFoods = {1139, 1143};
    look.cachedSlots = 3;
    look.coverImage = "Cover_Image%d";
    // One scale per pot, so the count has to keep up with rules.slots: pots 0 and 1 at 1.0, 2 and
    // 3 at 0.9, 4 and 5 at 0.81.
    look.scales = {1.0f, 1.0f, 0.9f, 0.9f, 0.81f, 0.81f};
    look.inPot = {"miansheng1", "mianshu1", "mianhu1"};
    look.lifted = {"miansheng2", "mianshu2", "mianhu2"};
    look.panPictures = {"AllRes/Picture/Material/6/pa97.png", "AllRes/Picture/Material/6/pa98.png",
                        "AllRes/Picture/Material/6/pa99.png"};
    return look;
}

}  // namespace

PaFryingPan* PaFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PaFryingPan>(
        [=](PaFryingPan& pot) { return pot.init(shopId, chapterId, equipmentId); });
}

PaFryingPan::PaFryingPan() : MaterialPan(noodlePotRules(), SkeletonPotLook(noodlePotLook())) {}

bool PaFryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}

void PaFryingPan::touchMaterial(int index) {
    dragfromFrypan(index);
}

void PaFryingPan::fallingToMachine(engine::ImageView* image, int index) {
    if (image) fallingToFrypan(image, index);
}

const std::vector<engine::SkeletonAnimation*>* PaFryingPan::getOperateAnivec() {
    return &getOperateImgVec();
}

const std::vector<engine::Node*>* PaFryingPan::getCollisionVec() {
    const std::vector<engine::Panel*>& panels = getOperColVec();
    // A vector of Panel pointers cannot be returned as a vector of Node pointers, so the list is
    // copied into a member. The caller gets the same address each time, and the next call
    // overwrites what it points to.
    m_vcollisionnode.assign(panels.begin(), panels.end());
    return &m_vcollisionnode;
}

int PaFryingPan::getMachineFreeindex() const {
    // With pots 0 and 1 filled the answer is 2, even when the pot's level has not opened that one.
    for (int slot = 0; slot < static_cast<int>(m_vcollisionpanel.size()); ++slot)
        if (!m_look.food(slot)) return slot;
    return -1;
}

float PaFryingPan::getGuideTime(float seconds) const {
    // A wait of 12 gives 1 at the tutorial step and -1 elsewhere; a wait of 0 gives -1 everywhere.
    return seconds != 0.0f && StationGuide::standsAtAny({kQuickStages}) ? 1.0f : -1.0f;
}
