/*
 * Turns the shared PicturePan into the Christmas roasting oven through data alone. ovenRules sets
 * the slots, bars, sounds and tutorial steps, ovenLook sets the pictures, and the constructor
 * passes both to the base along with two tutorial keys.
 */
#include "events/christmas/ChmOven.h"

#include "engine/base/Ref.h"

namespace {

// At these tutorial steps a new food roasts in 1 s; at the first and third any later stage takes 1 s too.
const char* const kRoastSteps[] = {"Gt14_1_3", "Gt14_1_10", "Gt14_1_17", "Gt14_1_24"};

PanRules ovenRules() {
    // A field not assigned below keeps the value sharedRules gave it, so a change to the shared
    // rules reaches this oven too.
    PanRules rules = PicturePan::sharedRules("Scene/Christmas/ChmOven/ChmOven.csb");
    // Every slot node sits anywhere below the layout's root.
    rules.names.barPanel.clear();
    rules.names.bar = "LoadingBar_%d";
    rules.names.collisionPanel.clear();
    rules.names.smokePanel.clear();
    rules.slots = ChmOven::kSlots;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    // "time" is read as it stands.
    rules.wholeTime = false;
    rules.firstStageBar = "AllRes/Picture/Material/%d/Chm20.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/Chm21.png";
    // Copies the first stage's bar, so it must stay after the line that sets it.
    rules.burntStageBar = rules.firstStageBar;
    rules.heatingLoop = "voice/Roast_Turkey";
    rules.cookedStopsLoop = true;
    rules.burntLoop.clear();
    rules.burntStopsLoop = true;
    rules.handOnTicksNext = true;
    rules.quickAddKeys.assign(std::begin(kRoastSteps), std::end(kRoastSteps));
    rules.quickStageKeys = {kRoastSteps[0], kRoastSteps[2]};
    rules.cookedSteps = {{kRoastSteps[0], "Gt14_1_4"},
                         {kRoastSteps[1], "Gt14_1_11"},
                         {kRoastSteps[2], "Gt14_1_18"},
                         {kRoastSteps[3], "Gt14_1_25"}};
    // Only the first and third roasts have burnt pairs. Each starts one step after the cooked
    // target: Gt14_1_4 is followed by the pair Gt14_1_5 and Gt14_1_6.
    rules.burntSteps = {{"Gt14_1_5", "Gt14_1_6"}, {"Gt14_1_19", "Gt14_1_20"}};
    return rules;
}

TableLook ovenLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Material_Image%d";
    look.names.steamBelowRoot = true;
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Material/14/";
    // Keyed by the food's origin id; another roast added to the shelf needs its own row of stage
    // pictures here.
    look.byOrigin = {{1292, TableLook::stagePictures("Chm8.png", "Chm7.png", "Chm6.png")},
                     {1296, TableLook::stagePictures("Chm28.png", "Chm29.png", "Chm27.png")}};
    look.unifySize = true;
    look.hideLifted = true;
    look.lights.glowOnly = true;
    return look;
}

}  // namespace

ChmOven* ChmOven::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChmOven>(
        [=](ChmOven& oven) { return oven.init(shopId, chapterId, equipmentId); });
}

// The two keys are the same first and third roast steps that quickStageKeys lists; keep both
// places in step.
ChmOven::ChmOven()
    : PicturePan(ovenRules(), ovenLook(), std::vector<std::string>{kRoastSteps[0], kRoastSteps[2]}) {}
