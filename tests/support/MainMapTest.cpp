/*
 * Runs the map scene under a test's control: stepped frames, a set clock, a temporary save,
 * editable copies of the sample tables and layout, and a recording host. SetUp() prepares these
 * without starting the game; startGame() loads it, and enterMap() starts it if needed and shows
 * the map. The other helpers then read or change the store's rows, the open views, the save file
 * and the calls and events recorded on the way. Saves are queued, so a look at the file has to
 * follow a drain, and restartGame() goes on from the same file.
 */
#include "support/MainMapTest.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/AppEntry.h"
#include "app/GameSceneManager.h"
#include "app/GlobalSchedule.h"
#include "app/LoadingScene.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/CallJavaHelper.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "support/GameStart.h"
#include "support/GameTables.h"
#include "support/HostCalls.h"
#include "support/ScriptedDraws.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"

namespace testing_support {

using namespace engine;

namespace {

const char* const kMapLayoutFile = "MainScene.csb.json";

// A missing file gives an empty text, which editMapLayout() then reports as a parse error.
std::string sampleMapLayout() {
    std::ifstream in(std::string(SW_TEST_ASSETS) + "/res/MainScene/" + kMapLayoutFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes every node of that name out of the children lists below node; true when one went.
bool removeNamed(rapidjson::Value& node, const std::string& name) {
    if (!node.IsObject() || !node.HasMember("children")) return false;
    rapidjson::Value& children = node["children"];
    bool removed = false;
    for (auto child = children.Begin(); child != children.End();) {
        if (child->HasMember("name") && (*child)["name"].GetString() == name) {
            // Erase() returns the element that moved into the gap, so the iterator must not step
            // on as well. The erased node's own children go with it.
            child = children.Erase(child);
            removed = true;
        } else {
            // The recursive call stands first, because behind a true "removed" the || would skip
            // it and leave deeper matches in place.
            removed = removeNamed(*child, name) || removed;
            ++child;
        }
    }
    return removed;
}

}  // namespace

void MainMapTest::forgetTheGame() {
    AppEntry::destroyDelegate();
    resetGame();
}

void MainMapTest::SetUp() {
    // An earlier test in the same process may have left game state behind, so it is cleared here
    // as well as in TearDown().
    forgetTheGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    Log::startCapture();
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(m_writable.path());
    // The tables are edited in the fixture's own asset root, so the sample files stay as they are.
    GameTables::copyInto(assets().path());
    // The sample tree behind the fixture's own files: the map's layouts, skeleton, timelines and music.
    for (const char* folder : {"", "/res", "/res/MainScene", "/res/AllRes", "/res/AllRes/Spine"})
        files->addSearchPath(std::string(SW_TEST_ASSETS) + folder);
    registerViewLayouts();

    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);
    // The list is read at each call, so hostSwitch() takes effect even after the game has started.
    // A number not in the list answers false.
    m_host->on(CallJavaHelper::kGameUseClass, "getswichState", "(I)Z", [this](const HostArgs& args) {
        for (const auto& [n, on] : m_switches)
            if (!args.empty() && args[0].i == n) return HostValue(on);
        return HostValue(false);
    });

    setLocalTime(kStartDate[0], kStartDate[1], kStartDate[2], kStartDate[3], kStartDate[4], kStartDate[5]);
    // Started now, so that every whole second of stepped frames ends on one of its ticks.
    GlobalSchedule::shareGlobalSchedule();
    director()->getEventDispatcher()->setCustomEventObserver(
        [this](const EventCustom& event, bool) { m_events.push_back(event.getEventName()); });
}

void MainMapTest::TearDown() {
    // The observer holds a pointer to this fixture, so it is removed before the scene change can
    // post anything to it.
    director()->getEventDispatcher()->setCustomEventObserver(nullptr);
    // The map leaves while the save store and the host are still there.
    director()->runWithScene(Scene::create());
    // The step carries out the scene change; running workers are then waited for before the queue
    // is drained, as they could still add to it.
    step();
    WorkerLauncher::waitIdle();
    TaskPool::getInstance()->drain();
    UiTest::TearDown();
    forgetTheGame();
    HostBridge::reset();
    Log::stopCapture();
    Log::setQuiet(false);
}

void MainMapTest::setGroup(const std::string& group, const std::string& rowsJson) {
    GameTables::setGroup(assets().path(), group, rowsJson);
}

void MainMapTest::editTable(const std::string& table, const std::function<void(rapidjson::Document&)>& edit) {
    GameTables::edit(assets().path(), table, edit);
}

// Rows of "Language" with one of these names get the type "describe"; a key without a row is
// passed over silently.
void MainMapTest::showTexts(const std::vector<std::string>& keys) {
    editTable("Language", [&keys](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray())
            if (std::find(keys.begin(), keys.end(), row["name"].GetString()) != keys.end())
                row["Type"].SetString("describe");
    });
}

// Edits add up: each starts from the copy the last one wrote, and only the first, or one after
// restoreMapLayout(), starts from the sample.
void MainMapTest::editMapLayout(const std::function<void(rapidjson::Document&)>& edit) {
    const std::string own = assets().file(kMapLayoutFile);
    std::ifstream in(own);
    std::stringstream current;
    if (in) current << in.rdbuf();
    rapidjson::Document layout;
    // Reading through rdbuf() leaves the stream's own flags alone, so "in" still tells whether the
    // file opened. The temporary strings last until the end of the statement, and Parse() copies
    // what it keeps.
    layout.Parse(in ? current.str().c_str() : sampleMapLayout().c_str());
    ASSERT_FALSE(layout.HasParseError());
    edit(layout);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    layout.Accept(writer);
    // Written to the fixture's asset root, which is searched before the sample tree, so the copy
    // hides the sample layout.
    writeAsset(kMapLayoutFile, text.GetString());
    forgetReadLayouts();
}

// With the copy gone, the search reaches the sample layout again. Calling this without an edit
// does no harm, as a failed remove is ignored.
void MainMapTest::restoreMapLayout() {
    std::remove(assets().file(kMapLayoutFile).c_str());
    forgetReadLayouts();
}

void MainMapTest::forgetReadLayouts() {
    // The loader keeps each file it has read.
    LayoutLoader::getInstance()->clear();
    // The emptied loader needs the views' layouts registered again, as in SetUp().
    registerViewLayouts();
}

// Fails when no node has the name, so a test can't pass on a layout it never changed. The
// assertion leaves only the lambda; editMapLayout() still writes the file.
void MainMapTest::removeFromMapLayout(const std::string& name) {
    editMapLayout([&name](rapidjson::Document& layout) {
        ASSERT_TRUE(removeNamed(layout["root"], name)) << "the map's layout has no " << name;
    });
}

GlobalData* MainMapTest::startGame() {
    // Qualified, since the plain name would be this method calling itself.
    GlobalData* data = testing_support::startGame();
    LoadingScene::updateFinishData();
    // Done before any map is entered, so the scene finds these marks when it is built.
    if (m_returningPlayer) seenTodaysPopUps(data);
    m_started = true;
    return data;
}

// Stamps the sign-in and each show time with the clock's present moment and marks tutorial (0, 0)
// as done. The stamps come from LocalClock, so a test that wants another day must set the date
// before startGame().
void MainMapTest::seenTodaysPopUps(GlobalData* data) {
    const int64_t now = LocalClock::now();
    GlobalData::setStoredMoment(data->getPlayerData(), "signtime", now);
    if (VariantMap* guide = data->getGuideDataById(0, 0)) (*guide)["status"] = 1;
    for (const char* shown :
         {"Taskshowtime", "ThanksGameshowtime", "ChristmasGameshowtime", "OpenNewYearshowtime",
          "ThanksActivityshowtime", "ChristmasActivityshowtime", "NewYearActivityshowtime", "Failshowtime",
          "Discountshowtime", "Newshowtime", "Dailyshowtime"})
        GlobalData::setStoredMoment(data->getActivityData(), shown, now);
}

// The order matters: the scene leaves while the store still exists, the drain gets the queued
// writes into the file, and only then is the game forgotten. The save file is not removed, so the
// new start reads what the old one wrote.
GlobalData* MainMapTest::restartGame() {
    director()->runWithScene(Scene::create());
    step();
    drain();
    forgetTheGame();
    m_started = false;
    return startGame();
}

GlobalData* MainMapTest::store() const {
    return GlobalData::shareGlobalData();
}

// This and the next three give the store's row itself, not a copy, so an assignment changes the
// running game. Fetch them again after restartGame().
VariantMap& MainMapTest::player() const {
    return store()->getPlayerData();
}

VariantMap& MainMapTest::activity() const {
    return store()->getActivityData();
}

VariantMap& MainMapTest::countdown() const {
    return store()->getCountDownData();
}

VariantMap& MainMapTest::comact() const {
    return store()->getComActData();
}

// Changes the row in memory and queues no write itself. The keys pick the row: {1, 3} with
// "chapterdata" is shop 1, chapter 3, "shopdata" takes the shop alone, and the four single-row
// tables ignore them.
void MainMapTest::setColumn(const std::string& table, const std::string& column, Variant value,
                            std::vector<int> keys) {
    VariantMap* row = nullptr;
    if (table == "userdata") {
        row = &player();
    } else if (table == "activitydata") {
        row = &activity();
    } else if (table == "timedata") {
        row = &countdown();
    } else if (table == "comactdata") {
        row = &comact();
    } else if (table == "shopdata" && keys.size() == 1) {
        row = store()->getShopDatabyid(keys[0]);
    } else if (table == "chapterdata" && keys.size() == 2) {
        row = store()->getChapterDatabyid(keys[0], keys[1]);
    } else {
        FAIL() << "setColumn does not know table " << table << " with " << keys.size() << " keys";
    }
    // The lookups by id can come back null, unlike the single rows, which are references.
    ASSERT_NE(row, nullptr) << table << " has no such row";
    (*row)[column] = std::move(value);
}

// A queue still busy after five seconds fails the test instead of hanging it.
void MainMapTest::drain() {
    ASSERT_TRUE(TaskPool::getInstance()->drain(std::chrono::milliseconds(5000)));
}

std::string MainMapTest::saveValue(const std::string& query) const {
    return queryFile(m_writable.file("Save.db"), query);
}

// Drained first, because saveValue() reads the file directly and would miss writes still in the
// queue.
std::string MainMapTest::saved(const std::string& query) {
    drain();
    return saveValue(query);
}

// The table text goes in unchanged at the end, so it may carry a "where" clause too.
std::string MainMapTest::onDisk(const std::string& columns, const std::string& table) {
    return saved("select " + columns + " from " + table);
}

// The scene id is set in the store before the scene is built. When none is built, the result is
// null and the old scene keeps running. The step completes the replacement, without which map()
// would still look at the old scene.
MainScene* MainMapTest::enterMap() {
    if (!m_started) startGame();
    store()->nextSceneId = kSceneMainMap;
    Scene* next = GameSceneManager::getSceneById(kSceneMainMap);
    if (!next) return nullptr;
    director()->replaceScene(next);
    step();
    return map();
}

MainScene* MainMapTest::map() const {
    Scene* running = scene();
    return running ? dynamic_cast<MainScene*>(running->getChildByName("rootlayer")) : nullptr;
}

// The wheel is found by its type among the holder's direct children, so it needs no name; null
// when the holder or the wheel is absent.
CircleShop* MainMapTest::wheel() const {
    Node* holder = findNode("CircleShopNode");
    if (!holder) return nullptr;
    for (Node* child : holder->getChildren())
        if (auto* found = dynamic_cast<CircleShop*>(child)) return found;
    return nullptr;
}

// The index is the row's place in the "shops" group, counted from 0, not a shop id. That row's
// "spine" text is the name of the node searched for.
SkeletonAnimation* MainMapTest::building(int index) const {
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!shops || index < 0 || static_cast<size_t>(index) >= shops->size()) return nullptr;
    return find<SkeletonAnimation>((*shops)[static_cast<size_t>(index)].asMap().at("spine").asString());
}

// The middle of the skeleton's bounds is used because a skeleton's position need not lie inside
// its picture. Without a building this is the zero point, so tapBuilding() checks for one first.
Vec2 MainMapTest::buildingPoint(int index) const {
    SkeletonAnimation* found = building(index);
    if (!found) return Vec2::ZERO;
    const Rect box = found->getSkeletonBounds();
    return found->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

void MainMapTest::tapBuilding(int index) {
    ASSERT_NE(building(index), nullptr) << "no building " << index;
    tap(buildingPoint(index));
}

// Status 0 is a tutorial still to do and 1 a finished one; finishFirstLevelTutorial() is the
// counterpart.
void MainMapTest::pendFirstLevelTutorial() {
    VariantMap* guide = store()->getGuideDataById(0, 0);
    ASSERT_NE(guide, nullptr) << "the save has no tutorial (0, 0)";
    (*guide)["status"] = 0;
}

void MainMapTest::finishFirstLevelTutorial() {
    VariantMap* guide = store()->getGuideDataById(0, 0);
    ASSERT_NE(guide, nullptr) << "the save has no tutorial (0, 0)";
    (*guide)["status"] = 1;
}

int MainMapTest::soundsPlayed(const std::string& fragment) {
    int count = 0;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.file.find(fragment) != std::string::npos) ++count;
    return count;
}

// Scripts nine draws: three single ones, then three pairs from 0 to 5 and 1 to 2, namely 0 and 1,
// 2 and 2, 5 and 1. Values and ranges follow the order in which the map draws, so a change there
// has to be matched here.
void MainMapTest::scriptMapDraws() {
    drawNext(1, 1, 2);
    drawNext(832, 0, 1664);
    drawNext(600, 500, 768);
    for (const auto& [height, gap] : {std::pair<int, int>{0, 1}, {2, 2}, {5, 1}}) {
        drawNext(height, 0, 5);
        drawNext(gap, 1, 2);
    }
}

// Device clock and frames are separate, so both move, one second at a time. The clock goes first,
// so that code run in those frames already sees the new second; tick(3) gives it three separate
// seconds, not one jump of three.
void MainMapTest::tick(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        LocalClock::advance(1);
        stepSeconds(1.0f);
    }
}

// Counts only labels placed directly on the running scene whose whole text equals the key's text;
// labels inside views don't count.
int MainMapTest::wavePrompts(const std::string& key) const {
    int count = 0;
    for (Node* child : scene()->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (label && label->getString() == UiManager::getStrByKey(key)) ++count;
    }
    return count;
}

std::vector<MainMapTest::OpenView> MainMapTest::openViews() {
    std::vector<OpenView> views;
    for (auto& [path, values] : UiManager::getOpenViews()) views.push_back({path, values});
    return views;
}

std::vector<std::string> MainMapTest::openPaths() {
    std::vector<std::string> paths;
    for (const OpenView& view : openViews()) paths.push_back(view.path);
    return paths;
}

Node* MainMapTest::topRoot() {
    Node* panel = UiManager::getTopUiPanel();
    return panel ? panel->getChildByName("rootNode") : nullptr;
}

// A missing view or node is reported here and returned as null, so callers only need to avoid
// using it. Naming a parent narrows the search when the same name occurs more than once in the
// view.
Node* MainMapTest::inTop(const std::string& name, const std::string& parent) const {
    Node* root = topRoot();
    EXPECT_NE(root, nullptr) << "no view is open";
    if (!root) return nullptr;
    Node* within = parent.empty() ? root : findNode(parent, root);
    Node* node = within ? findNode(name, within) : nullptr;
    EXPECT_NE(node, nullptr) << "the top view has no " << (parent.empty() ? "" : parent + "/") << name;
    return node;
}

void MainMapTest::tapInTop(const std::string& name, const std::string& parent) {
    if (Node* node = inTop(name, parent)) tap(worldCenterOf(node));
}

// The marker text makes a comparison fail readably when the node is absent or of another type;
// pictureInTop() does the same.
std::string MainMapTest::textInTop(const std::string& name, const std::string& parent) const {
    Node* node = inTop(name, parent);
    if (auto* atlas = dynamic_cast<TextAtlas*>(node)) return atlas->getString();
    if (auto* label = dynamic_cast<TextBMFont*>(node)) return label->getString();
    return "<no label>";
}

std::string MainMapTest::pictureInTop(const std::string& name, const std::string& parent) const {
    auto* image = dynamic_cast<ImageView*>(inTop(name, parent));
    return image ? image->getPictureName() : "<no image>";
}

// Half a second of frames after each close lets it finish before the count is looked at again.
void MainMapTest::closeViews() {
    while (UiManager::getUiCount() > 0) {
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
    }
}

// The mark is events().size() taken before the action: with mark 3 and five events, those at 3 and
// 4 are looked at, and any "Event_TimeUpdate" is left out.
std::vector<std::string> MainMapTest::eventsSince(size_t mark) const {
    std::vector<std::string> posted;
    for (size_t i = mark; i < events().size(); ++i)
        if (events()[i] != "Event_TimeUpdate") posted.push_back(events()[i]);
    return posted;
}

std::vector<int> MainMapTest::purchasesAsked() const {
    std::vector<int> asked;
    for (const RecordingHost::Call& call : m_host->calls())
        if (call.method.classPath == "sdk/zemrik/PayManager" && call.method.name == "pay")
            asked.push_back(call.args.at(0).i);
    return asked;
}

// The signature comes from the game's own method table, so the test gives just the name. If two
// methods share it, the first one is answered.
void MainMapTest::hostAnswers(const std::string& name, HostValue value) {
    const auto& methods = CallJavaHelper::hostMethods();
    auto method = std::find_if(methods.begin(), methods.end(), [&name](const HostMethod& m) {
        return m.classPath == CallJavaHelper::kGameUseClass && m.name == name;
    });
    ASSERT_NE(method, methods.end()) << "the game's host class has no method " << name;
    m_host->answer(method->classPath, method->name, method->signature, std::move(value));
}

// Keeps one entry per number, because the host's answer takes the first match and a second entry
// would never be reached.
void MainMapTest::hostSwitch(int n, bool on) {
    for (auto& entry : m_switches) {
        if (entry.first == n) {
            entry.second = on;
            return;
        }
    }
    m_switches.emplace_back(n, on);
}

std::vector<std::vector<int>> MainMapTest::hostInts(const std::string& name) const {
    return intArgsOf(*m_host, name);
}

void MainMapTest::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    LocalClock::set(year, month, day, hour, minute, second);
}

void MainMapTest::drawNext(int value, int low, int high) {
    testing_support::drawNext(value, low, high);
}

void MainMapTest::post(const std::string& name) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

// Listeners get the address of this parameter, valid only during the dispatch, so they must copy
// the number.
void MainMapTest::post(const std::string& name, int value) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &value);
}

// For events that carry an int only, as the listener reads the user data unchecked. Call it once
// per name: a second call adds another listener on the same list, and each post is then recorded
// twice.
std::vector<int>& MainMapTest::recordInts(const std::string& name) {
    std::vector<int>& posts = m_posts[name];
    director()->getEventDispatcher()->addCustomEventListener(
        name, [&posts](EventCustom* event) { posts.push_back(*static_cast<int*>(event->getUserData())); });
    return posts;
}

int MainMapTest::eventCount(const std::string& name) const {
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), name));
}

// Relies on the capture that SetUp() starts and TearDown() ends.
bool MainMapTest::logged(const std::string& fragment) {
    return Log::capturedContains(fragment);
}

int MainMapTest::loggedLines(const std::string& fragment) {
    return capturedLinesWith(fragment);
}

}  // namespace testing_support
