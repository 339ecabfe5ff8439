/*
 * Describes the bread pan as data for the shared picture pan: one function gives the rules,
 * another the look, and the constructor passes both to the base. The curry pan starts from the
 * same two public functions and overrides what differs, so a change in them reaches both pans.
 */
#include "restaurants/india/IndiaBakingPan.h"

#include "engine/base/Ref.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt12_15_3";

}  // namespace

PanRules IndiaBakingPan::bakingRules(const std::string& layout) {
    PanRules rules = PicturePan::sharedRules(layout);
    rules.names.barPanel = "Loading_Panel";
    rules.names.bar = "LoadingBar%d";
    // Only the usable slots show a bar.
    rules.barsOnClosedSlots = false;
    rules.wholeTime = false;
    rules.acceptedFoods = {1278};
    rules.nextStage = PanRules::NextStage::UpidInPlace;
    rules.missingWaitIsTime = true;
    rules.touchableFromCooked = true;
    rules.heatWhileRaw = true;
    rules.firstStageBar = "AllRes/Picture/Material/%d/indoequi17.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/indoequi16.png";
    // Copied from the line above, so it has to follow the assignment of firstStageBar; a burnt
    // food then shows the raw stage's bar again.
    rules.burntStageBar = rules.firstStageBar;
    rules.heatingLoop = "voice/Steak_Heating";
    rules.cookedTip = "voice/Steak_Tips";
    // Burning has no one-shot tip here; the fail loop below is its only sound.
    rules.burntTip.clear();
    rules.burntLoop = "voice/Steak_Heating_Fail";
    rules.burntLoopAtStep = true;
    // At "Gt12_15_10" only the raw stage is shortened, as that step is missing from
    // quickStageKeys.
    rules.quickAddKeys = {kQuickStages, "Gt12_15_10"};
    rules.quickStageKeys = {kQuickStages};
    // Each pair is the step that must be current and the step that follows: bread baked during
    // "Gt12_15_3" leads to "Gt12_15_4".
    rules.cookedSteps = {{kQuickStages, "Gt12_15_4"}, {"Gt12_15_10", "Gt12_15_11"}};
    rules.burntSteps = {{"Gt12_15_5", "Gt12_15_6"}};
    return rules;
}

TableLook IndiaBakingPan::slotLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Food_Image%d";
    look.names.steamPanel = "White_Panel";
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Gameshop/12/";
    look.hideLifted = true;
    return look;
}

namespace {

TableLook bakingLook() {
    TableLook look = IndiaBakingPan::slotLook();
    // The same picture at every food level.
    look.stages = TableLook::stagePictures("indo35.png", "indo36.png", "indo70.png");
    return look;
}

}  // namespace

IndiaBakingPan* IndiaBakingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<IndiaBakingPan>(
        [=](IndiaBakingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

IndiaBakingPan::IndiaBakingPan()
    : PicturePan(bakingRules("Scene/India/IndiaBakingPan/IndiaBakingPan.csb"), bakingLook(), kQuickStages) {}
