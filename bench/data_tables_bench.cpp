/*
 * Times two things over one generated data set: loading and indexing the config tables from
 * nothing, and looking up single food records once they are loaded. Both benches call useDataSet
 * before touching DataManager, since the tables are read from what it installs. Each destroys the
 * DataManager singleton before and after its work, so neither inherits the other's tables. main
 * removes the folder after the last bench.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DataSetWriter.h"
#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"

namespace {

// One full-size data set per run, in its own temporary folder, written and installed on first use: nothing
// here points the file utilities elsewhere afterwards.
const std::string& useDataSet() {
    static const std::string root = [] {
        std::string dir =
            (std::filesystem::temp_directory_path() / ("sw-data-bench-" + std::to_string(::getpid())))
                .string();
        installDataSet(dir);
        return dir;
    }();
    return root;
}

// What the start-up loading's workers do with the tables: read all twelve, group, build every index.
void readAndIndex() {
    DataManager* data = DataManager::shareDataManager();
    data->readAllTables();
    data->initAllKeyData();
}

void BM_ReadAndIndexAllTables(benchmark::State& state) {
    useDataSet();
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Dropped outside the timing, so each iteration loads into a new manager and the teardown
        // is not counted.
        DataManager::destroyInstance();
        state.ResumeTiming();
        readAndIndex();
        state.PauseTiming();
        // Reset each iteration, so the counter shows the rows of one load, not a sum over
        // iterations.
        rows = 0;
        for (const auto& table : ConfigTableKeys::all()) {
            rows += DataManager::shareDataManager()->getTableDatabyName(table.name)->size();
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    DataManager::destroyInstance();
}
BENCHMARK(BM_ReadAndIndexAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FoodRecordLookUp(benchmark::State& state) {
    useDataSet();
    DataManager::destroyInstance();
    readAndIndex();
    DataManager* data = DataManager::shareDataManager();
    int shop = 1, food = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data->getFoodData(shop, food));
        // Walks foods 1000 to 1079 of a shop, then the next shop; 14 % 14 + 1 wraps to shop 1, so
        // 1,120 pairs are asked for in turn.
        if (++food == 1080) {
            food = 1000;
            shop = shop % 14 + 1;
        }
    }
    DataManager::destroyInstance();
}
BENCHMARK(BM_FoodRecordLookUp);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(useDataSet(), error);
    return 0;
}
