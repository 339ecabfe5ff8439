/*
 * Builds, as JSON text, the food, facility, dish and picture tables a station test runs on, and
 * reads back the sounds it started. kFoods and kDishes hold the fixed rows; tables() walks them
 * and asks the virtual hooks for what a suite may change: the candy, roast and wine waits and
 * which dish rows stay. The ids tie the tables together: a dish's foods must be ids of food rows,
 * and its picture pieces must have frames registered near the end of tables().
 */
#include "ChristmasStationTest.h"

#include <sstream>

#include "engine/audio/AudioEngine.h"

using namespace engine;

namespace events_test {

namespace {

// The foods list starts with the base, then its toppings, and tables() stacks the picture pieces
// in that order. A dish with pictured false still gets its compose row but no picture layout.
struct Dish {
    int id;
    std::vector<int> foods;
    bool pictured;
};

const Dish kDishes[] = {
    {1294, {1294}, true},
    {1298, {1298}, true},
    {5020, {1294, 1290}, true},
    {5021, {1294, 1291}, true},
    {5022, {1294, 1290, 1291}, true},
    {5023, {1298, 1288}, true},
    {5024, {1298, 1289}, false},
};

// The station, touch and next fields are written as "did", "ct" and "upid". The wait is pasted
// unquoted, so "8" becomes the JSON number 8; besides the cases named below, "w" stands for
// wineWait().
struct Food {
    int id;
    int station;
    int touch;
    int next;          // -1: none
    const char* wait;  // "wt"; "": none, null: the roast's
};

const Food kFoods[] = {
    {1288, 2103, 2, -1, ""},        {1289, 2103, 2, -1, ""},    {1290, 2103, 2, -1, ""},
    {1291, 2103, 2, -1, ""},        {1292, 2104, 1, 1293, ""},  {1296, 2104, 1, 1297, ""},
    {1293, 2104, 0, 1294, nullptr}, {1294, 2104, 2, 1295, "8"}, {1295, 2104, 2, -1, "0"},
    {1297, 2104, 0, 1298, "10"},    {1298, 2104, 2, 1299, "8"}, {1299, 2104, 2, -1, "0"},
    {1300, 2104, 0, 1288, "8"},     {5020, 2103, 2, -1, ""},    {5021, 2103, 2, -1, ""},
    {5022, 2103, 2, -1, ""},        {5023, 2103, 2, -1, ""},    {5024, 2103, 2, -1, ""},
    {1285, 2101, 0, 1286, "w"},     {1286, 2101, 2, -1, ""},
};

const char* const kSounds[] = {
    "Food_Click",   "Drop",       "Food_Drop",       "Make_Tea",         "foodripe1",     "Cup_pickUp",
    "Roast_Turkey", "Steak_Tips", "Steak_Fail_Tips", "Infused_red_wine", "Add_Cola_Over", "Pickup_wine"};

}  // namespace

StationTables ChristmasStationTest::tables() const {
    StationTables tables;
    tables.shop = kChristmas;
    std::ostringstream food;
    // This row is written unconditionally, so every row after it can begin with its own comma.
    food << "[\n"
         << R"(  {"sid": 2, "ID": 1030, "name": "Another shop's food", "did": 2012, "ct": 2})";
    for (const Food& row : kFoods) {
        food << ",\n"
             << R"(  {"sid": 14, "ID": )" << row.id << R"(, "name": "Food )" << row.id << R"(", "did": )"
             << row.station << R"(, "ct": )" << row.touch;
        if (row.next != -1) food << R"(, "upid": )" << row.next;
        // Null has to be ruled out before the comparison, since comparing a null char pointer with
        // a std::string is undefined. With the default hooks row 1293 gets 10, row 1285 gets 6,
        // and row 1294 keeps its own 8.
        const std::string wait = !row.wait                      ? roastWait()
                                 : row.wait == std::string("w") ? wineWait()
                                                                : row.wait;
        // An empty wait must drop the whole key; a "wt" without a value would make the table
        // invalid JSON.
        if (!wait.empty()) food << R"(, "wt": )" << wait;
        food << "}";
    }
    food << ",\n"
         << R"(  {"sid": 14, "ID": 1287, "name": "Candy", "did": 2102, "ct": 2)";
    if (!candyWait().empty()) food << R"(, "wt": )" << candyWait();
    food << "}\n]";
    tables.food = food.str();
    tables.facility = R"([
  {"sid": 14, "ID": 2102, "name": "Candy machine", "lv": [{"time": 2, "num": 3}, {"time": 2, "num": 2}]},
  {"sid": 14, "ID": 2103, "name": "Plates", "lv": [{"time": 0, "num": 2}, {"time": 1, "num": 4}]},
  {"sid": 14, "ID": 2104, "name": "Oven", "lv": [{"time": 5, "num": 2}, {"time": 5, "num": 4}]},
  {"sid": 14, "ID": 2101, "name": "Wine", "lv": [{"time": 2, "num": 2}, {"time": 2, "num": 3}]}
])";
    std::ostringstream compose;
    std::ostringstream pictures;
    compose << "[";
    pictures << "[";
    for (const Dish& dish : kDishes) {
        if (keepsRow(dish.id)) {
            // The stream position tells whether a row has been written: it is 1 while only "[" is
            // there. A loop index would not do, because keepsRow may drop the first dishes and
            // leave a leading comma.
            compose << (compose.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 14, "psid": )" << dish.id
                    << R"(, "hecheng": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
            compose << "]}";
        }
        // Checked after the compose row, so the two tables are independent: a dish dropped by
        // keepsRow keeps its picture.
        if (!dish.pictured) continue;
        pictures << (pictures.tellp() > 1 ? ",\n" : "\n") << R"({"mid": )" << dish.id
                 << R"(, "mw": 120, "mh": 90, "items": [)";
        // Each piece is 20 high and starts 20 further along y than the one before: dish 5022 puts
        // 1294 at 0, 1290 at 20 and 1291 at 40.
        for (size_t i = 0; i < dish.foods.size(); ++i)
            pictures << (i ? ", " : "") << R"({"itemid": )" << dish.foods[i]
                     << R"(, "lv": [{"pic": [{"pn": "piece)" << dish.foods[i] << R"(", "x": 0, "y": )"
                     << 20 * i << R"(, "w": 120, "h": 20}]}]})";
        pictures << "]}";
    }
    // The leading comma relies on kDishes having at least one pictured dish.
    pictures << ",\n"
             << R"({"mid": 1287, "mw": 60, "mh": 40, "items": [{"itemid": 1287, "lv": [{"pic": [)"
             << R"({"pn": "piece1287", "x": 0, "y": 0, "w": 60, "h": 40}]}]}]})";
    // The bracket is closed here, so a suite that drops every dish still gets a valid empty array.
    tables.compose = compose.str() + "\n]";
    tables.pictureLayouts = pictures.str() + "\n]";
    tables.sampleFiles = {"res/GameScene/Scene/Christmas/ChmAccessories/ChmAccessories.csb.json",
                          "res/GameScene/Scene/Christmas/ChmSlaver/ChmSlaver.csb.json",
                          "res/GameScene/Scene/Christmas/ChmCandyMachine/ChmCandyMachine.csb.json",
                          "res/GameScene/Scene/Christmas/ChmOven/ChmOven.csb.json",
                          "res/GameScene/Scene/Christmas/ChmRedWineMachine/ChmRedWineMachine.csb.json",
                          "res/AllRes/Spine/zhitangji/zhitangji.json",
                          "res/AllRes/Spine/RedWine/hongjiu1.json",
                          "res/AllRes/Picture/Gameshop/14/Gameshop14.plist.json",
                          "res/AllRes/Picture/Material/14/Material14.plist.json"};
    for (const char* sound : kSounds)
        tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
    tables.frames.push_back({"AllRes/Picture/Common/null.png", 2, 2});
    for (int id : {1287, 1288, 1289, 1290, 1291, 1294, 1298})
        tables.frames.push_back({"AllRes/Picture/Gameshop/14/piece" + std::to_string(id) + ".png", 120, 20});
    tables.equipment = {kCandyMachine, kPlates, kOven, kWineMachine};
    // The limit of 5000 leaves out the composed dishes 5020 to 5024. Candy has no row in kFoods
    // and is added by hand.
    for (const Food& row : kFoods)
        if (row.id < 5000) tables.foods.push_back(row.id);
    tables.foods.push_back(kCandy);
    return tables;
}

std::vector<std::string> ChristmasStationTest::soundsPlayed() {
    std::vector<std::string> played;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play") played.push_back(call.file);
    return played;
}

}  // namespace events_test
