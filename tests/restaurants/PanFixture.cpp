/*
 * Builds the tables a cooking pan's tests run on and gives those tests their stepping and lookup
 * helpers. panTables joins the rows and frame names of the given PanFoods chains with one fixed
 * food, 1091, and with the files and equipment the caller passes. Rows, raw ids and frames all
 * count from a chain's base and must agree: a stage added to rows() needs its frames, and a raw
 * one its entry in rawFoods().
 */
#include "PanFixture.h"

#include <algorithm>
#include <sstream>

#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

// For id 1090 this lists p1090_1.png to p1090_3.png, names that frames() has to match. The middle
// entry has no "pics", so a missing scale is covered too.
std::string pictures(int id) {
    const std::string p = "p" + std::to_string(id) + "_";
    return R"([{"pic": ")" + p + R"(1.png", "pics": 1.2}, {"pic": ")" + p + R"(2.png"}, {"pic": ")" + p +
           R"(3.png", "pics": 0.8}])";
}

}  // namespace

std::string PanFoods::rows(int shop) const {
    struct Stage {
        int offset;
        const char* wait;  // "" none
        float seconds;
        int next;  // offset, -1 none
        bool station = true;
        bool empty = false;
    };
    // The last number is an offset like the first, so the row {3, "wt", -1, 4} writes "upid" base
    // + 4.
    const Stage stages[] = {
        {0, "wt", this->raw, 1},
        {1, "wt", cooked, 2},
        {2, "", 0, -1},
        {3, "wt", -1, 4},
        {4, "wt", -1, 2},
        {5, "", 0, 1},
        {6, "wt", quick, 7},
        {7, "wt", 0, -1, false},
        {8, "wt", quick, 9},
        {9, "wt", cooked, 2, true, true},
        {10, "wt", quick, 11},
        {11, "wt", cooked, -1},
        {12, "wt", quick, 1},
        {13, "wt", quick, 14},
        {14, "wt", quick - 1.0f, 2},
        {15, "wt", quick, -1},
    };
    const std::vector<int> raws = rawFoods();
    std::ostringstream out;
    for (const Stage& s : stages) {
        const int id = base + s.offset;
        out << R"(  {"sid": )" << shop << R"(, "ID": )" << id;
        // A raw stage is its own ingredient, which the player owns.
        if (std::count(raws.begin(), raws.end(), id)) out << R"(, "name": "Raw )" << id << '"';
        out << R"(, "did": )" << (s.station ? station : otherStation) << R"(, "ct": 2)";
        // An empty wait leaves "wt" out altogether, which differs from the 0 written for offset 7;
        // a "next" of -1 likewise leaves out "upid".
        if (*s.wait) out << R"(, "wt": )" << s.seconds;
        if (s.next >= 0) out << R"(, "upid": )" << base + s.next;
        out << R"(, "img": )" << (s.empty ? std::string("[]") : pictures(id)) << "},\n";
    }
    return out.str();
}

std::vector<int> PanFoods::rawFoods() const {
    // The offsets left out, 1, 2, 4, 7, 9, 11 and 14, are reached through another stage's "upid".
    return {base, base + 3, base + 5, base + 6, base + 8, base + 10, base + 12, base + 13, base + 15};
}

std::vector<std::string> PanFoods::frames(int shop) const {
    std::vector<std::string> names;
    // Names for all 16 stages, 48 a chain, base + 9 included although its "img" is empty.
    for (int offset = 0; offset <= 15; ++offset)
        for (int n = 1; n <= 3; ++n)
            names.push_back("AllRes/Picture/Gameshop/" + std::to_string(shop) + "/p" +
                            std::to_string(base + offset) + "_" + std::to_string(n) + ".png");
    return names;
}

StationTables PanTest::panTables(int shop, const std::vector<PanFoods>& foods, const std::string& facility,
                                 const std::vector<std::string>& sampleFiles,
                                 const std::vector<int>& equipment) {
    StationTables tables;
    tables.shop = shop;
    tables.food = "[\n";
    for (const PanFoods& chain : foods) tables.food += chain.rows(shop);
    // The chains' rows each end with a comma, so this last row closes the list and keeps the JSON
    // valid, even with no chains.
    tables.food += R"(  {"sid": )" + std::to_string(shop) +
                   R"(, "ID": 1091, "name": "Crab", "did": 2051, "ct": 2, "wt": 0})" + "\n]";
    tables.facility = facility;
    tables.compose = "[]";
    const std::string s = std::to_string(shop);
    tables.sampleFiles = sampleFiles;
    tables.sampleFiles.push_back("res/GameScene/Scene/HamburgerScene/FryingPan/MeatFry/MeatFry.csb.json");
    for (const char* sheet : {"Gameshop", "Material"})
        tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + "/" + s + "/" + sheet + s +
                                     ".plist.json");
    tables.sampleFiles.push_back("res/AllRes/Picture/Gameshop/1/Gameshop1.plist.json");
    for (const char* sound : {"Steak_Heating", "Steak_Tips", "Steak_Fail_Tips", "Steak_Heating_Fail",
                              "boil_seafood", "cooked_seafood"})
        tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
    tables.files.emplace_back("audio-lengths.json", R"({"default": 1.0})");
    for (const PanFoods& chain : foods)
        for (const std::string& frame : chain.frames(shop)) tables.frames.push_back({frame, 70, 40});
    tables.equipment = equipment;
    tables.foods = {1091};
    for (const PanFoods& chain : foods)
        for (int id : chain.rawFoods()) tables.foods.push_back(id);
    return tables;
}

std::vector<int> PanTest::foodsOf(const VariantList& records) {
    std::vector<int> foods;
    for (const Variant& r : records) {
        // The seafood pans name their food a material.
        const VariantMap& record = r.asMap();
        foods.push_back((record.contains("meatid") ? record.at("meatid") : record.at("materialid")).asInt());
    }
    return foods;
}

bool PanTest::stepUntil(const std::function<bool()>& done, float seconds) {
    // Frames are counted at 60 a second, so 0.5 s allows 30. done is asked before each step and
    // once more after the last, so a condition met by the final frame still counts.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (done()) return true;
        step();
    }
    return done();
}

Vec2 PanTest::worldPositionOf(const Node* node) {
    // The node must have a parent, since its position is in the parent's space.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

ImageView* PanTest::pickUpFood(int shop, int food, const Vec2& world) {
    // The first picture is taken, whatever the food's level.
    return pickUp("AllRes/Picture/Gameshop/" + std::to_string(shop) + "/p" + std::to_string(food) + "_1.png",
                  world);
}
