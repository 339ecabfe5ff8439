/*
 * Builds a small game for each station test: tables, layouts, sounds and picture frames are
 * written as files, the game is started over them, and the save is set to known levels. tables()
 * is the place to vary this, since SetUp() installs what the StationTables it returns contain. The
 * order in SetUp() matters: the files have to be there before the game starts, and levels can be
 * set only once the game has handed out its store. The other helpers change the save, place
 * stations and dragged pictures, or read results back from records and from the AudioEngine's call
 * log.
 */
#include "StationFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppDelegate.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "state/GlobalData.h"
#include "support/GameStart.h"

using namespace engine;

namespace {

// Rows are chained by "upid": 1002 leads to 1010 and that to 1012, which has no successor. Several
// rows exist for one edge case: 1006 and 1023 have a wait of -1, 1009 and 1105 state none, 1016
// has an empty picture list and 1020 names no equipment. Id 1002 appears again under shop 2, so a
// lookup has to go by shop and id together. Food 1021 is absent here because tables() inserts it.
const char* const kFood = R"([
  {"sid": 1, "ID": 1002, "name": "Raw patty", "did": 2004, "ct": 2, "wt": 8, "upid": 1010,
   "img": [{"pic": "raw1.png"}, {"pic": "raw2.png"}, {"pic": "raw3.png", "pics": 1.1}]},
  {"sid": 1, "ID": 1010, "did": 2004, "ct": 2, "wt": 8, "upid": 1012,
   "img": [{"pic": "cooked1.png"}, {"pic": "cooked2.png"}, {"pic": "cooked3.png", "pics": 1.2}]},
  {"sid": 1, "ID": 1012, "did": 2004, "ct": 2, "wt": 2, "img": [{"pic": "burnt.png", "pics": 0.9}]},
  {"sid": 1, "ID": 1006, "name": "Quick patty", "did": 2004, "ct": 2, "wt": -1, "upid": 1010,
   "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1007, "name": "Thin patty", "did": 2004, "ct": 2, "wt": 2, "upid": 1010,
   "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1008, "name": "Raw chips", "did": 2004, "ct": 2, "wt": 3, "upid": 1018,
   "img": [{"pic": "chips.png"}]},
  {"sid": 1, "ID": 1018, "did": 2008, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1013, "name": "Small patty", "did": 2004, "ct": 2, "wt": 3, "upid": 1010,
   "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1024, "name": "Thin slice", "did": 2004, "ct": 2, "wt": 3, "upid": 1012,
   "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1022, "name": "Quick chain", "did": 2004, "ct": 2, "wt": 3, "upid": 1023,
   "img": [{"pic": "raw1.png"}]},
  {"sid": 1, "ID": 1023, "did": 2004, "ct": 2, "wt": -1, "upid": 1012, "img": [{"pic": "cooked1.png"}]},
  {"sid": 1, "ID": 1009, "name": "Pan sauce", "did": 2004, "ct": 1, "upid": 1019},
  {"sid": 1, "ID": 1019, "did": 2008, "ct": 2},
  {"sid": 1, "ID": 1016, "name": "Plain patty", "did": 2004, "ct": 2, "wt": 3, "upid": 1017, "img": []},
  {"sid": 1, "ID": 1017, "did": 2004, "ct": 2, "wt": 8, "img": []},
  {"sid": 1, "ID": 1004, "name": "Bun", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1011, "name": "Lettuce", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1003, "name": "Cheese", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1005, "name": "Onion", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1014, "name": "Pickle", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1015, "name": "Flatbread", "did": 2003, "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1020, "name": "Nameless station", "ct": 2, "wt": 0},
  {"sid": 1, "ID": 1101, "name": "Raw chips", "did": 2006, "ct": 1, "wt": 10, "upid": 1102,
   "img": [{"pic": "chips_raw.png"}, {"pic": "chips_raw2.png", "pics": 1.2}]},
  {"sid": 1, "ID": 1102, "did": 2006, "ct": 0, "wt": 5, "upid": 1103, "img": [{"pic": "chips_fried.png"}]},
  {"sid": 1, "ID": 1103, "did": 2008, "ct": 2, "wt": 0,
   "img": [{"pic": "chips_tray.png", "pics": 0.8}, {"pic": "chips_tray2.png"}]},
  {"sid": 1, "ID": 1104, "name": "Quick chips", "did": 2006, "ct": 1, "wt": -1, "upid": 1103,
   "img": [{"pic": "chips_raw.png"}]},
  {"sid": 1, "ID": 1105, "name": "Ready chips", "did": 2006, "ct": 1, "upid": 1103},
  {"sid": 1, "ID": 1106, "name": "Thin chips", "did": 2006, "ct": 1, "wt": 4, "upid": 1102,
   "img": [{"pic": "chips_raw.png"}]},
  {"sid": 1, "ID": 1107, "name": "Thin chips to go", "did": 2006, "ct": 1, "wt": 4, "upid": 1103,
   "img": [{"pic": "chips_raw.png"}]},
  {"sid": 1, "ID": 1111, "name": "Raw chicken", "did": 2007, "ct": 1, "wt": 10, "upid": 1112,
   "img": [{"pic": "chicken_raw.png"}, {"pic": "chicken_raw2.png", "pics": 1.2}]},
  {"sid": 1, "ID": 1112, "did": 2007, "ct": 0, "wt": 5, "upid": 1113, "img": [{"pic": "chicken_fried.png"}]},
  {"sid": 1, "ID": 1113, "did": 2009, "ct": 2, "wt": 0,
   "img": [{"pic": "chicken_tray.png", "pics": 0.8}, {"pic": "chicken_tray2.png"}]},
  {"sid": 1, "ID": 1114, "name": "Quick chicken", "did": 2007, "ct": 1, "wt": -1, "upid": 1113,
   "img": [{"pic": "chicken_raw.png"}]},
  {"sid": 1, "ID": 1115, "name": "Ready chicken", "did": 2007, "ct": 1, "upid": 1113},
  {"sid": 1, "ID": 1116, "name": "Thin chicken", "did": 2007, "ct": 1, "wt": 4, "upid": 1112,
   "img": [{"pic": "chicken_raw.png"}]},
  {"sid": 1, "ID": 1117, "name": "Thin chicken to go", "did": 2007, "ct": 1, "wt": 4, "upid": 1113,
   "img": [{"pic": "chicken_raw.png"}]},
  {"sid": 1, "ID": 1031, "did": 2002, "ct": 2, "wt": 0, "img": [{"pic": "cola_full.png"}]},
  {"sid": 2, "ID": 1002, "name": "Cone", "did": 2004, "ct": 2, "wt": 8}
])";

// Food 1021 as the cola pourer pours it, unless a test states its own row.
const char* const kColaRow =
    R"({"sid": 1, "ID": 1021, "name": "Cola", "did": 2002, "ct": 0, "wt": 8, "upid": 1031})";

// The owned level picks the "lv" entry, so the plates have num 2 at level 0 and 3 at level 1. The
// two fryers run the other way, from 2 down to 1.
const char* const kFacility = R"([
  {"sid": 1, "ID": 2003, "name": "Plates", "lv": [{"time": 2, "num": 2}, {"time": 1, "num": 3}]},
  {"sid": 1, "ID": 2004, "name": "Patty pan", "lv": [{"time": 2, "num": 2}, {"time": 1, "num": 3}]},
  {"sid": 1, "ID": 2005, "name": "Keep-warm tray", "lv": [{"time": 2, "num": 2}, {"time": 1, "num": 3}],
   "cids": [1010, 1012]},
  {"sid": 1, "ID": 2008, "name": "Chips tray", "lv": [{"time": 0, "num": 2}]},
  {"sid": 1, "ID": 2009, "name": "Chicken tray", "lv": [{"time": 0, "num": 2}]},
  {"sid": 1, "ID": 2006, "name": "Chips fryer", "lv": [{"time": 3, "num": 2}, {"time": 3, "num": 1}]},
  {"sid": 1, "ID": 2007, "name": "Chicken fryer", "lv": [{"time": 3, "num": 2}, {"time": 3, "num": 1}]},
  {"sid": 1, "ID": 2002, "name": "Cola pourer", "lv": [{"time": 3, "num": 1}, {"time": 0, "num": 2}]}
])";

// Each row names a dish and the foods it is made of; a single food can be a dish too, as 1004 is.
// No row joins bun and onion (1005), which the refusal tests need.
const char* const kCompose = R"([
  {"sid": 1, "psid": 1004, "hecheng": [1004]},
  {"sid": 1, "psid": 4002, "hecheng": [1004, 1011]},
  {"sid": 1, "psid": 4003, "hecheng": [1004, 1011, 1003]},
  {"sid": 1, "psid": 4004, "hecheng": [1004, 1003]},
  {"sid": 1, "psid": 4005, "hecheng": [1004, 1014]},
  {"sid": 1, "psid": 1015, "hecheng": [1015]}
])";

// Dish pictures of the restaurant data file: one piece per ingredient.
std::string dishLayout(int dish, const std::vector<int>& foods) {
    std::ostringstream out;
    out << R"({"mid": )" << dish << R"(, "mw": 160, "mh": 120, "items": [)";
    // Pieces are stacked 20 apart in the order given: dishLayout(4002, {1004, 1011}) puts
    // piece1004 at y 0 and piece1011 at y 20.
    for (size_t i = 0; i < foods.size(); ++i) {
        // The separator goes in front of each piece but the first, since JSON allows no comma
        // after the last.
        out << (i ? ", " : "") << R"({"itemid": )" << foods[i] << R"(, "lv": [{"pic": [{"pn": "piece)"
            << foods[i] << R"(", "x": 10, "y": )" << 20 * i << R"(, "w": 140, "h": 20}]}]})";
    }
    out << "]}";
    return out.str();
}

// Relative to the HamburgerScene folder, which tables() puts in front. Each has to exist among the
// sample assets, as these files are copied and not made up.
const char* const kStationLayouts[] = {
    "FryingPan/FryingPan.csb.json",     "FryingPan/MeatFry/MeatFry.csb.json",
    "KeepHot/KeepHot.csb.json",         "Salver/Salver.csb.json",
    "FryGrillPot/FryGrillPot.csb.json", "FryGrillPot/ChipEffect/ChipEffect.csb.json",
    "ColaMachine/ColaMachine.csb.json",
};

// Installed as empty files. The tests look at the engine's call log and states, and the lengths
// come from audio-lengths.json.
const char* const kSounds[] = {"Steak_Heating",      "Steak_Tips", "Steak_Fail_Tips",
                               "Steak_Heating_Fail", "Chips",      "Fry",
                               "foodripe1",          "Add_Cola",   "Add_Cola_Over"};

// The cup's skeleton by the player's level of the cola + 1; the third pours in no time at all.
const char* const kColaSkeletons[][2] = {
    {"cola/1", R"({"bounds": [-30, 0, 60, 100], "animations": [{"name": "play", "duration": 2.0},
                  {"name": "daiji", "duration": 1.0}, {"name": "play1", "duration": 0.5}]})"},
    {"cola/2", R"({"bounds": [-30, 0, 60, 100], "animations": [{"name": "play", "duration": 2.5},
                  {"name": "daiji", "duration": 1.0}, {"name": "play1", "duration": 0.5}]})"},
    {"cola/3", R"({"bounds": [-30, 0, 60, 100], "animations": [{"name": "play", "duration": 0},
                  {"name": "daiji", "duration": 1.0}, {"name": "play1", "duration": 0.5}]})"},
};

// Registered as frames of 70 x 40. The pickle has its piece1014.png here, so dish 4005 lacks its
// entry in the picture layouts and not the piece itself.
const char* const kPictures[] = {
    "dp73.png",        "dp57.png",         "dp58.png",         "dp61.png",       "dp74.png",
    "dp81.png",        "dp82.png",         "dp16.png",         "raw1.png",       "raw2.png",
    "raw3.png",        "cooked1.png",      "cooked2.png",      "cooked3.png",    "burnt.png",
    "chips.png",       "piece1004.png",    "piece1011.png",    "piece1003.png",  "piece1014.png",
    "dp86.png",        "dp87.png",         "dp88.png",         "dp89.png",       "dp90.png",
    "dp91.png",        "dp95.png",         "dp96.png",         "dp99.png",       "dp100.png",
    "dp108.png",       "dp109.png",        "chips_raw.png",    "chips_raw2.png", "chips_fried.png",
    "chicken_raw.png", "chicken_raw2.png", "chicken_fried.png"};

// Finished portions are drawn twice as large as a tray shows them.
const char* const kPortionPictures[] = {"chips_tray.png", "chips_tray2.png", "chicken_tray.png",
                                        "chicken_tray2.png", "cola_full.png"};

}  // namespace

// The default set, for the hamburger stations. A derived fixture may return a set of its own
// instead.
StationTables StationTest::tables() const {
    StationTables tables;
    tables.shop = kShop;
    tables.food = kFood;
    // Puts the cola row right behind the opening bracket with a comma after it, which stays valid
    // JSON because kFood has further rows to follow.
    tables.food.insert(tables.food.find('[') + 1, "\n  " + colaFoodRow() + ",");
    tables.facility = kFacility;
    tables.compose = kCompose;
    // Four dishes get pictures. Dishes 4005 and 1015 have recipes but none here, and the tests of
    // refused food depend on that gap.
    tables.pictureLayouts = "[" + dishLayout(1004, {1004}) + ", " + dishLayout(4002, {1004, 1011}) + ", " +
                            dishLayout(4003, {1004, 1011, 1003}) + ", " + dishLayout(4004, {1004, 1003}) +
                            "]";
    for (const char* layout : kStationLayouts)
        tables.sampleFiles.push_back(std::string("res/GameScene/Scene/HamburgerScene/") + layout);
    for (const char* sound : kSounds)
        tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
    // Add_Cola lasts 1.6 s, the other sounds the default of 1.0 s.
    tables.files.emplace_back("audio-lengths.json",
                              R"({"default": 1.0, "sounds": {"voice/Add_Cola.ogg": 1.6}})");
    for (const auto& skeleton : kColaSkeletons)
        tables.files.emplace_back(std::string("res/AllRes/Spine/") + skeleton[0] + ".json", skeleton[1]);
    tables.frames.push_back({"AllRes/Picture/Common/null.png", 2, 2});
    for (const char* picture : kPictures)
        tables.frames.push_back({std::string("AllRes/Picture/Gameshop/1/") + picture, 70, 40});
    for (const char* picture : kPortionPictures)
        tables.frames.push_back({std::string("AllRes/Picture/Material/1/") + picture, 80, 60});
    // SetUp() puts all of these at level 0, so each needs a row in the save. Later stages such as
    // 1010 and 1012 are not listed, and neither is 1020.
    tables.equipment = {2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009};
    tables.foods = {1002, 1006, 1007, 1008, 1009, 1013, 1016, 1024, 1022, 1004, 1011, 1003, 1005,
                    1014, 1015, 1101, 1104, 1105, 1106, 1107, 1111, 1114, 1115, 1116, 1117, 1021};
    return tables;
}

void StationTest::SetUp() {
    // Comes before everything else, so that state left behind by an earlier test cannot reach this
    // one.
    testing_support::resetGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    // Messages from the start of the game are captured too, so a test that expects silence has to
    // restart the capture first.
    Log::startCapture();
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& path : AppDelegate::searchPaths()) files->addSearchPath(path);
    files->setWritablePath(m_writable.path());

    // A virtual call, so a derived fixture's tables are the ones used. It is made once, and the
    // steps below read this copy.
    const StationTables setup = tables();
    // Has to be set before the level setters run, as they look rows up under m_shop.
    m_shop = setup.shop;
    writeAsset("res/AllRes/Data/food.json", setup.food);
    writeAsset("res/AllRes/Data/facility.json", setup.facility);
    writeAsset("res/AllRes/Data/confihecheng.json", setup.compose);
    const std::string shop = std::to_string(setup.shop);
    // A set without dish pictures gets no file at all, rather than an empty one.
    if (!setup.pictureLayouts.empty())
        writeAsset("res/AllRes/Data/" + shop + "/" + shop + ".json", setup.pictureLayouts);
    for (const std::string& file : setup.sampleFiles) copySampleAsset(file);
    for (const auto& [path, content] : setup.files) writeAsset(path, content);
    for (const StationTables::Frame& frame : setup.frames) addFrame(frame.name, frame.width, frame.height);

    // The store returned here is what the level setters and setGuide() write to, so none of them
    // may be called earlier.
    m_store = testing_support::startGame();
    DataManager::shareDataManager()->readFromPsdFile(setup.shop);
    for (int equipment : setup.equipment) setEquipmentLevel(equipment, 0);
    for (int food : setup.foods) setFoodLevel(food, 0);

    m_operationPanel = Node::create();
    m_dragPanel = Node::create();
    scene()->addChild(m_operationPanel);
    // The higher order draws a dragged picture over the stations.
    scene()->addChild(m_dragPanel, 10);

    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Both listeners capture this, so they must not be called once the fixture is gone. The
    // payload belongs to the sender and is copied at once: an int here, a C string for the guide
    // keys.
    dispatcher->addCustomEventListener("Event_FinishFoodJump", [this](EventCustom* event) {
        m_jumps.push_back(*static_cast<const int*>(event->getUserData()));
    });
    dispatcher->addCustomEventListener("Event_UpdateGuideData", [this](EventCustom* event) {
        m_guideKeys.emplace_back(static_cast<const char*>(event->getUserData()));
    });
}

std::string StationTest::colaFoodRow() const {
    return kColaRow;
}

// The capture ends after scene and game are taken down, so what they log on the way is still
// caught. Quiet mode is global and has to be switched back for tests that follow.
void StationTest::TearDown() {
    UiTest::TearDown();
    testing_support::resetGame();
    Log::stopCapture();
    Log::setQuiet(false);
}

void StationTest::copySampleAsset(const std::string& relativePath) {
    // Binary mode keeps the bytes as they are on every platform.
    std::ifstream in(std::filesystem::path(SW_TEST_ASSETS) / relativePath, std::ios::binary);
    // Leaves this function only: SetUp() goes on with the next file, with the test already marked
    // as failed.
    ASSERT_TRUE(in) << "no sample asset " << relativePath;
    std::stringstream text;
    text << in.rdbuf();
    writeAsset(relativePath, text.str());
}

// Writes into the save row itself, with -1 for not owned. Stations that choose their layout while
// being created see the level only if it is set before that. A missing row fails the test and
// changes nothing.
void StationTest::setEquipmentLevel(int equipmentId, int level) {
    VariantMap* row = m_store->getEquipmentDatabyid(m_shop, equipmentId);
    ASSERT_NE(row, nullptr) << "no save row of equipment " << equipmentId;
    (*row)["materiallv"] = level;
}

// For the shop under test; the overload below reaches other shops.
void StationTest::setFoodLevel(int foodId, int level) {
    setFoodLevel(m_shop, foodId, level);
}

// Takes the shop as well, because food ids repeat between shops, as 1002 does in kFood.
void StationTest::setFoodLevel(int shopId, int foodId, int level) {
    VariantMap* row = m_store->getFoodDatabyid(shopId, foodId);
    ASSERT_NE(row, nullptr) << "no save row of food " << foodId;
    (*row)["materiallv"] = level;
}

// Sets the state without posting an event, so m_guideKeys holds only what other code posts.
void StationTest::setGuide(const std::string& key) {
    m_store->guideEvent = key;
}

// A null station, as a failed create() gives, is reported here and not added.
void StationTest::addToOperationPanel(Node* station) {
    ASSERT_NE(station, nullptr);
    m_operationPanel->addChild(station);
}

// Takes a world point, so callers need not know where the drag panel lies. The panel holds the
// picture, and a test that reads it after its flight has to retain it.
ImageView* StationTest::pickUp(const std::string& frame, const Vec2& world) {
    ImageView* picture = ImageView::create(frame);
    picture->setPosition(m_dragPanel->convertToNodeSpace(world));
    m_dragPanel->addChild(picture);
    return picture;
}

// Keeps the order of the records, which for plates is the order of filling. Each record has to be
// a map with an "index" entry.
std::vector<int> StationTest::indexesOf(const VariantList& records) {
    std::vector<int> indexes;
    for (const Variant& record : records) indexes.push_back(record.asMap().at("index").asInt());
    return indexes;
}

std::vector<int> StationTest::idsOf(const VariantList& list) {
    std::vector<int> ids;
    for (const Variant& id : list) ids.push_back(id.asInt());
    return ids;
}

// Unlike copySampleAsset(), this does not fail the test when the file cannot be opened; it gives
// an empty string.
std::string StationTest::sampleText(const std::string& relativePath) {
    std::ifstream in(std::filesystem::path(SW_TEST_ASSETS) / relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists starts in order, with repeats and with the ".ogg" extension, whether or not the sound
// still runs.
std::vector<std::string> StationTest::played() {
    std::vector<std::string> files;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play") files.push_back(call.file);
    return files;
}

// An id of -1 stands for no sound and is answered without asking the engine. A paused sound does
// not count as playing; isPaused() covers it.
bool StationTest::isPlaying(int audioId) {
    return audioId != -1 && AudioEngine::getState(audioId) == AudioEngine::AudioState::Playing;
}

bool StationTest::isPaused(int audioId) {
    return audioId != -1 && AudioEngine::getState(audioId) == AudioEngine::AudioState::Paused;
}

// Takes the name without ".ogg". The comparison itself is added up, 1 for a matching start and 0
// for any other call.
int StationTest::timesPlayed(const std::string& sound) {
    int count = 0;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        count += call.operation == "play" && call.file == sound + ".ogg";
    return count;
}

std::string StationTest::soundOf(int audioId) {
    const std::string file = AudioEngine::getFilePath(audioId);
    // Cuts off the four characters of ".ogg", so voice/Chips.ogg becomes voice/Chips. A path of
    // four characters or fewer, such as an empty one, comes back whole.
    return file.size() > 4 ? file.substr(0, file.size() - 4) : file;
}

// One id for each start, so there are as many as timesPlayed() counts. They can be passed on to
// isPlaying() and isPaused().
std::vector<int> StationTest::soundStarts(const std::string& sound) {
    std::vector<int> ids;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.file == sound + ".ogg") ids.push_back(call.id);
    return ids;
}

// Reads track 0. With nothing set there it gives an empty string, so a comparison with a name
// fails instead of following a null entry; the skeleton itself must not be null.
std::string StationTest::animationOn(SkeletonAnimation* skeleton) {
    TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}
