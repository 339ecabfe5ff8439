/*
 * Builds the small hamburger shop the tests play in: JSON tables, station layouts, picture frames,
 * sounds and a scene layout, all made in code or copied from the sample tree. SetUp writes the
 * data first, lets a subclass change it through beforeStart, then starts the game and sets the
 * owned levels. The tables refer to one another by id and picture name, so a food, its dish rows
 * and its frames have to change together. Tests then call enter or enterPlaying to get a running
 * level, and use the position helpers and stepUntil to touch it and let frames pass.
 */
#include "HamburgerSceneFixture.h"

#include "SeatedCustomer.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

// The order matters: a key's index here is its sub-step number. guideRows writes the sub-steps in
// this order and standAt turns a key back into its index, so "Gt1_1_8" is sub-step 4.
const std::vector<std::string> HamburgerSceneTest::kGuideKeys = {
    "Gt1_1_1",  "Gt1_1_2",  "Gt1_1_3",  "Gt1_1_4",  "Gt1_1_8",     "Gt1_1_9",  "Gt1_1_10",
    "Gt1_1_11", "Gt1_1_12", "Gt1_6_1",  "Gt1_6_2",  "Gt1_9_1",     "Gt1_9_2",  "Gt1_9_3",
    "Gt1_21_2", "Gt1_21_3", "Gt1_24_2", "Gt1_24_3", "guideevent9", "Gt1_99_1", "Gt1_99_2"};

namespace {

// The "spine" name and the two "play" keys match role_a.json and its animations, which SetUp
// writes.
const char* const kRoles = R"([
  {"id": 1, "spine": "role_a", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200,
   "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]}
])";

// "upid" links a food to its next stage, as in 1002 -> 1010 -> 1011 -> 1012. Tests depend on
// details here: 1041 has no "did", which gives the logged refusal when 1005 is tapped, and the
// "sp" prices 8, 20 and 1 give the trash charges 4, 10 and 0.
const char* const kFoods = R"([
  {"sid": 1, "ID": 1004, "name": "Bun", "did": 2003, "ct": 1, "wt": 0, "upid": 1040, "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1006, "name": "Napkin", "did": 2003, "ct": 0, "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1005, "name": "Onion", "did": 2003, "ct": 1, "upid": 1041, "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1041, "name": "Sliced onion", "ct": 2},
  {"sid": 1, "ID": 1000, "name": "Flat bun", "did": 2004, "ct": 1, "upid": 1040, "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1040, "name": "Bun on a plate", "did": 2003, "ct": 2},
  {"sid": 1, "ID": 1002, "name": "Raw patty", "did": 2004, "ct": 1, "wt": 8, "upid": 1010,
   "lv": [{"sp": 6}]},
  {"sid": 1, "ID": 1010, "did": 2004, "ct": 0, "wt": 5, "upid": 1011, "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1011, "did": 2004, "ct": 2, "wt": 20, "upid": 1012, "img": [{"pic": "cooked1.png"}]},
  {"sid": 1, "ID": 1012, "did": 2004, "ct": 2, "wt": 0, "img": [{"pic": "burnt.png"}]},
  {"sid": 1, "ID": 1019, "name": "Pictureless patty", "did": 2004, "ct": 2, "wt": 20,
   "img": [{"pic": "raw1.png"}], "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1003, "name": "Cheese", "did": 2003, "ct": 2, "lv": [{"sp": 8}]},
  {"sid": 1, "ID": 1007, "name": "Tomato", "did": 2003, "ct": 2, "lv": [{"sp": 2}]},
  {"sid": 1, "ID": 1008, "name": "Truffle", "did": 2003, "ct": 2, "lv": [{"sp": 20}]},
  {"sid": 1, "ID": 1009, "name": "Salt", "did": 2003, "ct": 2, "lv": [{"sp": 1}]},
  {"sid": 1, "ID": 1018, "name": "Chips", "did": 2008, "ct": 2, "img": [{"pic": "chips_tray.png"}],
   "lv": [{"sp": 3}]},
  {"sid": 1, "ID": 1028, "name": "Chicken", "did": 2009, "ct": 2, "img": [{"pic": "chicken_tray.png"}],
   "lv": [{"sp": 3}]},
  {"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031, "lv": [{"sp": 3}]},
  {"sid": 1, "ID": 1031, "did": 2002, "ct": 2},
  {"sid": 1, "ID": 4010, "name": "Burger", "did": 2003, "ct": 2},
  {"sid": 1, "ID": 4011, "name": "Chips burger", "did": 2003, "ct": 2},
  {"sid": 1, "ID": 4012, "name": "Burnt burger", "did": 2003, "ct": 2}
])";

}  // namespace

// HamburgerSceneWithoutColaRowTest cuts the 2002 row out by searching for the exact text that
// opens the 2002 and 2003 rows. Keep that spelling and keep 2003 right after 2002, or the cut
// removes the wrong text.
const char* const HamburgerSceneTest::kFacilityRows = R"([
  {"sid": 1, "ID": 2002, "name": "Cola pourer", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3}]},
  {"sid": 1, "ID": 2003, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 1, "ID": 2004, "name": "Patty pan", "lv": [{"time": 0, "num": 4}]},
  {"sid": 1, "ID": 2005, "name": "Keep-warm tray", "lv": [{"time": 0, "num": 3}], "cids": [1011, 1012]},
  {"sid": 1, "ID": 2006, "name": "Chips fryer", "lv": [{"time": 0, "num": 2}]},
  {"sid": 1, "ID": 2007, "name": "Chicken fryer", "lv": [{"time": 0, "num": 2}]},
  {"sid": 1, "ID": 2008, "name": "Chips tray", "lv": [{"time": 0, "num": 2}]},
  {"sid": 1, "ID": 2009, "name": "Chicken tray", "lv": [{"time": 0, "num": 2}]}
])";

namespace {

// Dishes: a food alone, or what a plate makes of its bun.
const std::vector<std::pair<int, std::vector<int>>> kDishes = {
    {1003, {1003}}, {1008, {1008}},       {1009, {1009}},       {1011, {1011}},
    {1012, {1012}}, {1018, {1018}},       {1028, {1028}},       {1031, {1031}},
    {1040, {1040}}, {4010, {1040, 1011}}, {4011, {1040, 1018}},
};

// Paths below Scene/HamburgerScene/, used by SetUp for both the source in the sample tree and the
// copy among the test assets.
const char* const kStationLayouts[] = {
    "FryingPan/FryingPan.csb.json",     "FryingPan/MeatFry/MeatFry.csb.json",
    "KeepHot/KeepHot.csb.json",         "Salver/Salver.csb.json",
    "FryGrillPot/FryGrillPot.csb.json", "FryGrillPot/ChipEffect/ChipEffect.csb.json",
    "ColaMachine/ColaMachine.csb.json",
};

// Base names only; SetUp adds the voice/ folder and the .ogg ending.
const char* const kSounds[] = {"Order",          "Get_Food",      "Get_Food_Fail",   "Npc_Warning",
                               "Npc_Angry_male", "Customer_Wait", "Set_Money",       "Get_Money",
                               "Steak_Heating",  "Steak_Tips",    "Steak_Fail_Tips", "Steak_Heating_Fail",
                               "Chips",          "Fry",           "foodripe1",       "Add_Cola",
                               "Add_Cola_Over",  "Delete_all",    "Tap_Button"};

// Includes the patty pictures named by "img" in kFoods, and dp8.png and dp9.png, which the trash
// tests expect for the shut and the open lid.
const char* const kStationPictures[] = {"dp73.png", "dp57.png",    "dp58.png",  "dp61.png",  "dp74.png",
                                        "dp81.png", "dp82.png",    "dp16.png",  "dp86.png",  "dp87.png",
                                        "dp88.png", "dp89.png",    "dp90.png",  "dp91.png",  "dp95.png",
                                        "dp96.png", "dp99.png",    "dp100.png", "dp108.png", "dp109.png",
                                        "raw1.png", "cooked1.png", "burnt.png", "dp8.png",   "dp9.png"};

// The raw-stock test names some of these by level: dp105.png for 1004 at level 1, dp79.png for
// 1002 at level 2 and dp54.png for 1000 at level 0.
const char* const kRawStockPictures[] = {
    "dp103.png", "dp105.png", "dp104.png", "dp85.png", "dp87.png",  "dp86.png", "dp53.png",
    "dp49.png",  "dp52.png",  "dp54.png",  "dp55.png", "dp56.png",  "dp81.png", "dp77.png",
    "dp79.png",  "dp67.png",  "dp63.png",  "dp65.png", "dp106.png", "dp96.png", "dp95.png"};

// Each food of a dish becomes one picture piece, 10 higher than the one before: 4010 gets
// piece1040 at y 0 and piece1011 at y 10. The matching frames are added in SetUp from the same
// kDishes list. Dish 4012 is absent from that list and so gets no layout.
std::string dishLayouts() {
    std::ostringstream out;
    out << "[";
    for (size_t i = 0; i < kDishes.size(); ++i) {
        const auto& [dish, foods] = kDishes[i];
        out << (i ? ", " : "") << R"({"mid": )" << dish << R"(, "mw": 80, "mh": 60, "items": [)";
        for (size_t k = 0; k < foods.size(); ++k) {
            out << (k ? ", " : "") << R"({"itemid": )" << foods[k] << R"(, "lv": [{"pic": [{"pn": "piece)"
                << foods[k] << R"(", "x": 0, "y": )" << 10 * k << R"(, "w": 80, "h": 20}]}]})";
        }
        out << "]}";
    }
    out << "]";
    return out.str();
}

// The fixed 4012 row ends with its own comma, so the first row of the loop adds none. That gives
// valid JSON only while kDishes has at least one entry.
std::string compositionRows() {
    std::ostringstream out;
    // A dish the plates know but nothing can picture: a bun with a burnt patty.
    out << R"([{"sid": 1, "psid": 4012, "hecheng": [1040, 1012]}, )";
    for (size_t i = 0; i < kDishes.size(); ++i) {
        const auto& [dish, foods] = kDishes[i];
        out << (i ? ", " : "") << R"({"sid": 1, "psid": )" << dish << R"(, "hecheng": [)";
        for (size_t k = 0; k < foods.size(); ++k) out << (k ? ", " : "") << foods[k];
        out << "]}";
    }
    out << "]";
    return out.str();
}

// Writes one main step for shop 1, level 1, with a sub-step for each key of kGuideKeys, in that
// order.
std::string guideRows() {
    std::ostringstream out;
    out << R"([{"mainstep": 1, "sid": 1, "lv": 1, "substep": [)";
    for (size_t i = 0; i < HamburgerSceneTest::kGuideKeys.size(); ++i) {
        const std::string& key = HamburgerSceneTest::kGuideKeys[i];
        // The small rectangle lets a test tell inside from outside: a drag to (600, 300) must not
        // move the food, while one to (1550, 50) must.
        const bool small = key == "Gt1_6_1";
        out << (i ? ", " : "") << R"({"event": ")" << key << R"(", "type": 0, "rectx": )"
            << (small ? 1500 : 0) << R"(, "recty": 0, "rectwidth": )" << (small ? 100 : 1664)
            << R"(, "rectheight": )" << (small ? 100 : 768)
            << R"(, "pause": 0, "lock": 0, "text": "text100"})";
    }
    out << "]}]";
    return out.str();
}

// The raw-stock panel and its parents stay at the origin, so positions inside it are also world
// positions. rawStock() and trash() repeat these numbers and must be changed with them.
void registerSceneLayout() {
    LayoutBuilder layout(HamburgerSceneTest::kSceneLayout);
    layout.size(1664.0f, 768.0f);
    layout.panel("Person_Panel").size(1664.0f, 768.0f);
    layout.panel("Money_Panel").size(1664.0f, 768.0f);
    LayoutNodeBuilder operation = layout.panel("Operation_Panel").size(1664.0f, 768.0f);
    operation.node("Cola_Panel").at(300.0f, 500.0f);
    LayoutNodeBuilder stock = operation.panel("RawStock_Panel").size(640.0f, 220.0f);
    stock.image("Trash_Image", "AllRes/Picture/Gameshop/1/dp8.png").at(50.0f, 150.0f);
    stock.panel("TrashClick_Panel").at(0.0f, 100.0f).size(100.0f, 100.0f);
    // Positions count from 1. For n = 7, x is 420: the touch panel covers 420 to 480 and both
    // images stand at (450, 30). Touch areas are 10 apart, and the ninth ends at 620, inside the
    // panel's 640.
    for (int n = 1; n <= HamburgerScene::kRawStockCount; ++n) {
        const std::string number = std::to_string(n);
        const float x = 70.0f * static_cast<float>(n - 1);
        stock.image("Material_Image" + number).at(x + 30.0f, 30.0f).size(50.0f, 50.0f);
        stock.image("Cover_Image" + number).at(x + 30.0f, 30.0f).size(50.0f, 50.0f);
        stock.panel("Material_Panel" + number).at(x, 0.0f).size(60.0f, 60.0f);
    }
    layout.panel("Drag_Panel").size(1664.0f, 768.0f);
    LayoutNodeBuilder ui = layout.panel("Ui_Panel").size(1664.0f, 768.0f);
    HamburgerSceneTest::addHeadUpWidgets(ui);
    ui.button("Pause_Button").at(1590.0f, 740.0f).size(40.0f, 40.0f);
    layout.registerLayout();
}

}  // namespace

// The order is part of the contract: tables and files first, then beforeStart, then startGame, and
// the owned levels last, because they are written into save rows of the started game.
void HamburgerSceneTest::SetUp() {
    LevelTest::SetUp();
    // Capture begins before the game starts, so logLinesWith also counts lines logged while it
    // loads.
    Log::startCapture();
    setTable("role", kRoles);
    setTable("food", kFoods);
    setTable("facility", kFacilityRows);
    setTable("confihecheng", compositionRows());
    setTable("guide", guideRows());
    // Edits the existing level rows in place rather than replacing the table, so their other
    // members and the rows of other shops stay as they are. A row without one of the erased
    // members is no error.
    testing_support::GameTables::edit(assets().path(), "level", [](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray()) {
            if (row["sid"].GetInt() != kShop) continue;
            row.EraseMember("unlock");
            row.EraseMember("role");
            row.EraseMember("Tip");
        }
    });
    writeAsset("Data/1/1.json", dishLayouts());
    // substr(4) drops the leading "res/", so the copy lands at "Customer/Customer.csb.json".
    for (const char* file : {"res/Customer/Customer.csb.json", "res/PayMoney/PayMoney.csb.json"})
        writeAsset(std::string(file).substr(4),
                   testing_support::readFile(std::string(SW_TEST_ASSETS) + "/" + file));
    for (const char* layout : kStationLayouts) {
        const std::string path = std::string("Scene/HamburgerScene/") + layout;
        writeAsset(path, testing_support::readFile(std::string(SW_TEST_ASSETS) + "/res/GameScene/" + path));
    }
    writeAsset("role_a.json",
               R"({"bounds": [-60, 0, 120, 240], "animations": [{"name": "walk", "duration": 0.8},
                                  {"name": "idle", "duration": 1.2}]})");
    // One file per pourer level, numbered from 1 while the levels in the save count from 0.
    for (int level = 1; level <= 3; ++level) {
        writeAsset("cola/" + std::to_string(level) + ".json",
                   R"({"bounds": [-30, 0, 60, 100], "animations": [{"name": "play", "duration": 2.0},
                       {"name": "daiji", "duration": 1.0}, {"name": "play1", "duration": 0.5}]})");
    }
    // The files are empty: they give each sound a file to be found, with nothing in it to play.
    for (const char* sound : kSounds) writeAsset(std::string("voice/") + sound + ".ogg", "");
    for (const char* frame : {"AllRes/Picture/Common/S288.png", "AllRes/Picture/Common/S290.png",
                              "AllRes/Picture/Common/S139.png", "AllRes/Picture/Common/null.png"})
        addFrame(frame, 90.0f, 90.0f);
    for (const char* picture : kStationPictures)
        addFrame(std::string("AllRes/Picture/Gameshop/1/") + picture, 70, 40);
    // A food used by several dishes is added again with the same size; 1040 comes up three times,
    // for 1040, 4010 and 4011.
    for (const auto& dish : kDishes)
        for (int food : dish.second)
            addFrame("AllRes/Picture/Gameshop/1/piece" + std::to_string(food) + ".png", 80, 20);
    for (const char* picture : kRawStockPictures)
        addFrame(std::string("AllRes/Picture/Material/1/") + picture, 50, 50);
    // The names match the "img" entries of foods 1018 and 1028.
    for (const char* picture : {"chips_tray.png", "chicken_tray.png"})
        addFrame(std::string("AllRes/Picture/Material/1/") + picture, 80, 60);
    registerSceneLayout();

    // The last point at which a subclass can replace a table, as the test without a cola row does
    // with "facility".
    beforeStart();
    GlobalData* store = startGame();
    DataManager::shareDataManager()->readFromPsdFile(kShop);
    // The check is needed when a subclass has removed a machine: without its save row
    // setEquipmentLevel would fail the test.
    for (int equipment : {2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009})
        if (store->getEquipmentDatabyid(kShop, equipment)) setEquipmentLevel(equipment, 0);
    // Each id listed needs a save row, or setFoodLevel fails. The later stages 1010, 1011, 1012
    // and 1031 are not set here.
    for (int food : {1004, 1006, 1005, 1041, 1000, 1040, 1002, 1019, 1003, 1008, 1009, 1018, 1028, 1021, 4010,
                     4011, 4012})
        setFoodLevel(food, 0);
    // Level -1 means not owned, so raw-stock position 7 shows its cover and refuses touches.
    setFoodLevel(1007, -1);

    // Records the guide keys the game posts, in order. Tests clear m_guideKeys before the touch
    // they check, since the list otherwise grows through the whole test.
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData", [this](EventCustom* event) {
            // The user data is read as a C string and copied, so the recorded key does not depend
            // on the event afterwards.
            m_guideKeys.emplace_back(static_cast<const char*>(event->getUserData()));
        });
}

// Capture stops last, so what the base logs while tearing down is still captured.
void HamburgerSceneTest::TearDown() {
    LevelTest::TearDown();
    Log::stopCapture();
}

// The chapter has to be selected before the scene is created. The level is looked up again in the
// running scene after one frame, so null also covers a scene that did not become the running one
// or has no "rootlayer" of this type.
TestHamburgerScene* HamburgerSceneTest::enter(int chapter) {
    selectLevel(kShop, chapter);
    Scene* next = TestHamburgerScene::createSceneWithfile(kSceneLayout);
    if (!next) return nullptr;
    director()->replaceScene(next);
    step();
    Scene* running = scene();
    auto* level = running ? dynamic_cast<TestHamburgerScene*>(running->getChildByName("rootlayer")) : nullptr;
    // With the flag off, tests seat their own customers through seatWaiting and can count on who
    // is there.
    if (level) level->m_bcreatecustomer = false;
    return level;
}

// Returns null both when the level was not built and when play has not started within 5 seconds of
// frames, so callers need a single check.
TestHamburgerScene* HamburgerSceneTest::enterPlaying(int chapter) {
    TestHamburgerScene* level = enter(chapter);
    if (!level) return nullptr;
    // The target prompt closes by itself.
    if (!stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f)) return nullptr;
    return level;
}

// The centre of the 60 x 60 touch area, n counted from 1: position 4 gives (240, 30). The range is
// not checked.
Vec2 HamburgerSceneTest::rawStock(int n) {
    return Vec2(70.0f * static_cast<float>(n - 1) + 30.0f, 30.0f);
}

Vec2 HamburgerSceneTest::trash() {
    return Vec2(50.0f, 150.0f);
}

Vec2 HamburgerSceneTest::centre(const Node* node) {
    return middle(CommonMethod::getWorldBoundingBox(node));
}

Vec2 HamburgerSceneTest::middle(const Rect& rect) {
    return Vec2(rect.getMidX(), rect.getMidY());
}

// Null when the customer could not be seated or was not waiting within 5 seconds of frames. Two
// customers may share a seat; the tests on who answers a drop do that to make them overlap.
Customer* HamburgerSceneTest::seatWaiting(TestHamburgerScene* level, const std::vector<int>& foods,
                                          int seat) {
    Customer* customer = seatCustomer(level, kShop, foods, seat);
    if (!customer || !stepUntil([customer] { return customer->isWaiting(); }, 5.0f)) return nullptr;
    return customer;
}

// Counts 60 frames to a second and asks done before each step, so a condition that already holds
// costs no frame. With a limit of 5 seconds it asks up to 301 times, the first time at frame 0.
bool HamburgerSceneTest::stepUntil(const std::function<bool()>& done, float limitSeconds) {
    const int limit = static_cast<int>(limitSeconds * 60.0f);
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return true;
        step();
    }
    return false;
}

// Changes the save row, not a level on screen, so tests call it before enter. A missing row fails
// the test but returns only from this helper; the caller runs on.
void HamburgerSceneTest::setFoodLevel(int foodId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(kShop, foodId);
    ASSERT_NE(row, nullptr) << "no save row of food " << foodId;
    (*row)["materiallv"] = level;
}

// Works like setFoodLevel, for machines. For the cola machine, -1 gives no pourer and levels 0 to
// 2 give one to three.
void HamburgerSceneTest::setEquipmentLevel(int equipmentId, int level) {
    VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(kShop, equipmentId);
    ASSERT_NE(row, nullptr) << "no save row of equipment " << equipmentId;
    (*row)["materiallv"] = level;
}

// Starts the guide data first and then overwrites its sub-step and event, because starting puts
// the guide at its beginning. Both fields are set from the same key so that they agree.
void HamburgerSceneTest::standAt(const std::string& key) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->SetUpGuideStepData(kShop, kGuidedChapter);
    const auto at = std::find(kGuideKeys.begin(), kGuideKeys.end(), key);
    // A key missing from kGuideKeys fails here, before the sub-step is changed; the end position
    // must not be used as an index.
    ASSERT_NE(at, kGuideKeys.end()) << key;
    store->guideSubStep = static_cast<int>(at - kGuideKeys.begin());
    store->guideEvent = key;
    UiManager::CloseGuide();
}

// Counts lines, not occurrences, from the start of SetUp on. A test that expects 1 therefore also
// proves the message was not logged earlier or twice.
int HamburgerSceneTest::logLinesWith(const std::string& text) const {
    const auto& lines = Log::captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}
