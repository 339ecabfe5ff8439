/*
 * Builds the curry pan from the baking pan's rules and look, then replaces the foods, sounds,
 * tutorial steps and pictures. Settings not assigned here, such as the bars and the burnt loop,
 * stay those of the baking pan.
 */
#include "restaurants/india/IndiaFryingPan.h"

#include <string>

#include "engine/base/Ref.h"
#include "restaurants/india/IndiaBakingPan.h"

namespace {

const char* const kQuickStages = "Gt12_1_3";

PanRules curryRules() {
    PanRules rules = IndiaBakingPan::bakingRules("Scene/India/IndiaFryingPan/IndiaFryingPan.csb");
    rules.acceptedFoods = {1269, 1270, 1273, 1274};
    rules.absentWhenNotOwned = true;
    rules.heatingLoop = "voice/boil_seafood";
    rules.cookedLoop = "voice/cooked_seafood";
    // These assignments replace the baking pan's lists whole, so none of its "Gt12_15" steps
    // remain active for this pan.
    rules.quickAddKeys = {kQuickStages, "Gt12_1_10"};
    rules.quickStageKeys = {kQuickStages};
    rules.cookedSteps = {{kQuickStages, "Gt12_1_4"}, {"Gt12_1_10", "Gt12_1_11"}};
    rules.burntSteps = {{"Gt12_1_5", "Gt12_1_6"}};
    return rules;
}

std::string indo(int n) {
    return "indo" + std::to_string(n) + ".png";
}

// By stage, then the raw material's level: raw from first, cooked from first + 6, burnt from first + 25.
TableLook::Stages curries(int first) {
    // For first = 59 this gives raw indo59 to indo61, cooked indo65 to indo67 and burnt indo84 to
    // indo86, one picture per level 0 to 2.
    TableLook::Stages stages;
    for (int offset : {0, 6, 25}) {
        std::vector<std::vector<std::string>> levels;
        for (int level = 0; level < 3; ++level) levels.push_back({indo(first + offset + level)});
        stages.push_back(levels);
    }
    return stages;
}

TableLook curryLook() {
    TableLook look = IndiaBakingPan::slotLook();
    // Keyed by the raw food, so a cooked curry still finds its row. The second set, from 56, takes
    // 56-58, 62-64 and 81-83, which fit between the first set's numbers without overlap.
    look.byOrigin = {{1269, curries(59)}, {1273, curries(56)}};
    look.oil.anchor = "ZhaNode%d";
    look.oil.first = {"youzha/youzha.json", "youzha/youzha.atlas"};
    look.filledImage = "Curry_Image%d";
    return look;
}

}  // namespace

IndiaFryingPan* IndiaFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<IndiaFryingPan>(
        [=](IndiaFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

IndiaFryingPan::IndiaFryingPan() : PicturePan(curryRules(), curryLook(), kQuickStages) {}
