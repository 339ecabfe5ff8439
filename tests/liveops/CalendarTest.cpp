/*
 * Builds one simulated run of the game for each test and lets the test steer what the calendar
 * depends on: date, tables, host answers, draws and loading. SetUp() clears what an earlier test
 * left and puts the recording host, the writable folder and the tables in place; a test then edits
 * tables or host values, calls start(), moves the clock and reads the state back through store()
 * or from the save file. The game lives in process-wide singletons, so a restart is a drain of the
 * write queue, a reset and a new start on the same files.
 */
#include "CalendarTest.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <random>

#include "app/AppDelegate.h"
#include "app/AppEntry.h"
#include "app/GlobalSchedule.h"
#include "app/LoadingScene.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/CallJavaHelper.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/GameStart.h"
#include "support/GameTables.h"
#include "support/HostCalls.h"
#include "support/ScriptedDraws.h"

namespace liveops_test {

using namespace engine;

// Touches no fixture member: after a restart() the values in m_serverConfig and the events
// recorded so far are still there, and only the game has to load itself again.
void CalendarTest::forgetTheGame() {
    AppEntry::destroyDelegate();
    testing_support::resetGame();
}

void CalendarTest::SetUp() {
    forgetTheGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    Log::startCapture();
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    testing_support::GameTables::copyInto(assets().path());
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);
    // Kinds not set answer -1, the host's "no value".
    m_host->on(CallJavaHelper::kGameUseClass, "getServerConfig", "(I)I", [this](const HostArgs& args) {
        // Looks the kind up at call time, so a value set after SetUp() counts too. A call without
        // arguments takes the same way out as an unknown kind.
        const auto found = args.empty() ? m_serverConfig.end() : m_serverConfig.find(args[0].i);
        return HostValue(found == m_serverConfig.end() ? -1 : found->second);
    });
    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    setLocalTime(kStartDate[0], kStartDate[1], kStartDate[2], kStartDate[3], kStartDate[4], kStartDate[5]);
    // Started now, so that every whole second of stepped frames ends on one of its ticks.
    GlobalSchedule::shareGlobalSchedule();
}

void CalendarTest::TearDown() {
    UiTest::TearDown();
    // The game goes while the recording host and the log capture still stand; both are taken down
    // only afterwards.
    forgetTheGame();
    HostBridge::reset();
    Log::stopCapture();
    Log::setQuiet(false);
}

int64_t CalendarTest::localTime(int year, int month, int day, int hour, int minute, int second) {
    return testing_support::LocalClock::localTime(year, month, day, hour, minute, second);
}

void CalendarTest::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    testing_support::LocalClock::set(year, month, day, hour, minute, second);
}

void CalendarTest::advanceClock(int64_t seconds) {
    testing_support::LocalClock::advance(seconds);
}

int64_t CalendarTest::now() {
    return testing_support::LocalClock::now();
}

void CalendarTest::setGroup(const std::string& group, const std::string& rowsJson) {
    testing_support::GameTables::setGroup(assets().path(), group, rowsJson);
}

void CalendarTest::editTable(const std::string& table,
                             const std::function<void(rapidjson::Document&)>& edit) {
    testing_support::GameTables::edit(assets().path(), table, edit);
}

// A key with no row in the table changes nothing and raises no failure.
void CalendarTest::writeTexts(const std::vector<std::string>& keys) {
    editTable("Language", [&keys](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray())
            if (std::find(keys.begin(), keys.end(), row["name"].GetString()) != keys.end())
                row["Type"].SetString("describe");
    });
}

void CalendarTest::setChapterCount(int shopid, int count) {
    editTable("level", [shopid, count](rapidjson::Document& rows) {
        ASSERT_TRUE(rows.IsArray());
        // A row of the restaurant to copy the other keys from.
        rapidjson::Value model;
        // Erase() returns the position after the erased row, so the iterator is moved on by hand
        // only for rows that stay.
        for (auto row = rows.Begin(); row != rows.End();) {
            if ((*row)["sid"].GetInt() != shopid) {
                ++row;
                continue;
            }
            // A deep copy of the first match, made before Erase() destroys the row.
            if (model.IsNull()) model.CopyFrom(*row, rows.GetAllocator());
            row = rows.Erase(row);
        }
        // Fails for count 0 too, so a wrong restaurant id cannot pass for one that was emptied.
        ASSERT_FALSE(model.IsNull()) << "the level table has no restaurant " << shopid;
        for (int chapter = 1; chapter <= count; ++chapter) {
            // PushBack() moves its value out and leaves it null, so every chapter needs a copy of
            // its own. The new rows land at the end of the table, behind those of the other
            // restaurants.
            rapidjson::Value row(model, rows.GetAllocator());
            row["lv"].SetInt(chapter);
            // Restaurant 13, chapter 2 gives 1302. Chapter 101 of restaurant 1 would get 201, the
            // id of restaurant 2's first chapter, so counts have to stay at 100 or below.
            row["id"].SetInt(shopid * 100 + chapter);
            rows.PushBack(row, rows.GetAllocator());
        }
    });
}

void CalendarTest::serverConfig(int kind, int value) {
    m_serverConfig[kind] = value;
    SDKManager::reset();  // the facade keeps the first answer of each kind
}

int CalendarTest::rawDrawFor(int value, int low, int high) {
    return testing_support::rawDrawFor(value, low, high);
}

void CalendarTest::drawNext(int value, int low, int high) {
    testing_support::drawNext(value, low, high);
}

GlobalData* CalendarTest::start(bool finish) {
    GlobalData* data = testing_support::startGame();
    if (finish) finishLoading();
    return data;
}

void CalendarTest::finishLoading() {
    LoadingScene::updateFinishData();
}

GlobalData* CalendarTest::startThroughTheLoading() {
    Scene* loading = LoadingScene::createSceneWithType(kLoadingFirstStart);
    EXPECT_NE(loading, nullptr);
    if (!loading) return store();
    Director::getInstance()->replaceScene(loading);
    // Inline workers and texture loads that always report: a few seconds of the bar.
    TextureCache* textures = TextureCache::getInstance();
    // The cap turns a loading that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 1200; ++frame) {
        // The pictures load on the cache's own thread: a loaded machine must not make the bar outrun them.
        if (textures->pendingAsyncLoads() > 0) textures->waitForAsyncLoads();
        step();
        Scene* running = Director::getInstance()->getRunningScene();
        // A scene other than the first one that still holds a LoadingScene as "rootlayer" counts
        // as loading, so the loop steps on until a scene without one runs.
        if (running && running != loading &&
            !dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")))
            return store();
    }
    ADD_FAILURE() << "the first loading did not end";
    return store();
}

GlobalData* CalendarTest::restart(bool finish) {
    endProcess();
    return start(finish);
}

void CalendarTest::endProcess() {
    drain();
    forgetTheGame();
}

GlobalData* CalendarTest::store() const {
    return GlobalData::shareGlobalData();
}

VariantMap& CalendarTest::player() const {
    return store()->getPlayerData();
}

void CalendarTest::setTries(int tries) {
    activity()["ThanksGameLimitCount"] = tries;
}

void CalendarTest::setCoupons(int coupons) {
    player()["CornCouponcount"] = coupons;
}

void CalendarTest::inThanksChapter() {
    GlobalData* data = store();
    // Ids count from 1 and indexes from 0, so 13 goes with 12 and 2 with 1; the four values have
    // to agree.
    data->curShopId = 13;
    data->curChapterId = 2;
    data->curShopIndex = 12;
    data->curChapterIndex = 1;
}

void CalendarTest::nativeReady(bool ready) {
    m_host->answer(CallJavaHelper::kGameUseClass, "hasNative", "()Z", HostValue(ready));
}

// No running scene, no child of that name and a child of another type all give null.
LoadingScene* CalendarTest::runningLoading() const {
    Scene* running = Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")) : nullptr;
}

std::vector<int> CalendarTest::hostInts(const char* method) const {
    std::vector<int> values;
    // A call whose argument really is -1 looks the same as a call without arguments.
    for (const auto& call : m_host->callsTo(method))
        values.push_back(call.args.empty() ? -1 : call.args[0].i);
    return values;
}

VariantMap& CalendarTest::activity() const {
    return store()->getActivityData();
}

VariantMap& CalendarTest::countdown() const {
    return store()->getCountDownData();
}

void CalendarTest::background() {
    // endProcess() destroys the delegate, so one is made here on demand.
    if (!AppEntry::getDelegate()) AppEntry::init(nullptr);
    AppEntry::getDelegate()->applicationDidEnterBackground();
}

void CalendarTest::foreground() {
    if (!AppEntry::getDelegate()) AppEntry::init(nullptr);
    AppEntry::getDelegate()->applicationWillEnterForeground();
}

void CalendarTest::tick(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        // The clock moves before the frames, so a tick fired during them already reads the new
        // second.
        DeviceClock::advance(1.0);
        stepSeconds(1.0f);
    }
}

void CalendarTest::drain() {
    // The limit of 5 seconds makes a stuck queue a failure. The assertion leaves only this helper;
    // the caller runs on.
    ASSERT_TRUE(TaskPool::getInstance()->drain(std::chrono::milliseconds(5000)));
}

// The caller has to keep the returned promise: destroying it also makes the future ready and frees
// the thread. It must be kept before drain(), which would otherwise run into its time limit.
std::promise<void> CalendarTest::holdTheWriter() {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    TaskPool::getInstance()->enqueueIO([released] { released.wait(); });
    return release;
}

std::string CalendarTest::saveValue(const std::string& query) const {
    return testing_support::queryFile(savePath(), query);
}

void CalendarTest::killWhileChanging(int rounds, uint32_t seed,
                                     const std::function<void(GlobalData& data, int k)>& change,
                                     const std::function<void()>& check) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string why;
        ASSERT_TRUE(testing_support::runChildUntilKilled(
            [this, &change](const std::function<void()>& ready) {
                GlobalData* data = start();
                // The loop has no exit, so the child ends only by being killed. ready() is first
                // called after k = 3, when changes 0 to 3 are on disk, so check() finds at least
                // one finished change.
                for (int k = 0;; ++k) {
                    change(*data, k);
                    if (k % 4 == 3) {
                        TaskPool::getInstance()->drain();
                        ready();
                    }
                }
            },
            delayMicros(random), why))
            << why;
        // Runs in the parent on the files the child left. The next round's child starts from those
        // same files, so the rounds build on one another.
        check();
    }
}

void CalendarTest::record(const std::vector<std::string>& names) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        dispatcher->addCustomEventListener(name, [this, name](EventCustom* event) {
            // The user data is read as a pointer to int, so only events that post an int or
            // nothing may be recorded. A post of 3 under "x" is kept as "x=3".
            const int* value = static_cast<const int*>(event->getUserData());
            m_events.push_back(value ? name + "=" + std::to_string(*value) : name);
        });
    }
}

bool CalendarTest::logged(const std::string& fragment) {
    return Log::capturedContains(fragment);
}

int CalendarTest::loggedLines(const std::string& fragment) {
    return testing_support::capturedLinesWith(fragment);
}

}  // namespace liveops_test
