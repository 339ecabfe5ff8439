/*
 * The fixture for tests that play a level: it prepares small known tables, a recording host and
 * the level's layout, then starts the game on request. SetUp() only writes the tables, so a test
 * can still change them before startGame() or enterLevel() reads them. The save lives in the
 * test's writable folder and survives stopGame(), which lets a test start again on the same save.
 * Custom events and host calls are recorded along the way for later checks. TearDown() removes the
 * scene before the singletons it uses.
 */
#include "support/LevelTest.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/CallJavaHelper.h"
#include "level/LevelEntry.h"
#include "screens/LayoutView.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameStart.h"
#include "support/GameTables.h"
#include "support/HostCalls.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

namespace testing_support {

using namespace engine;

namespace {

// The rows that replace five sample tables, as table name and JSON text. Level ids are 100 * sid +
// lv, so shop 1, level 3 is 103. Fields such as "Tip", "stargold", "role" and "Filter" appear in
// some levels only, which covers both cases. Level 102 unlocks 9999, an id with no row here. In
// "adorn", the "cwt" of Floor runs from 0 to 3 and that of Tables is 0, 10, 100 or 1000, so a sum
// of the two such as 102 points to one pair of rows.
const std::vector<std::pair<std::string, std::string>>& dataSet() {
    static const std::vector<std::pair<std::string, std::string>> tables = {
        {"level", R"([
  {"sid": 1, "lv": 1, "id": 101, "time": 100, "gold": 420, "piggem": 2, "Tip": 1002,
   "rules": [{"pn": 4, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}, {"pn": 3, "wt": 3.0, "ti": 3.5, "stp": 3, "op": 5, "mx": 2}],
   "req": [{"id": 4002}, {"id": 1013}], "unlock": [1000, 1002, 2002, 10001]},
  {"sid": 1, "lv": 2, "id": 102, "time": 75, "gold": 800, "piggem": 3, "stargold": [300, 500, 800], "role": [2, 3],
   "rules": [{"pn": 5, "wt": 1.5, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}],
   "req": [{"id": 4002}], "unlock": [1004, 1003, 2003, 10003, 9999]},
  {"sid": 1, "lv": 3, "id": 103, "time": 125, "gold": 660, "piggem": 2, "Tip": 1004, "Filter": 1,
   "rules": [{"pn": 6, "wt": 2.5, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}, {"pn": 5, "wt": 3.0, "ti": 3.5, "stp": 3, "op": 5, "mx": 2}],
   "req": [{"id": 4002}]},
  {"sid": 2, "lv": 1, "id": 201, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]},
  {"sid": 2, "lv": 2, "id": 202, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]},
  {"sid": 3, "lv": 1, "id": 301, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]},
  {"sid": 4, "lv": 1, "id": 401, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]}
])"},
        {"food", R"([
  {"sid": 1, "ID": 1000, "did": 2003, "ct": 2, "wt": 0, "img": [{"pic": "dp54.png"}], "scale": {"pick": 1.2, "menu": 0.8}, "name": "Bun", "key": "text201", "plv": 1, "lv": [{"sg": 0, "sd": 0, "exp": 0, "sp": 3}, {"sg": 60, "sd": 2, "exp": 10, "sp": 4}]},
  {"sid": 1, "ID": 1002, "did": 2004, "ct": 2, "wt": -1, "upid": 1003, "sflag": 0, "img": [{"pic": "dp81.png"}], "name": "Raw patty", "key": "text202", "plv": 1, "lv": [{"sg": 0, "sd": 0, "exp": 0, "sp": 5}]},
  {"sid": 1, "ID": 1003, "did": 2004, "ct": 2, "wt": 8, "img": [{"pic": "dp82.png"}]},
  {"sid": 1, "ID": 1004, "did": 2002, "ct": 1, "img": [{"pic": "dp90.png"}], "name": "Cola", "key": "text203", "plv": 2, "lv": [{"sg": 0, "sd": 0, "exp": 0, "sp": 4}]},
  {"sid": 1, "ID": 1005, "did": 2004, "ct": 2, "img": [{"pic": "dp91.png"}], "name": "Fries", "key": "text204", "plv": 2, "lv": [{"sg": 0, "sd": 0, "exp": 0, "sp": 4}]}
])"},
        {"facility", R"([
  {"sid": 1, "ID": 2002, "name": "Cola pourer", "key": "text220", "plv": 0, "lv": [{"time": 0, "num": 1, "sg": 0, "sd": 0, "exp": 0}, {"time": 1, "num": 2, "sg": 800, "sd": 3, "exp": 20}]},
  {"sid": 1, "ID": 2003, "name": "Plates", "key": "text221", "plv": 0, "sflag": 0, "lv": [{"time": 0, "num": 2, "sg": 0, "sd": 0, "exp": 0}]},
  {"sid": 1, "ID": 2004, "name": "Patty pan", "key": "text222", "plv": 1, "lv": [{"time": 0, "num": 2, "sg": 0, "sd": 0, "exp": 0}]}
])"},
        {"adorn", R"([
  {"sid": 1, "ID": 10001, "name": "Floor", "key": "text230", "plv": 1, "lv": [
    {"cwt": 0, "tu": 0, "ttu": 0, "pt": 0, "upd": 0, "sg": 0, "sd": 0, "exp": 0},
    {"cwt": 1, "tu": 0.5, "ttu": 2, "pt": 600, "upd": 5, "sg": 1500, "sd": 5, "exp": 30},
    {"cwt": 2, "tu": 1, "ttu": 4, "pt": 1200, "upd": 10, "sg": 3000, "sd": 10, "exp": 60},
    {"cwt": 3, "tu": 1.5, "ttu": 6, "pt": 1800, "upd": 15, "sg": 4500, "sd": 15, "exp": 90}]},
  {"sid": 1, "ID": 10002, "name": "Tables", "key": "text231", "plv": 2, "lv": [
    {"cwt": 0, "tu": 0, "ttu": 0, "pt": 0, "upd": 0, "sg": 0, "sd": 0, "exp": 0},
    {"cwt": 10, "tu": 20, "ttu": 30, "pt": 600, "upd": 5, "sg": 1500, "sd": 5, "exp": 30},
    {"cwt": 100, "tu": 200, "ttu": 300, "pt": 1200, "upd": 10, "sg": 3000, "sd": 10, "exp": 60},
    {"cwt": 1000, "tu": 2000, "ttu": 3000, "pt": 1800, "upd": 15, "sg": 4500, "sd": 15, "exp": 90}]},
  {"sid": 1, "ID": 10003, "name": "Lamps", "key": "text232", "plv": 3, "sflag": 0, "lv": [
    {"cwt": 7, "tu": 7, "ttu": 7, "pt": 0, "upd": 0, "sg": 0, "sd": 0, "exp": 0},
    {"cwt": 8, "tu": 8, "ttu": 8, "pt": 600, "upd": 5, "sg": 1500, "sd": 5, "exp": 30},
    {"cwt": 9, "tu": 9, "ttu": 9, "pt": 1200, "upd": 10, "sg": 3000, "sd": 10, "exp": 60}]},
  {"sid": 1, "ID": 10004, "name": "Plants", "key": "text233", "plv": 4, "lv": [
    {"cwt": 40, "tu": 40, "ttu": 40, "pt": 0, "upd": 0, "sg": 0, "sd": 0, "exp": 0},
    {"cwt": 50, "tu": 50, "ttu": 50, "pt": 600, "upd": 5, "sg": 1500, "sd": 5, "exp": 30}]}
])"},
        {"role", R"([
  {"id": 1, "spine": "role1", "wait": 35, "tipTime": 20, "maxTip": 6, "sex": 1, "speed": 160, "play": [{"key": "walk", "p": 0}, {"key": "idle", "p": 1.0}], "change": 1.0},
  {"id": 2, "spine": "role2", "wait": 40, "tipTime": 20, "maxTip": 7, "sex": 0, "speed": 170, "play": [{"key": "walk", "p": 0}, {"key": "idle", "p": 1.0}], "change": 1.0},
  {"id": 3, "spine": "role3", "wait": 30, "tipTime": 15, "maxTip": 5, "sex": 1, "speed": 150, "play": [{"key": "walk", "p": 0}, {"key": "idle", "p": 1.0}], "change": 0.5}
])"},
    };
    return tables;
}

// Rows for single groups of "continuousconfig"; its other groups keep the sample's values. Names
// must match the sample's exactly, "adron" included, or setGroup() fails the test.
const std::vector<std::pair<std::string, std::string>>& dataSetGroups() {
    static const std::vector<std::pair<std::string, std::string>> groups = {
        {"shops", R"([
  {"id": 1, "gold": 0, "diamond": 0, "money": 10, "xp": 50, "spine": "shop1"},
  {"id": 2, "gold": 5000, "diamond": 50, "money": 20, "xp": 100, "spine": "shop2"},
  {"id": 3, "gold": 10000, "diamond": 80, "money": 30, "xp": 150, "spine": "shop3"},
  {"id": 4, "gold": 20000, "diamond": 120, "money": 40, "xp": 200, "spine": "shop4"}])"},
        {"adron",
         R"([{"cwt": 0.5, "tu": 0.25, "ttu": 1}, {"cwt": 2, "tu": 1, "ttu": 0}, {"cwt": 3, "tu": 3, "ttu": 3}, {"cwt": 4, "tu": 4, "ttu": 4}])"},
        {"evaluate", R"([{"diamond": 20}])"},
        {"NewYear",
         R"([{"Open": 1, "duration": 1209600, "interval": 3600, "percent1": 70, "percent2": 20}])"},
        {"PigStorage", R"([{"money": 30, "diamond": 100}, {"money": 68, "diamond": 300}])"},
        {"ChristmasPrize", R"([{"num": 0, "prize": 5}, {"num": 2, "prize": 10}, {"num": 4, "prize": 20}])"},
    };
    return groups;
}

}  // namespace

void LevelTest::SetUp() {
    // Comes first, so that nothing a former test left in the singletons reaches this one.
    resetGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    // Set before any start, because the save is opened there and saveValue() looks for "Save.db"
    // in the same folder.
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    // All tables are copied before single ones are replaced: setGroup() edits a file that must
    // already exist, and tables without rows of their own stay as in the samples.
    GameTables::copyInto(assets().path());
    for (const auto& [name, rows] : dataSet()) setTable(name, rows);
    for (const auto& [name, rows] : dataSetGroups()) setGroup(name, rows);

    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    // The fixture shares the recording host with the bridge, so it can script answers and read the
    // calls back.
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);

    registerViewLayouts();
    registerLevelLayout();
    addFrame("AllRes/Picture/Common/S220.png", 8.0f, 8.0f);
    addFrame("AllRes/Picture/Gameshop/public/S147.png", 40.0f, 40.0f);
    addFrame("AllRes/Picture/Gameshop/public/S148.png", 40.0f, 40.0f);

    // Notes the name of each custom event in order. The flag is ignored, so an event counts
    // whatever its value.
    director()->getEventDispatcher()->setCustomEventObserver(
        [this](const EventCustom& event, bool) { m_events.push_back(event.getEventName()); });
}

void LevelTest::TearDown() {
    // The observer holds a pointer to this fixture, so it goes before the fixture does. Events
    // sent while the scene is torn down are no longer recorded.
    director()->getEventDispatcher()->setCustomEventObserver(nullptr);
    // The level leaves while the save store and the host are still there.
    director()->runWithScene(Scene::create());
    // The step lets the scene change take place, so the level is gone before its store.
    step();
    // Workers finish before the queue is drained, so I/O tasks they added are waited for too. Only
    // then does resetGame() take the queue and the database away.
    WorkerLauncher::waitIdle();
    TaskPool::getInstance()->drain();
    resetGame();
    UiTest::TearDown();
    Log::setQuiet(false);
}

// Replaces a whole table in the test's asset root. Empty rowsJson brings the sample's table back,
// which undoes the fixture's own rows. Call it before the game starts, since the tables are read
// then.
void LevelTest::setTable(const std::string& name, const std::string& rowsJson) {
    const std::string sample =
        std::string(SW_TEST_ASSETS) + "/" + GameTables::kDataFolder + "/" + name + ".json";
    writeAsset(std::string(GameTables::kDataFolder) + "/" + name + ".json",
               rowsJson.empty() ? readFile(sample) : rowsJson);
}

// Appends to the table as it stands now, with earlier changes. rowsJson holds bare objects
// separated by commas, without the array's brackets.
void LevelTest::addTableRows(const std::string& name, const std::string& rowsJson) {
    const std::string relative = std::string(GameTables::kDataFolder) + "/" + name + ".json";
    std::string rows = readFile(assets().path() + "/" + relative);
    // The last bracket closes the outer array; brackets of nested lists come before it.
    const size_t end = rows.rfind(']');
    ASSERT_NE(end, std::string::npos) << relative;
    // The array is empty when the first character after its opening bracket that isn't blank is
    // the closing one. For "[ ]" that is position 2, equal to end, so no comma is added. For
    // "[{}]" it is the brace at 1 while end is 3, so a comma goes in front of the new rows.
    const bool empty = rows.find_first_not_of(" \t\r\n", rows.find('[') + 1) == end;
    rows.insert(end, (empty ? "" : ",\n") + rowsJson + "\n");
    writeAsset(relative, rows);
}

void LevelTest::setGroup(const std::string& name, const std::string& rowsJson) {
    GameTables::setGroup(assets().path(), name, rowsJson);
}

GlobalData* LevelTest::startGame() {
    // The qualified name is needed: a plain startGame() would call this method again.
    GlobalData* store = testing_support::startGame();
    // Set by hand, because no loading scene runs in these tests.
    store->isDataLoaded = true;
    m_started = true;
    return store;
}

// Ends the game but keeps the save file, the settings, the host and the recorded events, unlike
// resetGame(), which also drops settings and sounds. Queued writes are drained first, so they
// reach the file before the queue and the connection go.
void LevelTest::stopGame() {
    drain();
    TaskPool::destroyInstance();
    DBUtil::closeDB();
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
    m_started = false;
}

// Starts on a fresh save. The game is stopped first so that the file is closed when it is removed;
// if there is no file, the removal does nothing. Settings outside the save stay.
GlobalData* LevelTest::reinstallGame() {
    if (m_started) stopGame();
    std::filesystem::remove(m_writable.file("Save.db"));
    return startGame();
}

// Scripts an answer for a method of the game's helper class, so callers give only the method's
// name and signature.
void LevelTest::hostAnswers(const std::string& name, const std::string& signature, HostValue value) {
    m_host->answer(CallJavaHelper::kGameUseClass, name, signature, std::move(value));
}

// Fails the test if the I/O tasks aren't done within five seconds. The assertion leaves only this
// method, so a caller such as stopGame() carries on.
void LevelTest::drain() {
    ASSERT_TRUE(TaskPool::getInstance()->drain(std::chrono::milliseconds(5000)));
}

// Reads through a second connection and so sees only what has been written. Call drain() first
// when the value may still be queued.
std::string LevelTest::saveValue(const std::string& query) const {
    return queryFile(m_writable.file("Save.db"), query);
}

void LevelTest::selectLevel(int shopId, int chapterId, const std::string& entryPage) {
    LevelEntry::selectLevel(shopId, chapterId);
    // Written after the selection, so the page given here is the one the level finds.
    GlobalData::shareGlobalData()->levelEntryPage = entryPage;
}

// Brings a level onto the screen and returns it, starting the game if the test hasn't. The result
// is null when the scene can't be created or the running one holds no TestLevelScene.
TestLevelScene* LevelTest::enterLevel(int shopId, int chapterId) {
    if (!m_started) startGame();
    selectLevel(shopId, chapterId);
    Scene* next = TestLevelScene::createSceneWithfile(kLevelLayout);
    if (!next) return nullptr;
    director()->replaceScene(next);
    // replaceScene() only asks for the change; level() looks at the running scene, so a step has
    // to come between.
    step();
    return level();
}

// The level is a child of the running scene, found by name. The cast gives null if another kind of
// layer has that name.
TestLevelScene* LevelTest::level() const {
    Scene* running = scene();
    return running ? dynamic_cast<TestLevelScene*>(running->getChildByName("rootlayer")) : nullptr;
}

// Finds the values a view was opened with, from the view itself if it is a LayoutView and
// otherwise from the stack of open views. The first kind of pointer lasts as long as the view. The
// second points to one static copy, which the next such call overwrites.
const ViewArgs* LevelTest::viewValues(Node* root) {
    if (!root) return nullptr;
    if (auto* view = dynamic_cast<LayoutView*>(root->getChildByName(BaseView::kViewName)))
        return &view->getValues();
    // A view of its own keeps what it read; the stack keeps what it was opened with.
    static ViewArgs top;
    // The last entry of the stack belongs to the top panel, so it answers only for a root directly
    // in that panel. A view further down gives null instead of another view's values.
    if (!UiManager::getTopUiPanel() || root->getParent() != UiManager::getTopUiPanel()) return nullptr;
    top = UiManager::getOpenViews().back().second;
    return &top;
}

std::vector<std::vector<int>> LevelTest::hostInts(const std::string& name) const {
    return intArgsOf(*m_host, name);
}

// Counts from SetUp() on, so a test that cares about one step compares the count before and after
// it.
int LevelTest::eventCount(const std::string& name) const {
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), name));
}

// A bare level screen of 1664 by 768. The four play panels stay empty and cover the whole screen,
// so a point means the same in each of them.
void LevelTest::registerLevelLayout() {
    LayoutBuilder layout(kLevelLayout);
    layout.size(1664.0f, 768.0f);
    for (const char* panel : {"Person_Panel", "Money_Panel", "Operation_Panel", "Drag_Panel"})
        layout.panel(panel).size(1664.0f, 768.0f);
    LayoutNodeBuilder ui = layout.panel("Ui_Panel").size(1664.0f, 768.0f);
    addHeadUpWidgets(ui);
    ui.button("Pause_Button").at(1590.0f, 700.0f).size(80.0f, 80.0f);
    layout.registerLayout();
}

// Adds the counters to any panel given, so another layout can have the same ones. Each group is a
// node with its widgets inside, and a widget must be looked up in its group.
void LevelTest::addHeadUpWidgets(LayoutNodeBuilder& ui) {
    LayoutNodeBuilder customers = ui.node("CustomerNode").at(120.0f, 700.0f);
    customers.atlas("Num_Label", "0", "Number/figure1.png", 20, 28);
    LayoutNodeBuilder experience = ui.node("ExpNode").at(300.0f, 700.0f);
    experience.loadingBar("Exp_LoadingBar").size(300.0f, 30.0f);
    experience.image("LV_Image").size(60.0f, 60.0f);
    // The starting texts show the format of each label: "0/0" for a share, "00:00" for the clock.
    experience.atlas("Exp_Label", "0/0", "Number/figure1.png", 20, 28);
    experience.atlas("LV_Label", "1", "Number/figure1.png", 20, 28);
    LayoutNodeBuilder gold = ui.node("GoldNode").at(800.0f, 700.0f);
    LayoutNodeBuilder bar = gold.loadingBar("Gold_LoadingBar").size(400.0f, 30.0f);
    // The stars are children of the gold bar and all start at x 0; y 15 is half of the bar's
    // height of 30.
    for (const char* star : {"Star_Image1", "Star_Image2", "Star_Image3"}) bar.image(star).at(0.0f, 15.0f);
    gold.atlas("GoldNum_Label", "0", "Number/figure1.png", 20, 28);
    LayoutNodeBuilder timer = ui.node("TimerNode").at(1300.0f, 700.0f);
    timer.atlas("Timer_Label", "00:00", "Number/figure1.png", 20, 28);
}

}  // namespace testing_support
