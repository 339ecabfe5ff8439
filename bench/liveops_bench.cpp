// The live-operations calendar on the full-size data set (14 restaurants of 60 chapters): what the
// per-second update costs the engine thread while every window and an offer are open, and what the
// New Year and collect openings cost it, marks chosen over all 840 chapters and their rewrites queued.
//
// The growth pair sets the per-second update on a data set with a multiple of the restaurants (the
// argument) against the usual one: per repetition a block of updates in a world of each, built in turn in
// this process, timed by the engine thread's CPU time; its ratio should not outgrow the restaurants.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "CpuClock.h"
#include "DataSetWriter.h"
#include "LoadingWaves.h"
#include "PairedRuns.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Long enough that the three seasonal windows (from 2017, 2018 and 2021) and the daily tasks' window (from
// 2018) are all open in 2026.
constexpr int kWindowSeconds = 400000000;

void lengthenTheWindows(const std::string& root) {
    const std::string path = root + "res/AllRes/Data/continuousconfig.json";
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    rapidjson::Document groups;
    groups.Parse(text.str().c_str());
    for (auto& group : groups.GetArray()) {
        const std::string name = group["name"].GetString();
        if (name == "ThanksGiving" || name == "Christmas" || name == "NewYear" || name == "DailyTask")
            group["configuration"][0]["duration"].SetInt(kWindowSeconds);
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    groups.Accept(writer);
    std::ofstream(path) << out.GetString();
}

// A player of the full-size game after a first loading: offers switched on, chapter 11 of the first
// restaurant reached, so every window can open.
class CalendarWorld {
public:
    explicit CalendarWorld(int restaurantScale = 1) {
        Log::setQuiet(true);
        DataSetShape shape;
        shape.restaurants *= restaurantScale;
        installDataSet(m_folder.path(), shape);
        lengthenTheWindows(m_folder.path());
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        DeviceClock::setFixed(DateUtils::GetStampTime(2026, 3, 1, 10, 0, 0));
        // Made before this world, so it is still there when the world goes at exit.
        DataManager::destroyInstance();
        UserDefault::getInstance();

        runLoadingWaves();

        GlobalData* store = GlobalData::shareGlobalData();
        store->getPlayerData()["playtime"] = 20;
        store->getActivityData()["Activitystatus"] = 1;
        (*store->getChapterDatabyid(1, 11))["starlv"] = 0;
        LoadingScene::updateFinishData();
        store->updateActivityData();  // the daily pack, after the month's plan
        TaskPool::getInstance()->drain(std::chrono::minutes(1));
    }
    ~CalendarWorld() {
        TaskPool::destroyInstance();
        DBUtil::closeDB();
        GlobalData::destroyGlobalData();
        DataManager::destroyInstance();
    }

    static int openWindows() {
        const VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
        return activity.at("Thanksopen").asInt() + activity.at("Christmasopen").asInt() +
               activity.at("NewYearopen").asInt() + activity.at("DailyTaskopen").asInt();
    }

private:
    BenchFolder m_folder{"liveops-bench"};
};

CalendarWorld* s_world = nullptr;

void world() {
    if (!s_world) s_world = new CalendarWorld();
}

// Once a minute the update also counts the minute and writes the player row; that is in the mean.
void BM_PerSecondUpdateEveryWindowOpen(benchmark::State& state) {
    world();
    GlobalData* store = GlobalData::shareGlobalData();
    for (auto _ : state) store->updateglobalData(1.0f);
    const VariantMap& activity = store->getActivityData();
    state.counters["windows_open"] = CalendarWorld::openWindows();
    state.counters["offer_open"] =
        activity.at("DiscountActivitystatus").asInt() + activity.at("DailyActivitystatus").asInt();
    TaskPool::getInstance()->drain(std::chrono::minutes(1));
}
BENCHMARK(BM_PerSecondUpdateEveryWindowOpen)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Argument 0: a new player, every chapter locked, so the first 80 rows take the marks. 1: every chapter
// won with three stars, so all three passes walk the 840 rows and 79 marks are drawn.
void BM_NewYearOpening(benchmark::State& state) {
    world();
    GlobalData* store = GlobalData::shareGlobalData();
    for (Variant& row : store->chapterRows) row.asMap()["starlv"] = state.range(0) == 1 ? 3 : -1;
    (*store->getChapterDatabyid(1, 11))["starlv"] = 0;
    VariantMap& activity = store->getActivityData();
    for (auto _ : state) {
        state.PauseTiming();
        TaskPool::getInstance()->drain(std::chrono::minutes(1));
        activity["NewYearopen"] = 0;
        state.ResumeTiming();
        store->updateNewYearData();
    }
    state.counters["chapters"] = static_cast<double>(store->chapterRows.size());
    state.counters["open"] = activity.at("NewYearopen").asInt();
    TaskPool::getInstance()->drain(std::chrono::minutes(1));
}
BENCHMARK(BM_NewYearOpening)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A collect opening from closed: every mark cleared, ten placed ("collectnum" of the data set), both
// rewrites of the 840 chapters and the row handed to the I/O queue as one task. Argument 0: a new player,
// so the first ten chapters take the marks. 1: every chapter won with three stars and the second restaurant
// open, so the passes walk all rows and the ten marks are drawn.
void BM_CollectOpening(benchmark::State& state) {
    world();
    GlobalData* store = GlobalData::shareGlobalData();
    for (Variant& row : store->chapterRows) row.asMap()["starlv"] = state.range(0) == 1 ? 3 : -1;
    (*store->getShopDatabyid(2))["shopstatus"] = state.range(0) == 1 ? 0 : 2;
    VariantMap& challenge = store->getComActData();
    const int64_t today = DateUtils::GetStampTime(2026, 3, 1, 0, 0, 0);
    GlobalData::setStoredMoment(challenge, "collectstart", today);
    GlobalData::setStoredMoment(challenge, "collectend", today + 20 * 86400);
    challenge["collectduration"] = 3;
    challenge["collectinterval"] = 2;
    for (auto _ : state) {
        state.PauseTiming();
        TaskPool::getInstance()->drain(std::chrono::minutes(1));
        challenge["collectopen"] = 0;
        state.ResumeTiming();
        store->updateColActData();
    }
    int marks = 0;
    for (const Variant& row : store->chapterRows) marks += row.asMap().at("comact").asInt() == 0;
    state.counters["chapters"] = static_cast<double>(store->chapterRows.size());
    state.counters["marks"] = marks;
    state.counters["open"] = challenge.at("collectopen").asInt();
    TaskPool::getInstance()->drain(std::chrono::minutes(1));
}
BENCHMARK(BM_CollectOpening)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Ten minutes of updates, the minutes' writes among them; the engine thread's CPU seconds per update.
constexpr int kGrowthUpdates = 600;

double secondsPerUpdate() {
    GlobalData* store = GlobalData::shareGlobalData();
    const double start = threadCpuSeconds();
    for (int i = 0; i < kGrowthUpdates; ++i) store->updateglobalData(1.0f);
    const double seconds = (threadCpuSeconds() - start) / kGrowthUpdates;
    TaskPool::getInstance()->drain(std::chrono::minutes(1));
    return seconds;
}

void BM_PerSecondUpdateGrowth(benchmark::State& state) {
    // The other benches' world goes: each side builds its own.
    delete s_world;
    s_world = nullptr;
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double one = 0, many = 0;
        int windows = 0;
        {
            CalendarWorld usual;
            one = secondsPerUpdate();
        }
        {
            CalendarWorld bigger(scale);
            many = secondsPerUpdate();
            windows = CalendarWorld::openWindows();
            state.counters["restaurants"] =
                static_cast<double>(GlobalData::shareGlobalData()->shopRows.size());
        }
        state.SetIterationTime(many);
        state.counters["one_us"] = one * 1e6;
        state.counters["scaled_us"] = many * 1e6;
        state.counters["growth"] = many / one;
        state.counters["windows_open"] = windows;
    }
}
BENCHMARK(BM_PerSecondUpdateGrowth)->Arg(8)->Apply(pairedRuns);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete s_world;
    return 0;
}
