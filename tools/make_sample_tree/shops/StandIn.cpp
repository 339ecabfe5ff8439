/*
 * Generates a small but complete set of rows for a shop from its id alone, along with a bare
 * scene. Foods, station and dish get ids computed from the shop's id, and the recipes, level
 * requests and unlocks refer to each other through those same values. A change to one formula must
 * therefore reach each row that uses it.
 */
#include "shops/StandIn.h"

#include "Shop.h"

namespace sample_tree {

namespace {

// Every view over a level dims the common sheet's panel; the level's head-up pictures are the public sheet's.
const char* const kSceneSheets[] = {"AllRes/Picture/Common/Common.plist",
                                    "AllRes/Picture/Gameshop/public/GameshopPublic.plist"};

}  // namespace

// The root gets no children, so no node names a picture; both sheets have to be listed in
// codeSheets.
void standInScene(Shop& shop, const std::string& key, const std::string& rootName) {
    Layout scene;
    scene.key = key;
    scene.root = node(rootName).size(1664, 768);
    scene.codeSheets.assign(std::begin(kSceneSheets), std::end(kSceneSheets));
    shop.layout(scene);
}

// Shop 5 gives 2051. standInRows uses this id for the facility row, the foods' "did" and the first
// level's unlocks.
int standInStation(const Shop& shop) {
    return 2001 + 10 * shop.id();
}

void standInRows(Shop& shop) {
    const int s = shop.id();
    const int station = standInStation(shop);
    // Shop 5 gets foods 1500 to 1502; steps of 100 keep the shops' ids apart.
    const int firstFood = 1000 + 100 * s;
    for (int k = 0; k < 3; ++k) {
        Json levels = Json::array();
        // "sg" is 0 at the first level and then grows with k: 0, 60, 90 for the first food and 0,
        // 100, 150 for the third.
        const int steps[][3] = {{0, 0, 0}, {20 * (k + 3), 2, 10}, {30 * (k + 3), 4, 20}};
        for (int level = 0; level < 3; ++level)
            levels.push(Json::object({{"sg", steps[level][0]},
                                      {"sd", steps[level][1]},
                                      {"exp", steps[level][2]},
                                      {"sp", k + 3 + level}}));
        // One picture serves all three levels, yet "img" still gets an entry for each.
        const std::string picture = "food" + std::to_string(s) + "_" + std::to_string(k) + ".png";
        shop.row("food", Json::object({{"sid", s},
                                       {"ID", firstFood + k},
                                       {"name", "Food " + std::to_string(s) + "-" + std::to_string(k + 1)},
                                       {"key", "text24" + std::to_string(k)},
                                       {"plv", k + 1},
                                       {"did", station},
                                       {"ct", 2},
                                       {"wt", 0},
                                       {"lv", levels},
                                       {"img", Json::array({Json::object({{"pic", picture}}),
                                                            Json::object({{"pic", picture}}),
                                                            Json::object({{"pic", picture}})})}}));
    }
    Json stationLevels = Json::array();
    // The trailing underscore keeps this table apart from station, the id used in the row below.
    const int station_[][5] = {{0, 2, 0, 0, 0}, {1, 3, 800, 3, 20}, {2, 4, 1600, 6, 40}};
    for (const auto& level : station_)
        stationLevels.push(Json::object(
            {{"time", level[0]}, {"num", level[1]}, {"sg", level[2]}, {"sd", level[3]}, {"exp", level[4]}}));
    shop.row("facility", Json::object({{"sid", s},
                                       {"ID", station},
                                       {"name", "Station " + std::to_string(s)},
                                       {"key", "text250"},
                                       {"plv", 1},
                                       {"lv", stationLevels}}));
    // For shop 5, dish 4501 is made of foods 1500 and 1501.
    const int dish = 4001 + 100 * s;
    shop.row(
        "confihecheng",
        Json::object({{"sid", s}, {"psid", dish}, {"hecheng", Json::numbers({firstFood, firstFood + 1})}}));
    // The third food is listed as made of itself alone, so the levels can request it by its own id
    // beside the dish.
    shop.row(
        "confihecheng",
        Json::object({{"sid", s}, {"psid", firstFood + 2}, {"hecheng", Json::numbers({firstFood + 2})}}));
    for (int lv = 1; lv <= 3; ++lv) {
        // Gives 420, 540 and 660. The star steps multiply before the integer division, as 3 / 5
        // alone would be 0; level 1 gets 252, 336 and 420.
        const int gold = 420 + 120 * (lv - 1);
        Json level = Json::object(
            {{"sid", s},
             {"lv", lv},
             {"id", 100 * s + lv},
             {"time", 90 + 10 * lv},
             {"gold", gold},
             {"piggem", 2},
             {"stargold", Json::numbers({gold * 3 / 5, gold * 4 / 5, gold})},
             {"adgold", 100 + 20 * lv},
             {"adtime", 20},
             {"rules",
              Json::array(
                  {Json::object({{"pn", 3 + lv}, {"wt", 2.0}, {"ti", 4.0}, {"stp", 2}, {"op", 0}, {"mx", 1}}),
                   Json::object(
                       {{"pn", 2 + lv}, {"wt", 3.0}, {"ti", 3.5}, {"stp", 3}, {"op", 5}, {"mx", 2}})})},
             {"req", Json::array({Json::object({{"id", dish}}), Json::object({{"id", firstFood + 2}})})}});
        // Just the first level carries unlocks: the later ones request the same dish and food, so
        // the three foods and the station cover them too.
        if (lv == 1) level.set("unlock", Json::numbers({firstFood, firstFood + 1, firstFood + 2, station}));
        shop.row("level", level);
    }
}

}  // namespace sample_tree
