/*
 * Runs four plate machines (ice, western, crab, shrimp) through one set of checks. The fixture
 * writes its own JSON tables from kDishes and kFoods, so the expected dish numbers and the data
 * the machines read come from one place. A test calls build() to set the owned level and create a
 * machine, then works on it through add(), touch() and remove(), and reads the result from tags,
 * scales, anchors, logs and played sounds. These helpers act on the machine built last, so build()
 * has to come first, and pointers from an earlier build must not be used after the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/PlateStation.h"
#include "restaurants/icecream/IceSlaver.h"
#include "restaurants/seafood/CrabSlaver.h"
#include "restaurants/seafood/ShrimpSlaver.h"
#include "restaurants/western/WesternSlaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Plates = PlateStation<engine::Node>;

// The values serve as indexes into the name array in nameOf(), so a new member has to be added at
// the same position there, and to the switches in facts(), build(), touch() and remove().
enum Member { Ice, Western, Crab, Shrimp };

// One composition row and, if pictured, one picture layout. A base is written as a dish whose
// single food is itself, such as 1026 made of {1026}. A plate holding 1026 that is given 1030
// therefore becomes 4201, the row made of those two.
struct Dish {
    int shop, id;
    std::vector<int> foods;
    // The default lets a table entry leave the flag out. An entry with false still gets its
    // composition row, so the dish can be made by the table and yet cannot be drawn.
    bool pictured = true;
};

// Bases first; the ice dish 4202 lists its foods out of order, 4207 has no picture. Ice plate 4 has plate
// 1's base, so it takes what plate 1 takes.
const Dish kDishes[] = {
    {2, 1026, {1026}},
    {2, 1027, {1027}},
    {2, 1028, {1028}},
    {2, 4201, {1026, 1030}},
    {2, 4202, {1034, 1026, 1030}},
    {2, 4203, {1026, 1030, 1034, 1040}},
    {2, 4204, {1026, 1034}},
    {2, 4206, {1028, 1032}},
    {2, 4207, {1026, 1033}, false},
    {3, 1065, {1065}},
    {3, 4301, {1065, 1059}},
    {3, 4302, {1065, 1059, 1050}},
    {3, 4303, {1065, 1059, 1050, 1052}},
    {3, 4304, {1065, 1063}},
    {3, 4305, {1065, 1063, 1050}},
    {3, 4306, {1065, 1063, 1050, 1052}},
    {5, 1090, {1090}},
    {5, 1089, {1089}},
    {5, 4501, {1090, 1093}},
    {5, 4502, {1090, 1093, 1087}},
    {5, 4503, {1089, 1097}},
    {5, 4504, {1089, 1097, 1087}},
};

// The foods that get a record in the food table. A number left out here has no record at all,
// which is a different refusal from a known food that makes no dish.
struct ShopFoods {
    int shop;
    std::vector<int> foods;
};
// 1031 and 1035 have records but occur in none of the dishes above, so 1031 can stand for a known
// food that no ice plate takes. 9999 is left out of every list and stands for a food without a
// record.
const ShopFoods kFoods[] = {{2, {1026, 1027, 1028, 1030, 1031, 1032, 1033, 1034, 1035, 1040}},
                            {3, {1065, 1059, 1050, 1052, 1063}},
                            {5, {1090, 1089, 1093, 1097, 1087}}};

// tables() turns these names into .ogg entries, and the sound test expects plays of the matching
// voice paths. A machine that plays a further sound needs its name added here as well.
const char* const kSounds[] = {"Ice_Cream", "Fruits", "In_Plate", "TakeUp_Plate"};

// Dish pictures of a restaurant data file: one piece per food, 160 wide.
std::string pictureLayouts(int shop, const std::function<bool(const Dish&)>& keep) {
    // Builds the JSON text for one shop. The pieces are stacked 20 apart in the order the dish
    // lists its foods, so 4202 puts 1034 at y 0, 1026 at y 20 and 1030 at y 40.
    std::ostringstream out;
    out << "[";
    // Counts written rows, not visited ones. Dishes are skipped below, so the loop position could
    // not tell whether a comma is due.
    bool first = true;
    for (const Dish& dish : kDishes) {
        // Three reasons to leave a dish out: it belongs to another shop, it is marked as having no
        // picture, or the suite's own filter refuses it.
        if (dish.shop != shop || !dish.pictured || !keep(dish)) continue;
        out << (first ? "\n" : ",\n") << R"({"mid": )" << dish.id << R"(, "mw": 160, "mh": 120, "items": [)";
        for (size_t i = 0; i < dish.foods.size(); ++i)
            out << (i ? ", " : "") << R"({"itemid": )" << dish.foods[i]
                << R"(, "lv": [{"pic": [{"pn": "piece)" << dish.foods[i] << R"(", "x": 10, "y": )" << 20 * i
                << R"(, "w": 140, "h": 20}]}]})";
        out << "]}";
        first = false;
    }
    // With no dish kept this still yields a valid empty array.
    return out.str() + "\n]";
}

}  // namespace

// The plates of shops 2, 3 and 5 on the sample tree's layouts, over tables of their own: the bases and the
// dishes above, every food owned at level 0, each set of plates at the level a test gives it.
class AssemblyPlateTest : public StationTest {
protected:
    // Derived suites change the data by overriding keepsRow() and keepsPicture(), which are asked
    // while the text is built. This must therefore run on the finished object; a call from a base
    // constructor would not reach the overrides.
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 2;
        std::ostringstream food;
        food << "[";
        // After the opening bracket the stream position is 1, so the first row is written without
        // a leading comma and the later ones with it.
        for (const ShopFoods& shop : kFoods)
            for (int id : shop.foods)
                food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": )" << shop.shop << R"(, "ID": )" << id
                     << R"(, "name": "Food )" << id << R"(", "did": 2012, "ct": 2, "wt": 0})";
        tables.food = food.str() + "\n]";
        // The owned level picks the entry of "lv", and its "num" is the count of open plates.
        // Western plates at level 2 use the third entry, num 3, so plates 1 to 3 open and plate 4
        // stays locked. The first test's cases are these numbers.
        tables.facility = R"([
  {"sid": 2, "ID": 2012, "name": "Ice plates", "lv": [{"time": 0, "num": 3}, {"time": 0, "num": 6}, {"time": 0, "num": 6}]},
  {"sid": 3, "ID": 2019, "name": "Western plates", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3},
                                {"time": 0, "num": 4}]},
  {"sid": 5, "ID": 2037, "name": "Crab plates", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3}]},
  {"sid": 5, "ID": 2038, "name": "Shrimp plates", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3}]}
])";
        std::ostringstream compose;
        compose << "[";
        for (const Dish& dish : kDishes) {
            // A dish dropped here can still have its picture, because pictures are filtered
            // separately below. The two filters give two distinct ways for a base to fail.
            if (!keepsRow(dish)) continue;
            compose << (compose.tellp() > 1 ? ",\n" : "\n") << R"({"sid": )" << dish.shop << R"(, "psid": )"
                    << dish.id << R"(, "hecheng": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
            compose << "]}";
        }
        tables.compose = compose.str() + "\n]";
        // Captures this, so the override of the running suite decides and not the default in this
        // class.
        const auto keep = [this](const Dish& dish) { return keepsPicture(dish); };
        // Shop 2 is the tables' own shop and has a field for its pictures. The pictures of shops 3
        // and 5 go in as plain files, which SetUp() then has read by shop number.
        tables.pictureLayouts = pictureLayouts(2, keep);
        tables.files.emplace_back("res/AllRes/Data/3/3.json", pictureLayouts(3, keep));
        tables.files.emplace_back("res/AllRes/Data/5/5.json", pictureLayouts(5, keep));
        for (const char* layout : {"IceCream/IceSalver/IceSalver", "WesternFood/WesternSlaver/WesternSlaver",
                                   "SeaFood/CrabSlaver/CrabSlaver", "SeaFood/ShrimpSlaver/ShrimpSlaver"})
            tables.sampleFiles.push_back(std::string("res/GameScene/Scene/") + layout + ".csb.json");
        for (const char* shop : {"2", "3", "5"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/Gameshop/") + shop + "/Gameshop" +
                                         shop + ".plist.json");
        // The picture a locked shrimp plate is expected to hold.
        tables.frames.push_back({"AllRes/Picture/Common/null.png", 2, 2});
        // A frame for every food, named as the layouts name their pieces. The width of 140 matters
        // beyond drawing: the flight test drags such a piece and divides by 140 to get the scale
        // it must end at.
        for (const ShopFoods& shop : kFoods)
            for (int id : shop.foods)
                tables.frames.push_back({"AllRes/Picture/Gameshop/" + std::to_string(shop.shop) + "/piece" +
                                             std::to_string(id) + ".png",
                                         140, 20});
        for (const char* sound : kSounds)
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        return tables;
    }
    // What a suite leaves out of the tables.
    virtual bool keepsRow(const Dish&) const { return true; }
    // Leaving out a picture keeps the composition row, so isUsefullMaterial() can still accept a
    // food whose dish addOtherMaterial() then refuses to put on.
    virtual bool keepsPicture(const Dish&) const { return true; }

    // The base class goes first, since the lines after it work on the data it sets up. The tables
    // name shop 2 as theirs, so the pictures of shops 3 and 5 are read here.
    void SetUp() override {
        StationTest::SetUp();
        DataManager::shareDataManager()->readFromPsdFile(3);
        DataManager::shareDataManager()->readFromPsdFile(5);
        for (const ShopFoods& shop : kFoods)
            for (int id : shop.foods) setFoodLevel(shop.shop, id, 0);
    }

    // What the tests expect of one member. Both vectors are indexed by the plate counted from 0
    // and must have as many entries as plates says, because the loops run up to that count.
    struct Facts {
        int shop, equipment, plates;
        std::vector<int> bases;
        std::vector<float> scales;
    };
    static Facts facts(Member member) {
        switch (member) {
            case Ice:
                // Plates 4 to 6 repeat the bases of plates 1 to 3, which is why a test can use
                // plate % 3 to find the plates with base 1026.
                return {2, 2012, 6, {1026, 1027, 1028, 1026, 1027, 1028}, {1, 1, 1, 1, 1, 1}};
            case Western:
                return {3, 2019, 4, {1065, 1065, 1065, 1065}, {1.0f, 1.0f, 0.9f, 0.9f}};
            case Crab:
                // Each plate is 0.95 times the size of the one before it: 1, then 0.95, then 0.95
                // * 0.95 = 0.9025. The shrimp plates below follow the same steps.
                return {5, 2037, 3, {1090, 1090, 1090}, {1.0f, 0.95f, 0.9025f}};
            case Shrimp:
                return {5, 2038, 3, {1089, 1089, 1089}, {1.0f, 0.95f, 0.9025f}};
        }
        return {};
    }
    static const char* nameOf(Member member) {
        const char* names[] = {"ice", "western", "crab", "shrimp"};
        return names[member];
    }

    // The member's plates at the owned level, placed in the operation panel (the ones built before gone).
    Plates* build(Member member, int level) {
        // Clears the panel before the next machine goes in. Machines and pictures of an earlier
        // build may be freed by this, so a test has to fetch its pointers again after every build.
        m_operationPanel->removeAllChildren();
        const Facts f = facts(member);
        // The level has to be in the equipment row before the machine is created, because it
        // decides how many plates open. A level of -1 means the plates are not owned, and none
        // opens.
        VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(f.shop, f.equipment);
        EXPECT_NE(row, nullptr);
        if (row) (*row)["materiallv"] = level;
        // Set together with m_plates below. touch(), remove() and shop() choose by this value, so
        // the two must describe the same machine.
        m_member = member;
        switch (member) {
            case Ice:
                m_plates = place(IceSlaver::create(2, 1, 2012));
                break;
            case Western:
                m_plates = place(WesternSlaver::create(3, 1, 2019));
                break;
            case Crab:
                m_plates = place(CrabSlaver::create(5, 1, 2037));
                break;
            case Shrimp:
                m_plates = place(ShrimpSlaver::create(5, 1, 2038));
                break;
        }
        return m_plates;
    }
    // The scene's calls by each member's own names.
    void touch(int plate) {
        // m_plates has the type the four members share, while the operation has a different name
        // in each. The static_cast is not checked at run time; it is right because build() sets
        // m_member and m_plates as a pair.
        switch (m_member) {
            case Ice:
                static_cast<IceSlaver*>(m_plates)->touchIceCream(plate);
                break;
            case Western:
                static_cast<WesternSlaver*>(m_plates)->touchSlaver(plate);
                break;
            case Crab:
                static_cast<CrabSlaver*>(m_plates)->touchSlaver(plate);
                break;
            case Shrimp:
                static_cast<ShrimpSlaver*>(m_plates)->touchSlaver(plate);
                break;
        }
    }
    // Tells the machine that the dish has left the plate. In the serving tests it follows touch(),
    // which hides the picture, and it brings the base back.
    void remove(int plate) {
        switch (m_member) {
            case Ice:
                static_cast<IceSlaver*>(m_plates)->removeIceCream(plate);
                break;
            case Western:
                static_cast<WesternSlaver*>(m_plates)->removeWesternSlaver(plate);
                break;
            case Crab:
                static_cast<CrabSlaver*>(m_plates)->removeCrabSlaver(plate);
                break;
            case Shrimp:
                static_cast<ShrimpSlaver*>(m_plates)->removeShrimpSlaver(plate);
                break;
        }
    }
    int shop() const { return facts(m_member).shop; }
    // Plates are counted from 0 here. True means the food went on and the plate now holds a larger
    // dish; false means that nothing changed.
    bool add(int food, int plate) { return m_plates->addOtherMaterial(shop(), food, plate); }

    // The layouts number their nodes from 1, so plate 0 asks for "Lock_Image1" and plate 3 for
    // "Lock_Image4".
    Node* named(const std::string& name, int plate) const {
        return UiManager::GetChildByName(m_plates, name + std::to_string(plate + 1));
    }
    // The plate must be within the row. A plate of -1 would turn into a huge index, so tests of
    // plates outside the row check the range before they ask for a picture.
    ImageView* dish(int plate) const { return m_plates->getOperateImgVec().at(static_cast<size_t>(plate)); }
    // What the plate's anchor holds.
    std::vector<Node*> onAnchor(int plate) const {
        // Tests compare the whole list with the one picture they expect. That proves two things at
        // once: the new picture hangs on the anchor, and no older one was left beside it.
        std::vector<Node*> out;
        for (Node* child : named("FoodNode", plate)->getChildren()) out.push_back(child);
        return out;
    }

    Member m_member = Ice;
    // Null until the first build() and replaced by each later one.
    Plates* m_plates = nullptr;
};

// Walks every plate of the row at several levels. Lock, picture, tag and combination id have to
// agree for each plate; a plate that looks open but reports -1 would fail here.
TEST_F(AssemblyPlateTest, TheOwnedLevelOpensTheFirstPlatesAndLocksTheRest) {
    struct Case {
        Member member;
        int level, open;
    };
    // The open counts follow from "num" in the facility table. Western at level 5 is past its four
    // entries and gets the last one, 4 plates; -1 opens none.
    const Case cases[] = {{Ice, -1, 0},     {Ice, 0, 3},     {Ice, 1, 6},     {Ice, 2, 6},
                          {Western, -1, 0}, {Western, 0, 1}, {Western, 2, 3}, {Western, 3, 4},
                          {Western, 5, 4},  {Crab, -1, 0},   {Crab, 0, 1},    {Crab, 2, 3},
                          {Shrimp, 0, 1},   {Shrimp, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.member)) + " at level " + std::to_string(c.level));
        Plates* plates = build(c.member, c.level);
        ASSERT_NE(plates, nullptr);
        const Facts f = facts(c.member);
        // Asserted and not merely expected, since the loop below indexes both vectors up to this
        // count.
        ASSERT_EQ(plates->getOperateImgVec().size(), static_cast<size_t>(f.plates));
        ASSERT_EQ(plates->getCollisionPanelVec().size(), static_cast<size_t>(f.plates));
        for (int plate = 0; plate < f.plates; ++plate) {
            SCOPED_TRACE(plate);
            const bool open = plate < c.open;
            EXPECT_EQ(named("Lock_Image", plate)->isVisible(), !open);
            if (c.member == Ice) {
                EXPECT_EQ(named("Plate_Image", plate)->isVisible(), open);
            }
            EXPECT_EQ(dish(plate)->isVisible(), open);
            EXPECT_EQ(dish(plate)->getTag(), open ? f.bases[static_cast<size_t>(plate)] : -1);
            EXPECT_EQ(plates->getCombinationId(0, plate), open ? f.bases[static_cast<size_t>(plate)] : -1);
            EXPECT_EQ(plates->getCollisionPanelVec()[static_cast<size_t>(plate)],
                      named("Collision_Panel", plate));
            // A locked plate takes nothing, an open one what its base makes a dish with (of the ice bases,
            // only plate 1's and 4's take 1030).
            const int food = f.shop == 2 ? 1030 : f.shop == 3 ? 1059 : c.member == Crab ? 1093 : 1097;
            // 1026 with 1030 is dish 4201, while neither 1027 nor 1028 has a row with 1030. So
            // plates 0 and 3 take it and the other four do not.
            const bool takes = f.shop != 2 || plate % 3 == 0;
            EXPECT_EQ(plates->isUsefullMaterial(f.shop, food, plate), open && takes);
        }
        // One step outside either end of the row has to answer -1, the same as a locked plate.
        EXPECT_EQ(plates->getCombinationId(0, -1), -1);
        EXPECT_EQ(plates->getCombinationId(0, f.plates), -1);
    }
}

TEST_F(AssemblyPlateTest, EachPlateStandsItsBaseOnItsAnchorAtThePlatesScaleAlsoAfterADishAndARestart) {
    for (Member member : {Ice, Western, Crab, Shrimp}) {
        SCOPED_TRACE(nameOf(member));
        const Facts f = facts(member);
        // Level 5 is past the end of all four "lv" lists, so the last entry applies and the whole
        // row is open.
        build(member, 5);
        for (int plate = 0; plate < f.plates; ++plate) {
            SCOPED_TRACE(plate);
            const float scale = f.scales[static_cast<size_t>(plate)];
            ImageView* base = dish(plate);
            EXPECT_EQ(onAnchor(plate), std::vector<Node*>{base});
            // The anchor is the middle of the lower edge, so a picture scaled to 0.9 still stands
            // on the same spot instead of floating above the plate.
            EXPECT_EQ(base->getAnchorPoint(), Vec2(0.5f, 0.0f));
            EXPECT_FLOAT_EQ(base->getScale(), scale);
            EXPECT_FALSE(base->getChildren().empty());  // drawn from the dish pictures
        }
        // A dish made on the last plate stands at that plate's scale, and so does the base that follows it.
        const int last = f.plates - 1;
        // Each food makes a dish with the base of the last plate: 1028 and 1032 give 4206, 1065
        // and 1059 give 4301, 1090 and 1093 give 4501, 1089 and 1097 give 4503.
        const int food = member == Ice ? 1032 : member == Western ? 1059 : member == Crab ? 1093 : 1097;
        ASSERT_TRUE(add(food, last));
        EXPECT_FLOAT_EQ(dish(last)->getScale(), f.scales.back());
        touch(last);
        remove(last);
        // The returning base grows for 0.2 s, as the serving test shows. Measured earlier, its
        // scale would still be on the way to the plate's own.
        stepSeconds(0.25f);
        EXPECT_EQ(dish(last)->getTag(), f.bases.back());
        EXPECT_FLOAT_EQ(dish(last)->getScale(), f.scales.back());
    }
}

// A locked plate's hidden picture is its base's, the shrimp plates' the common empty picture.
TEST_F(AssemblyPlateTest, ALockedPlateHidesItsBasesPictureOrTheCommonEmptyOne) {
    for (Member member : {Ice, Western, Crab, Shrimp}) {
        SCOPED_TRACE(nameOf(member));
        // Level 0 opens three ice plates and one of each other member, so the last plate is locked
        // for all four.
        build(member, 0);
        const int locked = facts(member).plates - 1;
        ImageView* picture = dish(locked);
        EXPECT_EQ(onAnchor(locked), std::vector<Node*>{picture});
        EXPECT_EQ(picture->getTag(), -1);
        EXPECT_FALSE(picture->isVisible());
        if (member == Shrimp) {
            EXPECT_EQ(picture->getPictureName(), "AllRes/Picture/Common/null.png");
        } else {
            // A picture put together from pieces has them as children, so a list that is not empty
            // shows that the base was really drawn, even though it is hidden.
            EXPECT_FALSE(picture->getChildren().empty());
        }
    }
}

// Each case calls isUsefullMaterial() and then addOtherMaterial() on a fresh machine. After the
// refusal the content, the picture object and the anchor must be what they were, and no sound may
// have played.
TEST_F(AssemblyPlateTest, AFoodThePlateCannotTakeIsRefusedAndThePictureStays) {
    struct Case {
        const char* what;
        Member member;
        int level, shop, food, plate;
        // Kept apart from the result of the add because the two can differ. 1026 with 1033 is dish
        // 4207 in the table, so the food counts as useful, but the dish has no picture and the add
        // is refused.
        bool useful;
        const char* said;  // a log fragment, or null
    };
    const Case cases[] = {
        {"plates not owned", Ice, -1, 2, 1030, 0, false, nullptr},
        {"no food record", Ice, 1, 2, 9999, 0, false, nullptr},
        {"another restaurant's food", Ice, 1, 3, 1059, 0, false, "shopid is error"},
        {"a plate before the first", Ice, 1, 2, 1030, -1, false, nullptr},
        {"a plate past the last", Ice, 1, 2, 1030, 6, false, nullptr},
        {"a plate past the last", Western, 3, 3, 1059, 4, false, nullptr},
        {"a plate past the last", Crab, 2, 5, 1093, 3, false, nullptr},
        {"a locked plate", Ice, 0, 2, 1030, 3, false, nullptr},
        {"a locked plate", Western, 0, 3, 1059, 1, false, nullptr},
        {"a locked plate", Shrimp, 0, 5, 1097, 2, false, nullptr},
        {"no such dish", Ice, 1, 2, 1031, 0, false, nullptr},
        {"no such dish", Western, 0, 3, 1050, 0, false, nullptr},
        {"no such dish", Crab, 0, 5, 1097, 0, false, nullptr},
        {"a dish without a picture", Ice, 1, 2, 1033, 0, true, "dish 4207 has no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.member)) + ": " + c.what);
        Plates* plates = build(c.member, c.level);
        const bool onAPlate = c.plate >= 0 && c.plate < facts(c.member).plates;
        // Null for a plate outside the row, where there is no picture to ask for.
        // getCombinationId() accepts such a plate and answers -1, so the content check runs for
        // every case.
        ImageView* before = onAPlate ? dish(c.plate) : nullptr;
        const int content = plates->getCombinationId(0, c.plate);
        // Starts the capture afresh, so that a fragment found below was logged by the two calls
        // under test and not by build() or an earlier case.
        Log::stopCapture();
        Log::startCapture();
        AudioEngine::clearCalls();
        EXPECT_EQ(plates->isUsefullMaterial(c.shop, c.food, c.plate), c.useful);
        EXPECT_FALSE(plates->addOtherMaterial(c.shop, c.food, c.plate));
        EXPECT_EQ(plates->getCombinationId(0, c.plate), content);
        if (onAPlate) {
            EXPECT_EQ(dish(c.plate), before);
            EXPECT_EQ(onAnchor(c.plate), std::vector<Node*>{before});
        }
        EXPECT_TRUE(played().empty());
        if (c.said) {
            EXPECT_TRUE(Log::capturedContains(c.said));
        }
    }
}

TEST_F(AssemblyPlateTest, ADishIsTheSameWhateverOrderItsFoodsCameIn) {
    build(Ice, 1);
    // Plate 1 goes from 1026 over 4201 to 4202, plate 4 from 1026 over 4204 to 4202. The row of
    // 4202 lists 1034 first, so neither order of adding matches the order in the table.
    ASSERT_TRUE(add(1030, 0));
    ASSERT_TRUE(add(1034, 0));
    ASSERT_TRUE(add(1034, 3));
    ASSERT_TRUE(add(1030, 3));
    for (int plate : {0, 3}) {
        EXPECT_EQ(m_plates->getCombinationId(0, plate), 4202);
        EXPECT_EQ(dish(plate)->getTag(), 4202);
        EXPECT_EQ(onAnchor(plate), std::vector<Node*>{dish(plate)});
    }
    // The dish goes on growing.
    EXPECT_TRUE(add(1040, 3));
    EXPECT_EQ(m_plates->getCombinationId(0, 3), 4203);
}

// While the tutorial stands at a gate's key, only its food on the first plate goes on, and the next key is
// posted (and taken by the tutorial) before the plate shows the new dish; the same food on another plate,
// which the composition table allows, is refused without a post.
TEST_F(AssemblyPlateTest, EachTutorialGateLetsOnlyItsFoodOnTheFirstPlateAndPostsBeforeThePictureChanges) {
    struct Case {
        Member member;
        // Both plates get the same foods, so they hold the same dish when the gate is set. A
        // refusal on the other plate can then only come from the gate.
        std::vector<int> before;  // put on plate 1 and on the other plate first
        const char* key;
        int food;
        const char* posts;
        int otherPlate;
        int result;
    };
    const Case cases[] = {
        {Ice, {}, "Gt2_1_2", 1030, "Gt2_1_3", 3, 4201},
        {Ice, {1030}, "Gt2_1_3", 1034, "Gt2_1_4", 3, 4202},
        {Ice, {1030, 1034}, "Gt2_1_7", 1040, "Gt2_1_8", 3, 4203},
        {Western, {}, "Gt3_1_11", 1059, "Gt3_1_12", 1, 4301},
        {Western, {1059}, "Gt3_1_12", 1050, "Gt3_1_13", 1, 4302},
        {Western, {1059, 1050}, "Gt3_1_13", 1052, "Gt3_1_14", 1, 4303},
        {Western, {}, "Gt3_27_5", 1063, "Gt3_27_6", 1, 4304},
        {Western, {1063}, "Gt3_27_6", 1050, "Gt3_27_7", 1, 4305},
        {Western, {1063, 1050}, "Gt3_27_7", 1052, "Gt3_27_8", 1, 4306},
        {Crab, {}, "Gt5_1_11", 1093, "Gt5_1_12", 1, 4501},
        {Crab, {1093}, "Gt5_1_12", 1087, "Gt5_1_13", 1, 4502},
        {Shrimp, {}, "Gt5_14_4", 1097, "Gt5_14_5", 1, 4503},
        {Shrimp, {1097}, "Gt5_14_5", 1087, "Gt5_14_6", 1, 4504},
    };
    // -2 is neither a dish number nor the -1 of a locked plate. If it is still there after the
    // add, the event was not sent.
    int contentWhenPosted = -2;
    // Runs while the post is under way and notes what plate 1 shows at that moment. For the second
    // ice case it must see 4201, although the add ends with 4202.
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData", [&](EventCustom*) { contentWhenPosted = dish(0)->getTag(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        build(c.member, 5);
        // No key is set while the first foods go on, so no gate can hold them back or post
        // anything.
        setGuide("");
        for (int food : c.before) {
            ASSERT_TRUE(add(food, 0));
            ASSERT_TRUE(add(food, c.otherPlate));
        }
        const int content = dish(0)->getTag();
        // The key is set after the preparation, and the posts noted so far are dropped. What
        // m_guideKeys holds from here on comes from the adds below.
        setGuide(c.key);
        m_guideKeys.clear();
        // The table allows the food on the other plate, so this is true although the add right
        // after it is refused. The gate belongs to adding and not to the question whether a dish
        // exists.
        EXPECT_TRUE(m_plates->isUsefullMaterial(shop(), c.food, c.otherPlate));
        EXPECT_FALSE(add(c.food, c.otherPlate));
        EXPECT_EQ(dish(c.otherPlate)->getTag(), content);
        EXPECT_TRUE(m_guideKeys.empty());

        contentWhenPosted = -2;
        EXPECT_TRUE(add(c.food, 0));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posts});
        EXPECT_EQ(contentWhenPosted, content);
        EXPECT_EQ(dish(0)->getTag(), c.result);
        // The tutorial has moved on to the posted key by now, so the gate just passed is no longer
        // the current one.
        EXPECT_TRUE(GlobalData::shareGlobalData()->isGuideEvent(c.posts));
    }
    // Past the gates every plate takes what the table allows, and nothing is posted.
    build(Ice, 1);
    // The last key of the first ice steps; none of the cases above lists it as a gate. Plate 4
    // takes 1030 again, as the table allows.
    setGuide("Gt2_1_4");
    m_guideKeys.clear();
    EXPECT_TRUE(add(1030, 3));
    EXPECT_TRUE(m_guideKeys.empty());
}

TEST_F(AssemblyPlateTest, ServingADishBringsItsPlatesBaseBackGrowingFromAlmostNothing) {
    struct Case {
        Member member;
        int plate, food, base;
        float scale;
    };
    const Case cases[] = {
        {Ice, 2, 1032, 1028, 1.0f},
        {Western, 3, 1059, 1065, 0.9f},
        {Crab, 1, 1093, 1090, 0.95f},
        {Shrimp, 2, 1097, 1089, 0.9025f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.member));
        build(c.member, 5);
        // The pictures of the other plates are kept as pointers and compared at the end, so even
        // an identical replacement would be noticed.
        std::vector<ImageView*> others;
        for (int plate = 0; plate < facts(c.member).plates; ++plate)
            if (plate != c.plate) others.push_back(dish(plate));
        ASSERT_TRUE(add(c.food, c.plate));
        touch(c.plate);
        // A lifted dish is hidden but stays in its place until remove() says it was served.
        EXPECT_FALSE(dish(c.plate)->isVisible());
        remove(c.plate);
        // Fetched after remove(), because the picture wanted now is the base's and not the dish's.
        ImageView* base = dish(c.plate);
        EXPECT_EQ(base->getTag(), c.base);
        EXPECT_TRUE(base->isVisible());
        EXPECT_EQ(onAnchor(c.plate), std::vector<Node*>{base});
        EXPECT_FLOAT_EQ(base->getScale(), 0.01f);
        // The growth is sampled at three points: larger than its final size at 0.1 s, exactly that
        // size at 0.2 s, and unchanged at 0.3 s. For western plate 4 that means above 0.9, then
        // 0.9 twice.
        stepSeconds(0.1f);
        // Backing out, it passes its size before it settles.
        EXPECT_GT(base->getScale(), c.scale);
        stepSeconds(0.1f);
        EXPECT_FLOAT_EQ(base->getScale(), c.scale);
        stepSeconds(0.1f);
        EXPECT_FLOAT_EQ(base->getScale(), c.scale);
        std::vector<ImageView*> after;
        for (int plate = 0; plate < facts(c.member).plates; ++plate)
            if (plate != c.plate) after.push_back(dish(plate));
        EXPECT_EQ(after, others);
    }
}

TEST_F(AssemblyPlateTest, FoodsAndPicksSoundAsEachMemberSays) {
    struct Case {
        Member member;
        // The list of sounds may be shorter than this one: the ice case puts on three foods and
        // expects two plays, so one of them is silent.
        std::vector<int> foods;           // put on plate 1 in turn
        std::vector<std::string> sounds;  // what they played
        const char* pick;                 // lifting the dish; "": silent
    };
    const Case cases[] = {
        {Ice, {1030, 1034, 1040}, {"voice/Ice_Cream.ogg", "voice/Fruits.ogg"}, ""},
        {Western, {1059, 1050}, {"voice/In_Plate.ogg", "voice/In_Plate.ogg"}, "voice/TakeUp_Plate.ogg"},
        {Crab, {1093}, {"voice/In_Plate.ogg"}, "voice/TakeUp_Plate.ogg"},
        {Shrimp, {1097}, {"voice/In_Plate.ogg"}, "voice/TakeUp_Plate.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.member));
        build(c.member, 5);
        // Clears the calls after the build and again before the lift, so that each comparison sees
        // the sounds of one step alone.
        AudioEngine::clearCalls();
        for (int food : c.foods) ASSERT_TRUE(add(food, 0));
        EXPECT_EQ(played(), c.sounds);
        AudioEngine::clearCalls();
        touch(0);
        // Looks at the first character of the expected sound; when there is none, the list of
        // plays must be empty.
        EXPECT_EQ(played(), *c.pick ? std::vector<std::string>{c.pick} : std::vector<std::string>{});
    }
}

// The dragged piece is still under way at 0.45 s and home by 0.55 s for 1500 units, so the speed
// lies between about 2700 and 3300 units a second. Its final scale depends on the plate: 160 / 140
// = 1.143 on ice plate 4, and 160 * 0.9 / 140 = 1.029 on western plate 4.
TEST_F(AssemblyPlateTest, ADishDroppedNowhereFliesHomeInTheTimeItsDistanceTakesAndShowsAgain) {
    for (Member member : {Ice, Western}) {
        SCOPED_TRACE(nameOf(member));
        build(member, 5);
        // Index 3 exists in the ice row of six and the western row of four. The crab and shrimp
        // rows end at index 2.
        const int plate = 3;
        ASSERT_TRUE(add(member == Ice ? 1030 : 1059, plate));
        ImageView* content = dish(plate);
        touch(plate);
        // Taken in world coordinates, because the dragged piece lives in another panel than the
        // plate.
        const Vec2 home = named("FoodNode", plate)->convertToWorldSpace(content->getPosition());
        ImageView* dragged = pickUp("AllRes/Picture/Gameshop/2/piece1030.png", home + Vec2(0.0f, 1500.0f));
        // Landing takes the piece off its parent, which could free it. The extra reference keeps
        // it alive for the checks on position and scale and is given back by the release() below.
        dragged->retain();
        m_plates->fallingToPlate(dragged, plate);
        stepSeconds(0.45f);
        EXPECT_NE(dragged->getParent(), nullptr);
        EXPECT_FALSE(content->isVisible());
        stepSeconds(0.1f);
        EXPECT_EQ(dragged->getParent(), nullptr);
        // The piece has no parent any more, so its last position is converted through the drag
        // panel, whose coordinates it was in.
        EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
        // It ends at the width of the dish it stands for: 160 at the plate's scale, over its own 140.
        EXPECT_FLOAT_EQ(dragged->getScale(), 160.0f * facts(member).scales[plate] / 140.0f);
        dragged->release();
        EXPECT_TRUE(content->isVisible());
        // The hidden dish is shown again as the same object; flying home does not build a new
        // picture.
        EXPECT_EQ(dish(plate), content);
    }
    // A give-back for a plate the row does not have only takes the picture away.
    ImageView* stray = pickUp("AllRes/Picture/Gameshop/2/piece1030.png", Vec2(100.0f, 100.0f));
    stray->retain();
    // The western plates were built last and have indexes 0 to 3, so 4 is the first one past the
    // row.
    m_plates->fallingToPlate(stray, 4);
    EXPECT_EQ(stray->getParent(), nullptr);
    stray->release();
}

// A food put on a plate while its dish is still flying home: the new dish shows, and the landing leaves it.
TEST_F(AssemblyPlateTest, AFoodPutOnAPlateWhoseDishIsFlyingHomeStaysWhenTheFlightLands) {
    build(Ice, 1);
    // Lifts the bare base: no food has been added yet, so plate 1 still holds 1026.
    touch(0);
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/2/piece1030.png", Vec2(800.0f, 700.0f));
    dragged->retain();
    m_plates->fallingToPlate(dragged, 0);
    // Far too short for the flight to end, so the food below goes on while the plate's own picture
    // is hidden.
    stepSeconds(0.05f);
    ASSERT_TRUE(add(1030, 0));
    // Long enough for the landing, which would normally show the plate's picture again. Here the
    // plate has become 4201 in the meantime and has to remain so.
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_EQ(dish(0)->getTag(), 4201);
    EXPECT_TRUE(dish(0)->isVisible());
    EXPECT_EQ(onAnchor(0), std::vector<Node*>{dish(0)});
}

TEST_F(AssemblyPlateTest, CallsForAPlateTheRowDoesNotHaveOrALockedOneChangeNothing) {
    build(Western, 0);
    // One index before the row and one after it. The calls return nothing, so the test is that
    // they do no harm and that plate 1 still has its base afterwards.
    for (int plate : {-1, 4}) {
        touch(plate);
        remove(plate);
    }
    // Index 2 is the third plate, and the log counts from 1, hence "plate 3" below. Without the
    // refusal, remove() would put a base on a plate that is still locked.
    remove(2);  // locked
    EXPECT_EQ(dish(2)->getTag(), -1);
    EXPECT_FALSE(dish(2)->isVisible());
    EXPECT_TRUE(named("Lock_Image", 2)->isVisible());
    EXPECT_EQ(dish(0)->getTag(), 1065);
    EXPECT_TRUE(Log::capturedContains("plate 3 is locked"));
}

// Shop 2's base 1027 cannot be drawn and shop 5's shrimp base 1089 has no composition row.
class AssemblyPlateWithoutBasePicturesTest : public AssemblyPlateTest {
protected:
    // 1089 loses its composition row and keeps its picture. With 1027 below it is the other way
    // round, so the suite covers both halves of the data a base needs.
    bool keepsRow(const Dish& dish) const override { return !(dish.shop == 5 && dish.id == 1089); }
    bool keepsPicture(const Dish& dish) const override { return !(dish.shop == 2 && dish.id == 1027); }
};

TEST_F(AssemblyPlateWithoutBasePicturesTest, APlateWhoseBaseCannotBeDrawnStaysLockedEmptyAndTakesNothing) {
    struct Case {
        Member member;
        // Indexes from 0. Base 1027 belongs to the second and fifth ice plates, and 1089 to all
        // three shrimp plates.
        std::vector<int> locked;
        const char* report;  // null: none
    };
    const Case cases[] = {{Ice, {1, 4}, "IceSlaver initdata Error"}, {Shrimp, {0, 1, 2}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.member));
        Log::stopCapture();
        Log::startCapture();
        // Level 2 opens the whole row of both members, so a plate found locked is locked because
        // of its base.
        Plates* plates = build(c.member, 2);
        ASSERT_NE(plates, nullptr);
        // Stopping hands over the lines logged during the build. They are kept for exact counts,
        // and a new capture runs for the calls that follow.
        const std::vector<std::string> lines = Log::stopCapture();
        Log::startCapture();
        const Facts f = facts(c.member);
        for (int plate = 0; plate < f.plates; ++plate) {
            SCOPED_TRACE(plate);
            const bool broken = std::find(c.locked.begin(), c.locked.end(), plate) != c.locked.end();
            EXPECT_EQ(named("Lock_Image", plate)->isVisible(), broken);
            if (c.member == Ice) {
                EXPECT_EQ(named("Plate_Image", plate)->isVisible(), !broken);
            }
            // An ordinary locked plate holds a hidden picture on its anchor. A plate whose base
            // cannot be drawn holds nothing at all.
            EXPECT_EQ(onAnchor(plate).empty(), broken);
            EXPECT_EQ(plates->getCombinationId(0, plate), broken ? -1 : f.bases[static_cast<size_t>(plate)]);
            const int base = f.bases[static_cast<size_t>(plate)];
            EXPECT_EQ(linesWith(lines, "base food " + std::to_string(base) + " of plate " +
                                           std::to_string(plate + 1) + " has no picture"),
                      broken ? 1 : 0);
        }
        // The ice plates report once for each broken plate, two lines here, while the shrimp
        // plates log no such line.
        EXPECT_EQ(linesWith(lines, "initdata Error"), c.report ? static_cast<int>(c.locked.size()) : 0);
        if (c.report) {
            EXPECT_EQ(linesWith(lines, c.report), static_cast<int>(c.locked.size()));
        }
        const int food = c.member == Ice ? 1031 : 1097;
        EXPECT_FALSE(plates->isUsefullMaterial(f.shop, food, c.locked[0]));
        EXPECT_FALSE(plates->addOtherMaterial(f.shop, food, c.locked[0]));
        EXPECT_TRUE(onAnchor(c.locked[0]).empty());
    }
}
