/*
 * Turns the shared PicturePan into an oven with doors by means of a rules table and a picture
 * table. Stage pictures depend on the food's level and door pictures on the oven's, and both come
 * from runs of three numbered files. The tutorial keys continue the chains that the scene's pick
 * table starts.
 */
#include "restaurants/cake/CakeOven.h"

#include "engine/base/Ref.h"

namespace {

// The tutorial step at which every stage, not only the raw one, takes 1 s.
const char* const kQuickStages = "Gt8_1_3";

PanRules ovenRules() {
    PanRules rules = PicturePan::sharedRules("Scene/CakeScene/CakeOven/CakeOven.csb");
    rules.names.barPanel = "Loading_Panel";
    rules.names.bar = "LoadingBar%d";
    // No covers here, unlike the fryer: a slot past the level's count simply shows no door.
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/cake38.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/cake39.png";
    rules.burntStageBar = rules.firstStageBar;
    rules.heatingLoop = "voice/Roast_Turkey";
    rules.burntLoop.clear();
    // With no burnt loop to take over, this flag is what ends the roasting sound once a food
    // burns.
    rules.burntStopsLoop = true;
    rules.quickAddKeys = {kQuickStages, "Gt8_1_10", "Gt8_10_4"};
    rules.quickStageKeys = {kQuickStages};
    // Food 1178 picked at "Gt8_10_3" leads to "Gt8_10_4"; once it is baked "Gt8_10_5" follows,
    // where the tray waits for food 1180.
    rules.cookedSteps = {{kQuickStages, "Gt8_1_4"}, {"Gt8_1_10", "Gt8_1_11"}, {"Gt8_10_4", "Gt8_10_5"}};
    rules.burntSteps = {{"Gt8_1_5", "Gt8_1_6"}};
    return rules;
}

std::vector<std::string> pictures(const char* folder, int first) {
    std::vector<std::string> names;
    // The inner parentheses make a std::string first; without them two plain character pointers
    // would be added, which does not compile.
    for (int n = first; n < first + 3; ++n) names.push_back(folder + ("cake" + std::to_string(n) + ".png"));
    return names;
}

TableLook ovenLook() {
    TableLook look;
    look.names.foodPanel = "Material_Panel";
    look.names.food = "Material_Image%d";
    look.names.steamPanel = "White_Panel";
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Gameshop/8/";
    // By stage, then food level; the same picture in every slot.
    for (int first : {27, 30, 33}) {
        // Raw starts at 27, cooked at 30 and burnt at 33, so a cooked food of level 2 shows
        // cake32. Each level holds a one-name list because the table's last index is the slot.
        std::vector<std::vector<std::string>> levels;
        for (const std::string& name : pictures("", first)) levels.push_back({name});
        look.stages.push_back(levels);
    }
    look.hideLifted = true;
    const char* const machine = "AllRes/Picture/Material/8/";
    // These lie in another folder than the stage pictures, so they carry their whole path. An oven
    // of level 1 uses cake16, with cake19 for a closed door and cake22 for an open one.
    look.doors.machinePictures = pictures(machine, 15);
    look.doors.closedPictures = pictures(machine, 18);
    look.doors.openPictures = pictures(machine, 21);
    return look;
}

}  // namespace

CakeOven* CakeOven::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CakeOven>(
        [=](CakeOven& oven) { return oven.init(shopId, chapterId, equipmentId); });
}

CakeOven::CakeOven() : PicturePan(ovenRules(), ovenLook(), kQuickStages) {}
