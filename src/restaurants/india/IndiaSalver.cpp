/*
 * Describes the plates as data for the shared plate station: which foods may lie together, what an
 * unfinished plate is called and which tutorial drops are allowed. The scene reads the resulting
 * lists when a plate is picked up or thrown away.
 */
#include "restaurants/india/IndiaSalver.h"

#include "engine/base/Ref.h"

namespace {

constexpr float kBreadDrop = 5.0f;

PlateListRules indianRules() {
    PlateListRules rules;
    rules.layout = "Scene/India/IndiaSalver/IndiaSalver.csb";
    rules.plates = 4;
    rules.foodNode = "PlateNode%d";
    rules.underPlate = "PlateImage%d";
    rules.listsLockedPlates = false;
    rules.emptyUntagged = true;
    rules.scales = {1.0f, 1.0f, 0.87f, 0.88f};
    rules.acceptance.base = IndiaSalver::kEmptyPlate;
    // Each pair is an inclusive range of food ids, so {1262, 1266} covers five foods and {1271,
    // 1271} just one.
    rules.acceptance.accepted = {
        {1262, 1266}, {1271, 1271}, {1275, 1275}, {IndiaSalver::kBreadBase, IndiaSalver::kBreadBase}};
    // One curry per plate: once 1271 lies there, 1275 is refused, and the other way round.
    rules.acceptance.exclusiveGroups = {{1271, 1275}};
    // The bread base takes the place of the empty plate, and from then on the narrower range
    // applies, which leaves out the rice 1262.
    rules.acceptance.replacements = {{IndiaSalver::kBreadBase, {{1263, 1266}}}};
    rules.genericBase = IndiaSalver::kGenericPlate;
    rules.foundations = {{IndiaSalver::kBreadBase, IndiaSalver::kGenericBreadPlate, kBreadDrop}};
    rules.popsIn = false;
    rules.failsWhenNotOwned = false;
    rules.addSound = "voice/TakeUp_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    // The drop moves the tutorial on, not the pick: at "Gt12_1_11" food 1271 laid on a plate leads
    // to "Gt12_1_12", while the scene's pick gate for that step names no next one.
    rules.addGate = {{"Gt12_1_11", 0, 1271, "Gt12_1_12"},   {"Gt12_1_12", 0, 1262, "Gt12_1_13"},
                     {"Gt12_1_13", 0, 1263, "Gt12_1_14"},   {"Gt12_15_11", 0, 1279, "Gt12_15_12"},
                     {"Gt12_15_12", 0, 1263, "Gt12_15_13"}, {"Gt12_15_13", 0, 1264, "Gt12_15_14"}};
    return rules;
}

}  // namespace

IndiaSalver* IndiaSalver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<IndiaSalver>(
        [=](IndiaSalver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

IndiaSalver::IndiaSalver() : PlateListStation(indianRules()) {}

bool IndiaSalver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}
