// Row writers: what one queued write costs the engine thread, and how soon a burst of queued writes is on
// disk.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchFolder.h"
#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// A save with a player and 12 restaurants of 40 foods each.
class BenchSave {
public:
    BenchSave() {
        Log::setQuiet(true);
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        GlobalData* store = GlobalData::shareGlobalData();
        store->createDB();
        DBUtil::insertData("insert into userdata (level, signtime) values (1, '1700000000');");
        VariantList foods;
        for (int shop = 1; shop <= 12; ++shop) {
            for (int food = 0; food < 40; ++food)
                foods.emplace_back(VariantList{Variant(1001 + food), Variant(shop)});
        }
        DBUtil::insertDatabatch("insert into fooddata (materialid,shopid) values (?,?);", foods);
        DBUtil::getDataInfo("userdata", store->userRows);
        DBUtil::getDataInfo("fooddata", store->foodRows);
        store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    }
    ~BenchSave() {
        TaskPool::destroyInstance();
        DBUtil::closeDB();
        GlobalData::destroyGlobalData();
    }

private:
    BenchFolder m_folder{"save-bench"};
};

// Made and torn down by main, while the engine's own singletons are still alive.
BenchSave* s_save = nullptr;

void save() {
    if (!s_save) s_save = new BenchSave();
}

// Engine-thread cost only: the rows are read and the statement queued; the disk work runs behind.
void BM_QueuePlayerRowWrite(benchmark::State& state) {
    save();
    GlobalData* store = GlobalData::shareGlobalData();
    int gold = 0;
    for (auto _ : state) {
        store->getPlayerData()["glod"] = ++gold;
        store->FlushUserData(true);
    }
    // The timer has stopped with the loop; let the disk catch up before the next benchmark.
    TaskPool::getInstance()->drain(std::chrono::minutes(2));
}
BENCHMARK(BM_QueuePlayerRowWrite)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_QueueFoodRowWrite(benchmark::State& state) {
    save();
    GlobalData* store = GlobalData::shareGlobalData();
    int level = 0;
    for (auto _ : state) {
        ++level;
        int shop = 1 + level % 12;
        int food = 1001 + level % 40;
        (*store->getFoodDatabyid(shop, food))["materiallv"] = level;
        store->FlushFoodData(shop, food, true);
    }
    // The timer has stopped with the loop; let the disk catch up before the next benchmark.
    TaskPool::getInstance()->drain(std::chrono::minutes(2));
}
BENCHMARK(BM_QueueFoodRowWrite)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// From the first of 100 queued writes (player and food rows) to all of them committed to the file.
void BM_BurstOf100WritesOnDisk(benchmark::State& state) {
    save();
    GlobalData* store = GlobalData::shareGlobalData();
    int round = 0;
    for (auto _ : state) {
        ++round;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) {
            if (i % 4 == 0) {
                store->getPlayerData()["glod"] = round * 100 + i;
                store->FlushUserData(true);
            } else {
                int shop = 1 + i % 12;
                (*store->getFoodDatabyid(shop, 1001 + i % 40))["materiallv"] = round;
                store->FlushFoodData(shop, 1001 + i % 40, true);
            }
        }
        bool drained = TaskPool::getInstance()->drain(std::chrono::seconds(30));
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        if (!drained) state.SkipWithError("the burst did not reach the disk within 30 s");
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(BM_BurstOf100WritesOnDisk)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete s_save;
    return 0;
}
