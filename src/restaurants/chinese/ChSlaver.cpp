/*
 * Gives PlateListStation the rules for a row of plates that collect several foods. The station
 * keeps the lists and handles the drops; this class adds the acceptance table and a way to read
 * back the tag of a plate's picture.
 */
#include "restaurants/chinese/ChSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int kPancake = 1223;
constexpr int kFriedNoodles = 1232;
constexpr int kFriedRice = 1236;

PlateListRules chineseRules() {
    PlateListRules rules;
    rules.layout = "Scene/ChineseFood/ChSlaver/ChSlaver.csb";
    rules.plates = 3;
    rules.foodNode = "PlateNode%d";
    // The layout's plate pictures give way to the plate's own.
    rules.underPlate = "PlateImage%d";
    rules.listsLockedPlates = false;
    rules.emptyUntagged = true;
    rules.scales = {1.0f, 0.95f, 0.9f};
    rules.acceptance.base = ChSlaver::kBase;
    // Each pair is a range with both ends included, so a single food is written with equal ends.
    rules.acceptance.accepted = {{1223, 1229}, {kFriedNoodles, kFriedNoodles}, {kFriedRice, kFriedRice}};
    rules.acceptance.exclusiveGroups = {{kFriedNoodles, kFriedRice}};
    // A plate holding only 1238 refuses 1232. Once 1223 lies on it 1232 may land, and that in turn
    // shuts out 1236.
    rules.acceptance.prerequisites = {{kFriedNoodles, {kPancake}}, {kFriedRice, {kPancake}}};
    rules.genericBase = ChSlaver::kGenericPlate;
    rules.popsIn = false;
    rules.failsWhenNotOwned = false;
    rules.addSound = "voice/Food_Drop";
    rules.pickSound = "voice/TakeUp_Plate";
    rules.addGate = {{"Gt10_1_11", 0, kFriedNoodles, "Gt10_1_12"},
                     {"Gt10_1_2", 0, kPancake, "Gt10_1_13"},
                     {"Gt10_1_12", 0, 1227, "Gt10_1_14"}};
    return rules;
}

}  // namespace

ChSlaver* ChSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChSlaver>(
        [=](ChSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

ChSlaver::ChSlaver() : PlateListStation(chineseRules()) {}

bool ChSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

int ChSlaver::getCombinationId(int /*shopId*/, int plate) const {
    // Locked plates are not listed, so with two plates open, plate 2 already answers -1.
    if (plate < 0 || static_cast<size_t>(plate) >= m_vfoodimg.size()) return -1;
    return m_vfoodimg[static_cast<size_t>(plate)]->getTag();
}
