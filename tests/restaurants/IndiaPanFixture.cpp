/*
 * Feeds the Indian pan tests their own food and equipment rows and finds the nodes of a pan slot
 * by layout name. tables() hands the two JSON sheets to the shared pan set-up; setWait() edits a
 * loaded row in place, so the data manager must already hold it.
 */
#include "IndiaPanFixture.h"

#include "data/DataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

using namespace engine;

namespace {

// An "upid" names the row a food turns into, and a row without one ends its chain. Two starts
// share a tail: 1278 and 1281 both lead to 1279, then 1280.
const char* const kFood = R"([
  {"sid": 12, "ID": 1278, "name": "Raw bread", "did": 2098, "ct": 2, "wt": 8, "upid": 1279},
  {"sid": 12, "ID": 1279, "did": 2098, "ct": 2, "wt": 10, "upid": 1280},
  {"sid": 12, "ID": 1280, "did": 2098, "ct": 2},
  {"sid": 12, "ID": 1281, "name": "Flatbread", "did": 2098, "ct": 2, "wt": 8, "upid": 1279},
  {"sid": 12, "ID": 1269, "name": "Chicken", "did": 2097, "ct": 2, "upid": 1270},
  {"sid": 12, "ID": 1270, "did": 2097, "ct": 2, "wt": 8, "upid": 1271},
  {"sid": 12, "ID": 1271, "did": 2097, "ct": 2, "wt": 10, "upid": 1272},
  {"sid": 12, "ID": 1272, "did": 2097, "ct": 2},
  {"sid": 12, "ID": 1273, "name": "Potato", "did": 2097, "ct": 2, "wt": 8, "upid": 1275},
  {"sid": 12, "ID": 1275, "did": 2097, "ct": 2, "wt": 10, "upid": 1276},
  {"sid": 12, "ID": 1276, "did": 2097, "ct": 2},
  {"sid": 12, "ID": 1274, "name": "Lentils", "did": 2097, "ct": 2, "wt": 8, "upid": 1282},
  {"sid": 12, "ID": 1282, "did": 2097, "ct": 2, "wt": 10, "upid": 1283},
  {"sid": 12, "ID": 1283, "did": 2097, "ct": 2}
])";

// "lv" is indexed by level, so the curry pan has an entry for level 0 alone and the baking pan for
// 0 to 2.
const char* const kFacility = R"([
  {"sid": 12, "ID": 2097, "name": "Curry pan", "lv": [{"time": 2, "num": 3}]},
  {"sid": 12, "ID": 2098, "name": "Baking pan",
   "lv": [{"time": 2, "num": 3}, {"time": 2, "num": 2}, {"time": 10, "num": 3}]}
])";

}  // namespace

StationTables IndiaPanTest::tables() const {
    StationTables t = panTables(kIndia, {}, kFacility,
                                {"res/GameScene/Scene/India/IndiaBakingPan/IndiaBakingPan.csb.json",
                                 "res/GameScene/Scene/India/IndiaFryingPan/IndiaFryingPan.csb.json",
                                 "res/AllRes/Spine/youzha/youzha.json"},
                                {2097, 2098});
    t.food = kFood;
    // Only the rows that no "upid" points to are listed.
    t.foods = {1269, 1273, 1274, 1278, 1281};
    return t;
}

void IndiaPanTest::setWait(int foodId, std::optional<float> wait) {
    auto* row = const_cast<VariantMap*>(DataManager::shareDataManager()->getFoodData(kIndia, foodId));
    // A fatal assertion returns from this helper alone; the calling test goes on with the row
    // unchanged.
    ASSERT_NE(row, nullptr) << foodId;
    // Erasing the key is not the same as storing 0: the row is then without "wt", as 1269 is in
    // the sheet.
    if (wait)
        (*row)["wt"] = *wait;
    else
        row->erase("wt");
}

ImageView* IndiaPanTest::food(int slot) {
    return slotNode<ImageView>("Food_Image%d", slot);
}

ImageView* IndiaPanTest::lock(int slot) {
    return slotNode<ImageView>("Lock_Image%d", slot);
}

LoadingBar* IndiaPanTest::bar(int slot) {
    return slotNode<LoadingBar>("LoadingBar%d", slot);
}

Panel* IndiaPanTest::panel(int slot) {
    return slotNode<Panel>("Collision_Panel%d", slot);
}

ParticleSystem* IndiaPanTest::heat(int slot) {
    return slotNode<ParticleSystem>("Particle_%d", slot);
}

ParticleSystem* IndiaPanTest::smoke(int slot) {
    return slotNode<ParticleSystem>("Smoke_Particle%d", slot);
}

ImageView* IndiaPanTest::picked() {
    return pickUp(gameshop(36), Vec2(400.0f, 300.0f));
}
