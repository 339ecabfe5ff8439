// Loading the save at start-up on the full-size data set: a first start creates every default row and reads
// the tables back into memory; a later start finds the rows in place and only reads them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "DataSetWriter.h"
#include "data/ConfigTableKeys.h"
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

class BenchWorld {
public:
    BenchWorld() {
        Log::setQuiet(true);
        installDataSet(m_folder.path());
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        // A day of the data set's task calendar, after 06:00.
        DeviceClock::setFixed(DateUtils::GetStampTime(2026, 3, 1, 10, 0, 0));

        DataManager* data = DataManager::shareDataManager();
        data->readAllTables();
        data->initAllKeyData();
    }
    ~BenchWorld() {
        endRun();
        DataManager::destroyInstance();
    }

    // A new process: no rows in memory, the file opened and its schema in place.
    void beginRun(bool newInstall) {
        endRun();
        if (newInstall) std::filesystem::remove(m_folder.path() + "Save.db");
        GlobalData::shareGlobalData()->createDB();
    }

    void endRun() {
        TaskPool::destroyInstance();
        DBUtil::closeDB();
        GlobalData::destroyGlobalData();
    }

    static size_t rowsInMemory() {
        GlobalData* store = GlobalData::shareGlobalData();
        size_t n = 0;
        for (const VariantList* rows :
             {&store->userRows, &store->shopRows, &store->chapterRows, &store->foodRows,
              &store->equipmentRows, &store->interiorRows, &store->timeRows, &store->achieveRows,
              &store->achieveValueRows, &store->guideRows, &store->activityRows, &store->taskRows,
              &store->comActRows}) {
            n += rows->size();
        }
        return n;
    }

private:
    BenchFolder m_folder{"save-load-bench"};  // the data set and the save
};

BenchWorld& world() {
    static BenchWorld instance;
    return instance;
}

void runLoad(benchmark::State& state, bool newInstall) {
    BenchWorld& w = world();
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.beginRun(newInstall);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        GlobalData::shareGlobalData()->initDBData();
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(elapsed.count());
        state.PauseTiming();
        rows = BenchWorld::rowsInMemory();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Every default row inserted in one batch per table, then every table read back with its indexes.
void BM_FirstStartCreatesAndReadsEveryRow(benchmark::State& state) {
    runLoad(state, true);
}
BENCHMARK(BM_FirstStartCreatesAndReadsEveryRow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The rows are there: the counts are compared (and the food table, whose nameless stages make its count
// differ, is checked row by row), then everything is read back.
void BM_LaterStartReadsTheRowsInPlace(benchmark::State& state) {
    world().beginRun(true);
    GlobalData::shareGlobalData()->initDBData();
    runLoad(state, false);
}
BENCHMARK(BM_LaterStartReadsTheRowsInPlace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
