/*
 * Turns the shared PicturePan into a frying pan with one slot by adjusting its rules and its look;
 * both are built before the base constructor runs.
 */
#include "events/thanksgiving/ThsFrypan.h"

#include "engine/base/Ref.h"

namespace {

// Used in three rule lists and again as a constructor argument, so the places cannot disagree on
// the key.
const char* const kQuickStages = "Gt13_1_3";

PanRules frypanRules() {
    PanRules rules = PicturePan::sharedRules("Scene/ThanksGiving/ThsFrypan/ThsFrypan.csb");
    // Its nodes lie anywhere in the layout.
    rules.names.barPanel.clear();
    rules.names.collisionPanel.clear();
    rules.names.smokePanel.clear();
    rules.slots = 1;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    // "time" is read as it stands.
    rules.wholeTime = false;
    rules.fryEffectFromAddOnly = true;
    rules.firstStageBar = "AllRes/Picture/Material/%d/ths35.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/ths36.png";
    // Copies the path, so it must follow the line that sets firstStageBar.
    rules.burntStageBar = rules.firstStageBar;
    rules.burntLoop.clear();
    rules.burntStopsLoop = true;
    rules.quickAddKeys = {kQuickStages, "Gt13_1_10"};
    rules.quickStageKeys = {kQuickStages};
    // Each pair starts with one of the quickAddKeys and names a second key: Gt13_1_3 goes with
    // Gt13_1_4, Gt13_1_10 with Gt13_1_11.
    rules.cookedSteps = {{kQuickStages, "Gt13_1_4"}, {"Gt13_1_10", "Gt13_1_11"}};
    rules.burntSteps = {{"Gt13_1_5", "Gt13_1_6"}};
    return rules;
}

TableLook frypanLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Material_Image%d";
    look.names.steamBelowRoot = true;
    look.names.effectPanel.clear();
    // The folder is fixed to 13, whereas the bar paths above leave a %d to fill in.
    look.folder = "AllRes/Picture/Material/13/";
    // By stage; every food level shows the same picture.
    look.stages = TableLook::stagePictures("ths12.png", "ths13.png", "ths14.png");
    look.hideLifted = true;
    return look;
}

}  // namespace

ThsFrypan* ThsFrypan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ThsFrypan>(
        [=](ThsFrypan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

ThsFrypan::ThsFrypan() : PicturePan(frypanRules(), frypanLook(), kQuickStages) {}
