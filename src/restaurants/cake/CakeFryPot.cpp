/*
 * Turns the shared PicturePan into a deep fryer by means of two tables, one for timing, sounds and
 * tutorial steps, one for pictures and oil. Both start from shared defaults and change only what
 * differs here. The picture lists are generated from number ranges, so their order is what ties a
 * file to a stage, level and slot.
 */
#include "restaurants/cake/CakeFryPot.h"

#include "engine/base/Ref.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt8_20_3";

PanRules fryerRules() {
    PanRules rules = PicturePan::sharedRules("Scene/CakeScene/CakeFryPot/CakeFryPot.csb");
    rules.names.barPanel.clear();
    rules.names.bar = "Fry_LoadingBar%d";
    rules.names.collisionPanel.clear();
    rules.names.smokePanel.clear();
    rules.names.lockPanel.clear();
    rules.names.lock = "Cover_Image%d";
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/cake44.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/cake45.png";
    // Copies the first stage's bar, so it must come after that assignment.
    rules.burntStageBar = rules.firstStageBar;
    rules.heatingLoop = "voice/Chips";
    rules.burntLoop = "voice/Steak_Heating_Fail";
    rules.burntLoopAtStep = true;
    // At "Gt8_20_10" only the raw stage is quick, because that key is not in the list of quick
    // stages below.
    rules.quickAddKeys = {kQuickStages, "Gt8_20_10"};
    rules.quickStageKeys = {kQuickStages};
    // Each pair is the step waited at and the step that follows. The scene's pick of food 1182
    // leads to "Gt8_20_3" and "Gt8_20_10", so these keys must stay equal to those in its pick
    // table.
    rules.cookedSteps = {{kQuickStages, "Gt8_20_4"}, {"Gt8_20_10", "Gt8_20_11"}};
    rules.burntSteps = {{"Gt8_20_5", "Gt8_20_6"}};
    return rules;
}

std::vector<std::string> pictures(int first, int count) {
    std::vector<std::string> names;
    for (int n = first; n < first + count; ++n) names.push_back("cake" + std::to_string(n) + ".png");
    return names;
}

// Raw in every slot by food level; cooked and burnt by food level, then slot.
std::vector<std::vector<std::string>> byLevel(int first, int perLevel) {
    std::vector<std::vector<std::string>> levels;
    for (int level = 0; level < 3; ++level) levels.push_back(pictures(first + level * perLevel, perLevel));
    return levels;
}

TableLook fryerLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Material_Image%d";
    look.names.steamBelowRoot = true;
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Gameshop/8/";
    // Raw, cooked, burnt. A cooked food of level 1 in slot 2 shows cake54: 49 + 1 * 3 starts the
    // level at 52, and the slot adds 2.
    look.stages = {byLevel(46, 1), byLevel(49, 3), byLevel(58, 3)};
    // The same stage order, with nothing for raw; slot 1 gives cake184 when cooked and cake187
    // when burnt.
    look.lifted = {{}, pictures(183, 3), pictures(186, 3)};
    look.unifySize = true;
    look.oil.anchor = "MaterialEffect_Node%d";
    look.oil.first = {"CakeFryPot/youzha.json", "CakeFryPot/youzha.atlas"};
    look.oil.second = {"CakeFryPot/youzhalose.json", "CakeFryPot/youzhalose.atlas"};
    return look;
}

}  // namespace

CakeFryPot* CakeFryPot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CakeFryPot>(
        [=](CakeFryPot& pot) { return pot.init(shopId, chapterId, equipmentId); });
}

CakeFryPot::CakeFryPot() : PicturePan(fryerRules(), fryerLook(), kQuickStages) {}
