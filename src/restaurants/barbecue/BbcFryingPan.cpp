/*
 * Describes the grill pan to PicturePan as data, one PanRules for behaviour and one TableLook for
 * pictures and node names. The public grill builders hold what another pan can share; panRules and
 * panLook start from them and add this pan's tutorial steps and picture numbers. The builders are
 * static or free functions because the constructor runs them for the base's arguments, before the
 * base itself exists.
 */
#include "restaurants/barbecue/BbcFryingPan.h"

#include "engine/base/Ref.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt11_1_3";

std::string bbc(int n) {
    return "bbc" + std::to_string(n) + ".png";
}

PanRules panRules() {
    PanRules rules = BbcFryingPan::grillRules("Scene/BbcScene/BbcFryingPan/BbcFryingPan.csb");
    rules.quickAddKeys = {kQuickStages, "Gt11_1_10"};
    rules.quickStageKeys = {kQuickStages};
    // Each pair is a step and the one that follows it once the food is cooked; the first steps are
    // the same two that quicken adding above.
    rules.cookedSteps = {{kQuickStages, "Gt11_1_4"}, {"Gt11_1_10", "Gt11_1_11"}};
    rules.burntSteps = {{"Gt11_1_5", "Gt11_1_6"}};
    return rules;
}

TableLook panLook() {
    TableLook look = BbcFryingPan::grillLook();
    look.names.foodPanel = "Material_Panel";
    look.names.steamPanel = "Material_Panel";
    // Picture numbers by stage: raw 86 to 88, cooked 90 to 92, burnt 127 to 129, one per food
    // level.
    look.stages = BbcFryingPan::stagePictures(86, 90, 127);
    // Usable and unusable places interleave: this call gives 30, 32 and 34, the next 31, 33 and
    // 35.
    look.pans.usablePlaces = BbcFryingPan::placePictures(30);
    look.pans.unusablePlaces = BbcFryingPan::placePictures(31);
    return look;
}

}  // namespace

PanRules BbcFryingPan::grillRules(const std::string& layout) {
    PanRules rules = PicturePan::sharedRules(layout);
    rules.names.barPanel = "Loading_Panel";
    rules.names.bar = "LoadingBar%d";
    rules.locks = false;
    rules.fryEffectFromSetUp = true;
    rules.firstStageBar = "AllRes/Picture/Material/%d/bbc45.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/bbc44.png";
    // Copied from the first stage's bar, so that path must be set before this line.
    rules.burntStageBar = rules.firstStageBar;
    rules.burntLoopAtStep = true;
    return rules;
}

TableLook BbcFryingPan::grillLook() {
    TableLook look;
    look.names.food = "Material_Image%d";
    look.names.effectPanel = "Effect_Panel";
    look.names.effect = "MaterialEffect%d";
    look.folder = "AllRes/Picture/Gameshop/11/";
    look.hideLifted = true;
    look.unifySize = true;
    return look;
}

std::vector<std::vector<std::vector<std::string>>> BbcFryingPan::stagePictures(int raw, int cooked,
                                                                               int burnt) {
    std::vector<std::vector<std::vector<std::string>>> stages;
    for (int first : {raw, cooked, burnt}) {
        std::vector<std::vector<std::string>> levels;
        // The inner list holds a single name, which serves all slots; the outer orders are stage,
        // then level.
        for (int level = 0; level < 3; ++level) levels.push_back({bbc(first + level)});
        stages.push_back(levels);
    }
    return stages;
}

std::vector<std::string> BbcFryingPan::placePictures(int first) {
    std::vector<std::string> places;
    for (int slot = 0; slot < 3; ++slot)
        places.push_back("AllRes/Picture/Material/11/" + bbc(first + 2 * slot));
    return places;
}

BbcFryingPan* BbcFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<BbcFryingPan>(
        [=](BbcFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

BbcFryingPan::BbcFryingPan() : PicturePan(panRules(), panLook(), kQuickStages) {}
