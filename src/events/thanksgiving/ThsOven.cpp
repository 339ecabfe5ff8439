/*
 * Configures a PicturePan as an oven and adds no behaviour of its own. ovenRules starts from the
 * shared pan rules and overrides them, ovenLook describes the pictures, doors and lamps, and the
 * constructor hands both to the base before init runs.
 */
#include "events/thanksgiving/ThsOven.h"

#include "engine/base/Ref.h"

namespace {

const char* const kQuickRaw = "Gt13_1_17";

PanRules ovenRules() {
    // The shared rules come first, since the lines below change single fields of them. Clearing a
    // name drops that part of the layout: this oven has no bar, smoke or collision panel.
    PanRules rules = PicturePan::sharedRules("Scene/ThanksGiving/ThsOven/ThsOven.csb");
    rules.names.barPanel.clear();
    rules.names.bar.clear();
    rules.names.collisionPanel.clear();
    rules.names.smokePanel.clear();
    rules.names.smoke.clear();
    rules.slotsFromNum = true;
    rules.locks = false;
    rules.absentWhenNotOwned = true;
    // "time" is read as it stands.
    rules.wholeTime = false;
    rules.heatingLoop = "voice/Roast_Turkey";
    rules.cookedStopsLoop = true;
    rules.burntLoop.clear();
    rules.burntStopsLoop = true;
    rules.quickAddKeys = {kQuickRaw};
    rules.cookedSteps = {{kQuickRaw, "Gt13_1_18"}};
    return rules;
}

TableLook ovenLook() {
    TableLook look;
    look.names.foodPanel.clear();
    look.names.food = "Chicken_Image%d";
    look.names.steamBelowRoot = true;
    look.names.effect.clear();
    look.folder = "AllRes/Picture/Gameshop/";
    // By stage, then food level; a burnt turkey is the cake shop's burnt picture.
    look.stages.push_back({{"13/ths10.png"}, {"13/ths10.png"}, {"13/ths10.png"}});
    look.stages.push_back({{"13/ths11.png"}, {"13/ths11.png"}, {"13/ths11.png"}});
    // A burnt turkey with the second level entry shows stages[2][1], "8/cake34.png"; the two
    // stages before look the same at each level.
    look.stages.push_back({{"8/cake33.png"}, {"8/cake34.png"}, {"8/cake35.png"}});
    look.hideLifted = true;
    look.doors.plain = true;
    look.doors.machine.clear();
    look.lights.idlePicture = "AllRes/Picture/Material/%d/ths17.png";
    look.lights.donePicture = "AllRes/Picture/Material/%d/ths18.png";
    return look;
}

}  // namespace

ThsOven* ThsOven::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ThsOven>(
        [=](ThsOven& oven) { return oven.init(shopId, chapterId, equipmentId); });
}

// No stage after the raw one is shortened.
ThsOven::ThsOven() : PicturePan(ovenRules(), ovenLook(), "") {}
