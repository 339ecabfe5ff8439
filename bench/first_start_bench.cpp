// The data work of a first start on the full-size data set, as the loading's workers do it: wave one reads
// the twelve tables on one thread while another creates the save database, wave two builds the table
// indexes, wave three writes the default rows and reads the save into memory. A later start does the same
// on a save that is already there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "DataSetWriter.h"
#include "LoadingWaves.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

class StartWorld {
public:
    StartWorld() {
        Log::setQuiet(true);
        installDataSet(m_folder.path());
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        // A day of the data set's task calendar, after 06:00.
        DeviceClock::setFixed(DateUtils::GetStampTime(2026, 3, 1, 10, 0, 0));
        // The table manager's holder is made now, before this world: so it is still there when the world
        // goes at exit.
        DataManager::destroyInstance();
    }
    ~StartWorld() { endProcess(); }

    // A new process: nothing in memory, and on a new install no save file either.
    void beginProcess(bool newInstall) {
        endProcess();
        if (newInstall) std::filesystem::remove(m_folder.path() + "Save.db");
        DataManager::shareDataManager();
        GlobalData::shareGlobalData();
    }

    void endProcess() {
        TaskPool::destroyInstance();
        DBUtil::closeDB();
        GlobalData::destroyGlobalData();
        DataManager::destroyInstance();
    }

private:
    BenchFolder m_folder{"first-start-bench"};  // the data set and the save
};

StartWorld& world() {
    static StartWorld instance;
    return instance;
}

void runStart(benchmark::State& state, bool newInstall) {
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world().beginProcess(newInstall);
        state.ResumeTiming();
        state.SetIterationTime(runLoadingWaves());
        state.PauseTiming();
        rows = GlobalData::shareGlobalData()->chapterRows.size();
        state.ResumeTiming();
    }
    state.counters["chapter_rows"] = static_cast<double>(rows);
}

void BM_FirstStartDataWork(benchmark::State& state) {
    runStart(state, true);
}
BENCHMARK(BM_FirstStartDataWork)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LaterStartDataWork(benchmark::State& state) {
    world().beginProcess(true);
    runLoadingWaves();
    runStart(state, false);
}
BENCHMARK(BM_LaterStartDataWork)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
