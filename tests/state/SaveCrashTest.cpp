#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "SaveStoreFixture.h"
#include "data/DBUtil.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveTableSchema.h"
#include "support/ChildProcess.h"

using namespace engine;

namespace {

// State k of the player row: the i-th column holds k + i (the sign-in time as text), so a row mixing two
// writes cannot look like any single state. A food row of state k holds k and k + 1.
void setPlayerState(VariantMap& player, int k) {
    const SaveTableDescriptor* table = SaveTableSchema::find("userdata");
    for (unsigned i = 0; i < table->count; ++i) {
        const char* name = table->columns[i].name;
        if (table->isTextColumn(name)) {
            player[name] = std::to_string(k + static_cast<int>(i));
        } else {
            player[name] = k + static_cast<int>(i);
        }
    }
}

std::string playerColumns() {
    std::string names;
    const SaveTableDescriptor* table = SaveTableSchema::find("userdata");
    for (unsigned i = 0; i < table->count; ++i) names += std::string(i ? "," : "") + table->columns[i].name;
    return names;
}

// Runs in the child until it is killed: writes states base + 1, base + 2, ... through the I/O queue, a few
// frames' worth at a time.
[[noreturn]] void writeUntilKilled(int base, const std::function<void()>& ready) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->createDB();
    DBUtil::getDataInfo("userdata", store->userRows);
    DBUtil::getDataInfo("fooddata", store->foodRows);
    store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    for (int k = base + 1;; ++k) {
        setPlayerState(store->getPlayerData(), k);
        store->FlushUserData(true);
        for (int shop : {1, 2}) {
            VariantMap& food = *store->getFoodDatabyid(shop, 1001);
            food["materiallv"] = k + shop * 10;
            food["newopen"] = k + shop * 10 + 1;
            store->FlushFoodData(shop, 1001, true);
        }
        if (k % 8 == 0) {
            TaskPool::getInstance()->drain();
            ready();
        }
    }
}

}  // namespace

class SaveCrashTest : public SaveStoreTest {};

TEST_F(SaveCrashTest, KilledWriterLeavesEveryRowInOneWrittenState) {
    // The file exists with state 0 before the first writer starts; no connection or thread crosses a fork.
    GlobalData* store = GlobalData::shareGlobalData();
    store->createDB();
    sql("insert into userdata (level) values (0);");
    sql("insert into fooddata (materialid, shopid, materiallv, newopen) values (1001, 1, 10, 11), (1001, 2, "
        "20, 21);");
    DBUtil::getDataInfo("userdata", store->userRows);
    setPlayerState(store->getPlayerData(), 0);
    store->FlushUserData(false);
    DBUtil::closeDB();
    GlobalData::destroyGlobalData();

    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int lastPlayerState = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int base = (round + 1) * 1000000;
        std::string why;
        ASSERT_TRUE(testing_support::runChildUntilKilled(
            [base](const std::function<void()>& ready) { writeUntilKilled(base, ready); },
            delayMicros(random), why))
            << why;

        EXPECT_EQ(column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});

        auto player = rows("select " + playerColumns() + " from userdata");
        ASSERT_EQ(player.size(), 1u);
        const int k = std::stoi(player[0][0]);
        for (size_t i = 0; i < player[0].size(); ++i) {
            ASSERT_EQ(std::stoi(player[0][i]), k + static_cast<int>(i))
                << "column " << i << " of a mixed row";
        }
        EXPECT_TRUE(k > base && k < base + 1000000) << k << ": not a state this writer wrote";
        EXPECT_GT(k, lastPlayerState) << "a committed state went back";
        lastPlayerState = k;

        for (const auto& food : rows("select shopid, materiallv, newopen from fooddata order by id")) {
            const int shop = std::stoi(food[0]);
            const int state = std::stoi(food[1]) - shop * 10;
            EXPECT_EQ(std::stoi(food[2]), state + shop * 10 + 1) << "shop " << shop << " holds a mixed row";
            EXPECT_TRUE(state > base && state < base + 1000000) << "shop " << shop << " state " << state;
        }
    }
}
