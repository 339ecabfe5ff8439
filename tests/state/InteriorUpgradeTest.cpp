#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "ProgressFixture.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

constexpr int kLamp = 10001;  // 600 s to level 1, 60 s to level 2
constexpr int kRug = 10002;   // 600 s to level 1
constexpr int kVase = 10003;  // no upgrade time at all

using Events = std::vector<std::pair<std::string, int>>;

class InteriorUpgradeTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        setTable("adorn", R"([
            {"sid": 1, "ID": 10001, "name": "Lamp", "lv": [{"sg": 0}, {"sg": 500, "pt": 600}, {"sg": 900, "pt": 60}]},
            {"sid": 1, "ID": 10002, "name": "Rug", "lv": [{"sg": 0}, {"sg": 100, "pt": 600}]},
            {"sid": 1, "ID": 10003, "name": "Vase", "lv": [{"sg": 0}, {"sg": 100}]}])");
        m_start = DateUtils::getCurrentTime();
        boot();
        for (int item : {kLamp, kRug, kVase}) {
            (*row(item))["materiallv"] = 0;
            m_store->FlushInteriorData(1, item, true);
        }
        listen({"Event_MaterialUpGradeUpdate"});
    }

    // A start of the game up to the end of its first loading.
    void boot() {
        start();
        m_store->isDataLoaded = true;
    }

    void restartAt(int64_t now) {
        stop();
        DeviceClock::setFixed(now);
        boot();
    }

    VariantMap* row(int item) { return m_store->getInteriorDatabyid(1, item); }

    // What the upgrade screen does once the player has paid.
    void startUpgrade(int item) {
        (*row(item))["interiorrebate"] = 1;
        (*row(item))["interiortime"] = std::to_string(DateUtils::getCurrentTime());
        m_store->FlushInteriorData(1, item, true);
        m_store->insertInteriorUpGradeData(1, item);
    }

    // The global tick's per-second update with the device clock at now.
    void tickAt(int64_t now) {
        DeviceClock::setFixed(now);
        m_store->updateglobalData(1.0f);
    }

    std::string onDisk(int item, const char* column) {
        drain();
        return value(std::string("select ") + column +
                     " from interiordata where shopid = 1 and materialid = " + std::to_string(item));
    }

    int64_t m_start = 0;
};

}  // namespace

TEST_F(InteriorUpgradeTest, AnUpgradeCompletesOnceWhenItsTimeHasPassed) {
    startUpgrade(kLamp);
    EXPECT_EQ(onDisk(kLamp, "interiorrebate"), "1");
    EXPECT_EQ(onDisk(kLamp, "interiortime"), std::to_string(m_start));

    tickAt(m_start + 599);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 0);
    EXPECT_TRUE(m_events.empty());

    tickAt(m_start + 600);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    EXPECT_EQ(row(kLamp)->at("interiorrebate").asInt(), 0);
    EXPECT_EQ(m_events, (Events{{"Event_MaterialUpGradeUpdate", kLamp}}));
    EXPECT_EQ(onDisk(kLamp, "materiallv"), "1");
    EXPECT_EQ(onDisk(kLamp, "interiorrebate"), "0");

    for (int64_t later : {601, 602, 5000}) tickAt(m_start + later);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    EXPECT_EQ(m_events.size(), 1u);
    EXPECT_TRUE(m_store->pendingInteriorUpgrades.empty());
}

TEST_F(InteriorUpgradeTest, AnUpgradeRunsOnWhileTheGameIsClosed) {
    startUpgrade(kLamp);
    // Closed before its time, back after it: the loading finds the row upgrading again.
    restartAt(m_start + 100);
    ASSERT_EQ(m_store->pendingInteriorUpgrades.size(), 1u);
    tickAt(m_start + 300);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 0);

    restartAt(m_start + 700);
    tickAt(m_start + 701);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    EXPECT_EQ(m_events, (Events{{"Event_MaterialUpGradeUpdate", kLamp}}));

    // Completed means completed: the next start neither finds it running nor raises it again.
    restartAt(m_start + 800);
    EXPECT_TRUE(m_store->pendingInteriorUpgrades.empty());
    tickAt(m_start + 801);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    EXPECT_EQ(onDisk(kLamp, "materiallv"), "1");
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(InteriorUpgradeTest, AfterARestartTheUpgradeStillCompletesOnItsOwnSecond) {
    startUpgrade(kLamp);
    restartAt(m_start + 100);
    tickAt(m_start + 599);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 0);
    tickAt(m_start + 600);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    tickAt(m_start + 601);
    EXPECT_EQ(m_events, (Events{{"Event_MaterialUpGradeUpdate", kLamp}}));
}

TEST_F(InteriorUpgradeTest, OneUpgradeCompletesPerSecondInTheOrderTheyStarted) {
    startUpgrade(kLamp);
    DeviceClock::setFixed(m_start + 5);
    startUpgrade(kRug);
    // Both are over by now; the earlier-started one goes first.
    tickAt(m_start + 1000);
    tickAt(m_start + 1001);
    tickAt(m_start + 1002);
    EXPECT_EQ(m_events,
              (Events{{"Event_MaterialUpGradeUpdate", kLamp}, {"Event_MaterialUpGradeUpdate", kRug}}));
    EXPECT_EQ(row(kRug)->at("materiallv").asInt(), 1);
}

TEST_F(InteriorUpgradeTest, ASecondEntryOfOneItemIsDroppedWithoutEffect) {
    startUpgrade(kLamp);
    startUpgrade(kLamp);
    ASSERT_EQ(m_store->pendingInteriorUpgrades.size(), 2u);
    tickAt(m_start + 600);
    tickAt(m_start + 601);
    EXPECT_TRUE(m_store->pendingInteriorUpgrades.empty());
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(InteriorUpgradeTest, TheWaitIsTheNextLevelsTimeOnTheDeviceClock) {
    // A level without "pt" is ready at the next tick.
    startUpgrade(kVase);
    tickAt(m_start);
    EXPECT_EQ(row(kVase)->at("materiallv").asInt(), 1);

    // The next level's own time counts: 60 s from level 1 to level 2.
    tickAt(m_start + 10000);
    startUpgrade(kRug);
    // A clock set back lengthens the wait; set forward, it ends early.
    tickAt(m_start + 10000 - 3600 + 600);
    EXPECT_EQ(row(kRug)->at("materiallv").asInt(), 0);
    tickAt(m_start + 10000 + 600);
    EXPECT_EQ(row(kRug)->at("materiallv").asInt(), 1);

    (*row(kLamp))["materiallv"] = 1;
    startUpgrade(kLamp);
    tickAt(m_start + 10000 + 659);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 1);
    tickAt(m_start + 10000 + 660);
    EXPECT_EQ(row(kLamp)->at("materiallv").asInt(), 2);
}

TEST_F(InteriorUpgradeTest, NothingCompletesBeforeTheFirstLoadingHasFinished) {
    startUpgrade(kVase);
    m_store->isDataLoaded = false;
    tickAt(m_start + 10);
    EXPECT_EQ(row(kVase)->at("materiallv").asInt(), 0);
    m_store->isDataLoaded = true;
    tickAt(m_start + 11);
    EXPECT_EQ(row(kVase)->at("materiallv").asInt(), 1);
}
