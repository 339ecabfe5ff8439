/*
 * Sets up a wok entirely through two tables given to PicturePan. wokRules starts from the shared
 * pan rules and overrides bars, stages, accepted foods and tutorial steps; wokLook names the
 * layout nodes and lists the pictures. No frying logic is written here, so a change of behaviour
 * is a change of table.
 */
#include "restaurants/chinese/ChFryingPan.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt10_1_3";

PanRules wokRules() {
    PanRules rules = PicturePan::sharedRules("Scene/ChineseFood/ChFryingPan/ChFryingPan.csb");
    rules.names.barPanel = "Loading_Panel";
    rules.names.bar = "LoadingBar%d";
    rules.barsOnClosedSlots = false;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/chfequ4.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/chfequ3.png";
    // Copies the path as it stands at this point, so it must stay below the line that sets
    // firstStageBar.
    rules.burntStageBar = rules.firstStageBar;
    rules.burntLoop.clear();
    rules.burntStopsLoop = true;
    rules.nextStage = PanRules::NextStage::UpidInPlace;
    rules.missingWaitIsTime = true;
    rules.touchableFromCooked = true;
    rules.acceptedFoods = {1230, 1231, 1234, 1235};
    // Gt10_1_10 is in this list but not in quickStageKeys, so that step does not shorten the later
    // stages.
    rules.quickAddKeys = {kQuickStages, "Gt10_1_10"};
    rules.quickStageKeys = {kQuickStages};
    rules.cookedSteps = {{kQuickStages, "Gt10_1_4"}, {"Gt10_1_10", "Gt10_1_11"}};
    rules.burntSteps = {{"Gt10_1_5", "Gt10_1_6"}};
    return rules;
}

// By stage, then the origin's level; a picture for every slot.
TableLook::Stages stages(std::vector<std::vector<int>> numbers) {
    TableLook::Stages table;
    for (const std::vector<int>& stage : numbers) {
        std::vector<std::vector<std::string>> levels;
        // The innermost list holds a single name: 61 becomes a list with just chmaterial61.png.
        for (int n : stage) levels.push_back({"chmaterial" + std::to_string(n) + ".png"});
        table.push_back(levels);
    }
    return table;
}

TableLook wokLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Food_Image%d";
    look.names.steamPanel = "White_Panel";
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Gameshop/10/";
    // For origin 1230, stage 1 at level 2 is chmaterial110.png. The numbers are not consecutive
    // there (107, 108, 110), so they cannot be worked out from the level.
    look.byOrigin = {{1230, stages({{61, 62, 63}, {107, 108, 110}, {72, 73, 74}})},
                     {1234, stages({{48, 49, 50}, {93, 94, 95}, {68, 69, 70}})}};
    look.hideLifted = true;
    look.openSlotNodes = {"Machine_Image%d", "LoadingBarBG%d"};
    look.oil.anchor = "ZhaNode%d";
    look.oil.first = {"youzha/youzha.json", "youzha/youzha.atlas"};
    return look;
}

}  // namespace

ChFryingPan* ChFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChFryingPan>(
        [=](ChFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

ChFryingPan::ChFryingPan() : PicturePan(wokRules(), wokLook(), kQuickStages) {}
