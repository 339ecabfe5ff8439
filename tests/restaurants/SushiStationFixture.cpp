/*
 * Builds the data tables and file lists that the sushi tests run on. tables() joins one generated
 * row per ingredient with fixed rows for the dishes and the dessert, then adds machine levels,
 * compositions and dish pictures, and names the layouts, sheets and sounds to supply.
 * runTutorial() works on the global store instead, and makes sure the chapter's guide row exists
 * and is open before it sets the key.
 */
#include "SushiStationFixture.h"

#include <sstream>
#include <vector>

#include "state/GlobalData.h"

using namespace engine;

namespace {

// Used twice in tables(), for the food rows and for the list of owned foods, so the two cannot
// drift apart.
const int kIngredients[] = {1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078};

// Follows the generated rows, each of which ends in a comma, so this text starts directly with a
// row and must end without a comma.
const char* const kDishesOnTheWay = R"(
  {"sid": 4, "ID": 4460, "did": 2027, "ct": 2, "wt": 0, "upid": 4418},
  {"sid": 4, "ID": 4461, "did": 2027, "ct": 2, "wt": 0, "upid": 4419},
  {"sid": 4, "ID": 4462, "did": 2027, "ct": 2, "wt": 0, "upid": 4416},
  {"sid": 4, "ID": 4463, "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4416, "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4418, "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4419, "did": 2027, "ct": 2, "wt": 0},
  {"sid": 4, "ID": 4425, "did": 2027, "ct": 2, "wt": 0, "lv": [{"sp": 10}]},
  {"sid": 4, "ID": 1079, "name": "Dessert", "did": 2029, "ct": 2, "wt": 0})";

// A dish on its way lists the ingredients put together for it, while a finished dish lists itself:
// 4460 is 1072 with 1075, but 4416 is just 4416.
const char* const kCompose = R"([
  {"sid": 4, "psid": 1072, "hecheng": [1072]},
  {"sid": 4, "psid": 4460, "hecheng": [1072, 1075]},
  {"sid": 4, "psid": 4461, "hecheng": [1072, 1075, 1073]},
  {"sid": 4, "psid": 4462, "hecheng": [1072, 1071]},
  {"sid": 4, "psid": 4463, "hecheng": [1072, 1077]},
  {"sid": 4, "psid": 4416, "hecheng": [4416]},
  {"sid": 4, "psid": 4418, "hecheng": [4418]},
  {"sid": 4, "psid": 4419, "hecheng": [4419]},
  {"sid": 4, "psid": 4425, "hecheng": [4425]}
])";

// The sole item is the base 1072 with a single level, so the dishes given such a row look alike
// and differ by number alone.
std::string dishPicture(int dish) {
    return R"({"mid": )" + std::to_string(dish) +
           R"(, "mw": 110, "mh": 80, "items": [{"itemid": 1072, "lv": [{"pic": [{"pn": "ssf171", "x": 0, "y": 0,
           "w": 110, "h": 40}]}]}]})";
}

}  // namespace

std::string SushiStationTest::composeRows() const {
    return kCompose;
}

StationTables SushiStationTest::tables() const {
    StationTables tables;
    tables.shop = kSushi;
    std::ostringstream food;
    food << "[";
    for (int id : kIngredients)
        food << "\n  "
             << R"({"sid": 4, "ID": )" << id << R"(, "name": "Ingredient )" << id
             << R"(", "did": 2027, "ct": 2, "wt": 0},)";
    tables.food = food.str() + kDishesOnTheWay + "\n]";
    tables.facility = R"([
  {"sid": 4, "ID": 2027, "name": "Stations", "lv": [{"time": 10, "num": 2}, {"time": 2, "num": 3}, {"time": 1, "num": 3}]},
  {"sid": 4, "ID": 2029, "name": "Desserts", "lv": [{"time": 0, "num": 2}, {"time": 0, "num": 3}, {"time": 0, "num": 4}]}
])";
    // A virtual call, so a suite that overrides composeRows() changes the table without repeating
    // the rest.
    tables.compose = composeRows();
    tables.pictureLayouts =
        "[" + dishPicture(4416) + ", " + dishPicture(4418) + ", " + dishPicture(4425) + "]";

    const std::string scene = "res/GameScene/Scene/SuShi/";
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        tables.sampleFiles.push_back(scene + "SuShiSlaver/SuShiSlaver" + number + ".csb.json");
        tables.sampleFiles.push_back(scene + "SuShiSlaver/Animation/SuShiAni" + number + ".csb.json");
        for (const char* carried : {"1078", "1070"})
            tables.sampleFiles.push_back(scene + "SuShiAccessories/" + carried + "/" + number + ".csb.json");
    }
    // Dessert layouts count from 0, unlike the layouts above, which start at 1.
    for (int n = 0; n <= 3; ++n)
        tables.sampleFiles.push_back(scene + "Dessert/Dessert" + std::to_string(n) + ".csb.json");
    tables.sampleFiles.push_back(scene + "SuShiAccessories/SuShiAccessories.csb.json");
    for (const char* sheet : {"Gameshop/4/Gameshop4", "Material/4/Material4", "Common/Common"})
        tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + ".plist.json");
    for (const char* sound : {"Food_Drop", "Make_Click", "Food_Make", "Count_Down", "foodripe1",
                              "TakeUp_Plate", "Takeup", "Food_Click", "Takeup_Cake"})
        tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
    tables.equipment = {2027, 2029};
    tables.foods = std::vector<int>(std::begin(kIngredients), std::end(kIngredients));
    // The dessert is added by hand because it is not in kIngredients; the dishes have food rows
    // but are not listed as owned.
    tables.foods.push_back(1079);
    return tables;
}

void SushiStationTest::runTutorial(const std::string& key) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (VariantMap* row = store->getGuideDataById(kSushi, kChapter)) {
        (*row)["status"] = 0;
    } else {
        // The index was made before this row was added, so it is emptied and built again for
        // lookups by shop and chapter to find the row.
        store->guideRows.emplace_back(VariantMap{{"shopid", kSushi}, {"chapterid", kChapter}, {"status", 0}});
        store->guideDataIndex.clear();
        store->initDBGuideKeyData();
    }
    setGuide(key);
}
