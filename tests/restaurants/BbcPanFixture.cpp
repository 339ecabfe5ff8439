/*
 * Supplies the data and helpers that let one set of tests run against both barbecue pans. Each
 * pan's constant carries its own factory function, and the tables are built from the same
 * constants, so equipment ids and food chains agree between them.
 */
#include "BbcPanFixture.h"

#include "restaurants/barbecue/BbcFryingPan.h"
#include "restaurants/barbecue/BbcSkillet.h"

using namespace engine;

namespace {

// A level is the position in "lv", counted from 0. The ids repeat kTray and the two pans'
// equipment as text, so they must change together.
const char* const kFacility = R"([
  {"sid": 11, "ID": 2090, "name": "Tray", "lv": [{"time": 0, "num": 3}]},
  {"sid": 11, "ID": 2088, "name": "Grill pan",
   "lv": [{"time": 2, "num": 2}, {"time": 2.7, "num": 3}, {"time": 1, "num": 5}, {"time": 1, "num": 0}, {"time": 0, "num": 3}]},
  {"sid": 11, "ID": 2089, "name": "Skillet",
   "lv": [{"time": 2, "num": 2}, {"time": 2.7, "num": 3}, {"time": 1, "num": 5}, {"time": 1, "num": 0}, {"time": 0, "num": 3}]}
])";

// The wrapper's return type matches the function pointer in BbcPan, which a function returning a
// derived pointer would not.
PicturePan* createGrill(int shop, int chapter, int equipment) {
    return BbcFryingPan::create(shop, chapter, equipment);
}

PicturePan* createSkillet(int shop, int chapter, int equipment) {
    return BbcSkillet::create(shop, chapter, equipment);
}

}  // namespace

// Values follow BbcPan's field order. Slot 2's usable place is 30 + 2 = 32, and level 2's raw
// picture 86 + 2 = 88.
const BbcPan kGrillPan = {
    "Grill",    2088,       1300,        createGrill,           30,
    86,         90,         127,         "voice/Steak_Heating", "voice/Steak_Heating_Fail",
    "Gt11_1_3", "Gt11_1_4", "Gt11_1_10", "Gt11_1_11",           "Gt11_1_5",
    "Gt11_1_6"};
const BbcPan kSkillet = {"Skillet",   2089,        1320,         createSkillet,        36,
                         103,         119,         140,          "voice/boil_seafood", "voice/cooked_seafood",
                         "Gt11_10_3", "Gt11_10_4", "Gt11_10_10", "Gt11_10_11",         "Gt11_10_5",
                         "Gt11_10_6"};

StationTables BbcPanTest::tables() const {
    // Chains start 20 apart, so their tray foods, 1307 and 1327, stay distinct.
    return panTables(kBbc,
                     {{kGrillPan.base, kGrillPan.equipment, kTray, 8.0f, 10.0f, 1.0f},
                      {kSkillet.base, kSkillet.equipment, kTray, 8.0f, 10.0f, 1.0f}},
                     kFacility,
                     {"res/GameScene/Scene/BbcScene/BbcFryingPan/BbcFryingPan.csb.json",
                      "res/GameScene/Scene/BbcScene/BbcSkillet/BbcSkillet.csb.json"},
                     {kTray, kGrillPan.equipment, kSkillet.equipment});
}

void BbcPanTest::flyBack(PicturePan* pan, int item, int foodId) {
    pan->fallingToMachine(pickUpFood(kBbc, foodId, Vec2(400.0f, 300.0f)), item);
    // Scene time moves on by this half second, which a test's timings must count.
    stepSeconds(0.5f);
}
