// The daily goals of the common activities: renewed on the first evaluation of a local day (every loading's
// end, every build of the main map), with six draws in a fixed order; the resource goal's counter.
#include <rapidjson/document.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "app/GameSceneManager.h"
#include "engine/base/RandomSource.h"
#include "engine/base/Variant.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

constexpr int kTrue = RandomSource::kRandMax;  // raw draws that make getRandBool() true and false
constexpr int kFalse = 0;

// Tests here work on two copies of one row: goals() is the live map in memory, so assigning to it
// changes nothing on disk until the store writes the row, and rowOnDisk() reads the file.
// Comparing the two shows whether an evaluation wrote or not.
class DailyGoalsTest : public CalendarTest {
protected:
    VariantMap& goals() const { return store()->getComActData(); }
    int goal(const char* column) const { return goals().at(column).asInt(); }

    // Before start(): the three groups the renewal reads.
    void setGoalGroups(const std::string& video, const std::string& pass, const std::string& resource) {
        // Each argument is one JSON object, wrapped here as the single row of its group.
        setGroup("dailyvideo", "[" + video + "]");
        setGroup("dailylv", "[" + pass + "]");
        setGroup("dailyres", "[" + resource + "]");
    }
    // Before start(): no upgrade level costs diamonds but level 1 of the first food, which costs need.
    void setDiamondsNeeded(int need) {
        // Shared by the three tables through the capture, so need lands on one item in the first
        // table that has upgrades, and later tables are only zeroed. With need 40 every "sd"
        // becomes 0 except one of 40, which makes checkupGradeNeedGem() return 40.
        bool first = true;
        for (const char* table : {"food", "facility", "adorn"}) {
            editTable(table, [&first, need](rapidjson::Document& items) {
                for (auto& item : items.GetArray()) {
                    if (!item.HasMember("lv") || !item["lv"].IsArray()) continue;  // no upgrades
                    for (auto& level : item["lv"].GetArray()) {
                        if (level.HasMember("sd")) level["sd"].SetInt(0);
                    }
                    if (first && item["lv"].Size() > 1) item["lv"][1]["sd"].SetInt(need);
                    first = false;
                }
            });
        }
    }
    // The next renewal's draws: the video target's raw draw, then seven getRandBool() draws (two per offset).
    static void script(int videoRaw, std::initializer_list<int> bools) {
        // Values are consumed in the order pushed, so the target's raw draw has to go in before
        // the booleans.
        RandomSource::push(videoRaw);
        for (int raw : bools) RandomSource::push(raw);
    }
    // Renews at the next evaluation, whatever day it is.
    void forgetTheDay() { GlobalData::setStoredMoment(goals(), "dailytime", 0); }
    void buildTheMainMap() {
        // Building the scene is what evaluates the goals; the scene itself is only checked to
        // exist.
        store()->nextSceneId = kSceneMainMap;
        ASSERT_NE(GameSceneManager::getSceneById(kSceneMainMap), nullptr);
    }
    // Drains first, because writes are queued and the file could otherwise still hold the previous
    // row. Each counter is followed by its own received flag, unlike progress(), which puts the
    // flags together at the end.
    std::string rowOnDisk() {
        drain();
        return saveValue(
            "select curvideo || ' ' || videorec || ' ' || curpass || ' ' || passrec || ' ' || curres ||"
            " ' ' || resrec || ' ' || dailyrec || ' ' || dailytime from comactdata");
    }
    // Progress and received flags of the three goals and the chest.
    void setProgress(int video, int pass, int resource, int received) {
        // One value goes to all four flags, in memory only; a test that wants it on disk must have
        // the row written.
        for (const char* column : {"videorec", "passrec", "resrec", "dailyrec"}) goals()[column] = received;
        goals()["curvideo"] = video;
        goals()["curpass"] = pass;
        goals()["curres"] = resource;
    }
    // Counters in the order video, pass, resource, then the flags of those three and the chest,
    // such as "2 15 300 received 1111".
    std::string progress() const {
        return std::to_string(goal("curvideo")) + " " + std::to_string(goal("curpass")) + " " +
               std::to_string(goal("curres")) + " received " + std::to_string(goal("videorec")) +
               std::to_string(goal("passrec")) + std::to_string(goal("resrec")) +
               std::to_string(goal("dailyrec"));
    }
    // A renewal stores 00:00:01 of its local day, not the time it ran, so tests can compare with a
    // fixed moment per day.
    int64_t renewedOn() const { return store()->getStoredMoment(goals(), "dailytime"); }
};

TEST_F(DailyGoalsTest, TheRenewalDrawsInItsOrderAndOffsetsEachTargetOfItsKind) {
    setGoalGroups(R"({"minvideo": 1, "maxvideo": 3})", R"({"customer": 5, "order": 10, "earn": 2000})",
                  R"({"costgold": 5000, "costdiamond": 50})");
    // The need of 40 lies below the configured 50 diamonds, so an unshifted diamond target shows
    // the cap: 50 becomes 40.
    setDiamondsNeeded(40);
    start();
    ASSERT_EQ(store()->checkupGradeNeedGem(), 40);
    struct Case {
        const char* what;
        int oldKind, oldCurrency;
        int video;  // the target drawn from 1 to 3
        // In each pair the second draw decides first: true gives q 0 whatever the other is; when
        // it is false, the first draw true gives +1 and false gives -1. A prize draw of true
        // stores type 0 and false stores type 1.
        int videoPrize, passUp, passNone, passPrize, resUp, resNone, resPrize;  // raw draws
        // targetvideo videoprizetype passlvtype targetpass passprizetype restype targetres resprizetype
        std::vector<int> goals;
    };
    // The old kind moves on by one and wraps: -1 to 0, 0 to 1, 1 to 2, 2 to 0, and 5 also ends at
    // 0. Kinds 0, 1 and 2 take their base from "customer", "order" and "earn". One step of q is 10
    // customers, 100 earned, 100 gold or 10 diamonds, so customer 5 at q -1 gives -5 and gold 5000
    // gives 4900 or 5100.
    const Case cases[] = {
        {"a new save; q 0 from (true, true)",
         -1,
         0,
         2,
         kTrue,
         kTrue,
         kTrue,
         kFalse,
         kTrue,
         kTrue,
         kTrue,
         {2, 0, 0, 5, 1, 1, 5000, 0}},
        {"q 0 from (false, true); a diamond target capped at the need",
         0,
         1,
         1,
         kFalse,
         kFalse,
         kTrue,
         kTrue,
         kFalse,
         kTrue,
         kFalse,
         {1, 1, 1, 10, 0, 0, 40, 1}},
        {"q +1 from (true, false)",
         1,
         0,
         3,
         kTrue,
         kTrue,
         kFalse,
         kTrue,
         kTrue,
         kFalse,
         kTrue,
         {3, 0, 2, 2100, 0, 1, 5100, 0}},
        {"q -1 from (false, false): no floor",
         2,
         1,
         1,
         kTrue,
         kFalse,
         kFalse,
         kFalse,
         kFalse,
         kFalse,
         kFalse,
         {1, 0, 0, -5, 1, 0, 40, 1}},
        {"q -1 on gold",
         5,
         0,
         2,
         kTrue,
         kTrue,
         kTrue,
         kTrue,
         kFalse,
         kFalse,
         kTrue,
         {2, 0, 0, 5, 0, 1, 4900, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock stays on one day through all cases, so without this the second case would keep
        // the goals of the first.
        forgetTheDay();
        goals()["passlvtype"] = c.oldKind;
        goals()["restype"] = c.oldCurrency;
        // Nonzero counters and set flags, so that the zeros expected below prove a reset.
        setProgress(4, 30, 600, 1);
        script(rawDrawFor(c.video, 1, 3),
               {c.videoPrize, c.passUp, c.passNone, c.passPrize, c.resUp, c.resNone, c.resPrize});
        store()->updateDailyActData();
        // Eight values were scripted; a renewal that draws fewer leaves some over, which would
        // also shift the draws of the next case.
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u) << "the prizes and offsets after the target";
        std::vector<int> seen;
        for (const char* column : {"targetvideo", "videoprizetype", "passlvtype", "targetpass",
                                   "passprizetype", "restype", "targetres", "resprizetype"})
            seen.push_back(goal(column));
        EXPECT_EQ(seen, c.goals);
        EXPECT_EQ(progress(), "0 0 0 received 0000");
        EXPECT_EQ(renewedOn(), localTime(2024, 11, 20, 0, 0, 1));
        // Nothing in the test asks for a write, so the zeros on disk come from the renewal's own.
        EXPECT_EQ(rowOnDisk(), "0 0 0 0 0 0 0 " + std::to_string(localTime(2024, 11, 20, 0, 0, 1)));
    }
}

TEST_F(DailyGoalsTest, TheVideoTargetIsDrawnFromItsRangeAsConfigured) {
    struct Case {
        int minvideo, maxvideo, raw, target;
    };
    // The lowest raw draw gives the minimum and the highest the maximum; a reversed range of 5 to
    // 3 gives 3 for both.
    const Case cases[] = {
        {4, 4, rawDrawFor(4, 4, 4), 4},    {4, 4, RandomSource::kRandMax, 4},       {2, 6, 0, 2},
        {2, 6, RandomSource::kRandMax, 6}, {5, 3, 0, 3} /* reversed: "maxvideo" */, {5, 3, kTrue, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minvideo) + " to " + std::to_string(c.maxvideo));
        setGoalGroups(R"({"minvideo": )" + std::to_string(c.minvideo) + R"(, "maxvideo": )" +
                          std::to_string(c.maxvideo) + "}",
                      R"({"customer": 20, "order": 10, "earn": 2000})",
                      R"({"costgold": 5000, "costdiamond": 50})");
        // Scripted before start(), since the first renewal happens at the end of that loading and
        // takes these draws.
        script(c.raw, {kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue});
        start();
        EXPECT_EQ(goal("targetvideo"), c.target);
        endProcess();
        // The save must go, or the next case would find goals already renewed on this day and draw
        // nothing.
        std::remove(savePath().c_str());
    }
}

TEST_F(DailyGoalsTest, ThePassKindGoesRoundAndTheCurrencyAlternatesWhileDiamondsAreStillNeeded) {
    struct Case {
        const char* what;
        int need;  // -1: the sample tables' prices
        std::vector<int> kinds, currencies;
    };
    // Kinds run 0, 1, 2 and back to 0 in both cases. The currency starts at 1 (gold) and turns to
    // 0 (diamonds) every second day, but stays 1 when no upgrade needs diamonds.
    const Case cases[] = {
        {"diamond upgrades left", -1, {0, 1, 2, 0}, {1, 0, 1, 0}},
        {"none left", 0, {0, 1, 2, 0}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.need >= 0) setDiamondsNeeded(c.need);
        // The previous case left the clock on the 23rd.
        setLocalTime(2024, 11, 20, 10, 0, 0);
        start();  // a new save: the first renewal
        if (c.need < 0) {
            ASSERT_GT(store()->checkupGradeNeedGem(), 0);
        }
        std::vector<int> kinds, currencies;
        // The pass on the 20th falls on the day start() already renewed, so it records the first
        // goals rather than new ones.
        for (int day = 20; day <= 23; ++day) {
            setLocalTime(2024, 11, day, 10, 0, 0);
            finishLoading();
            kinds.push_back(goal("passlvtype"));
            currencies.push_back(goal("restype"));
            // A diamond target is the base offset by 10 at most, under the need.
            if (goal("restype") == 0) {
                EXPECT_TRUE(goal("targetres") >= 40 && goal("targetres") <= 60);
            }
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(currencies, c.currencies);
        endProcess();
        std::remove(savePath().c_str());
    }
}

TEST_F(DailyGoalsTest, ADaysGoalsLastFromMidnightToItsLastSecondAndAreRenewedOnAnyOtherDay) {
    start();
    const int64_t yesterday = localTime(2024, 11, 20, 0, 0, 1);
    ASSERT_EQ(renewedOn(), yesterday);

    setLocalTime(2024, 11, 21, 0, 0, 0);
    // Progress is set after the clock moves but before the evaluation, so it stands for what was
    // left over from yesterday.
    setProgress(2, 15, 300, 1);
    finishLoading();
    EXPECT_EQ(renewedOn(), localTime(2024, 11, 21, 0, 0, 1)) << "renewed at 00:00:00";
    EXPECT_EQ(progress(), "0 0 0 received 0000");

    setProgress(2, 15, 300, 1);
    // setProgress() reaches memory only; the restart reads the file, so the row has to be written
    // first.
    store()->FlushComActData(true);
    setLocalTime(2024, 11, 21, 23, 59, 59);
    restart();
    EXPECT_EQ(progress(), "2 15 300 received 1111") << "a restart the same day keeps the goals";
    // These targets were drawn without a script, so they are remembered here and compared instead
    // of being spelled out.
    const int targets[] = {goal("targetvideo"), goal("targetpass"), goal("targetres")};

    // The 16 differs from the flushed 15, so finding it on disk proves that the second evaluation
    // wrote the row.
    goals()["curpass"] = 16;  // not written yet
    buildTheMainMap();
    EXPECT_EQ(rowOnDisk(), "2 1 16 1 300 1 1 " + std::to_string(localTime(2024, 11, 21, 0, 0, 1)))
        << "a second evaluation the same day writes the row unchanged";
    EXPECT_EQ(goal("targetvideo"), targets[0]);
    EXPECT_EQ(goal("targetpass"), targets[1]);
    EXPECT_EQ(goal("targetres"), targets[2]);

    // To another day and back: renewed both times.
    setLocalTime(2024, 11, 25, 12, 0, 0);
    buildTheMainMap();
    EXPECT_EQ(renewedOn(), localTime(2024, 11, 25, 0, 0, 1));
    EXPECT_EQ(progress(), "0 0 0 received 0000");
    setProgress(3, 0, 0, 0);
    // Four days back from the stored day: the renewal depends on the day being different, not
    // later.
    setLocalTime(2024, 11, 21, 12, 0, 0);
    finishLoading();
    EXPECT_EQ(renewedOn(), localTime(2024, 11, 21, 0, 0, 1));
    EXPECT_EQ(goal("curvideo"), 0);
}

TEST_F(DailyGoalsTest, AGameLeftRunningPastMidnightKeepsYesterdaysGoalsUntilTheMainMapIsBuilt) {
    setLocalTime(2024, 11, 20, 23, 59, 0);
    start();
    setProgress(2, 15, 300, 1);
    // From 23:59:00, 120 seconds of passes end at 00:01:00 on the 21st.
    tick(120);
    EXPECT_EQ(renewedOn(), localTime(2024, 11, 20, 0, 0, 1)) << "the tick does not evaluate the goals";
    EXPECT_EQ(progress(), "2 15 300 received 1111");
    buildTheMainMap();
    EXPECT_EQ(renewedOn(), localTime(2024, 11, 21, 0, 0, 1));
    EXPECT_EQ(progress(), "0 0 0 received 0000");
}

TEST_F(DailyGoalsTest, SpendingCountsOnlyTheCurrencyOfTheDaysResourceGoalAndAlwaysWritesTheRow) {
    start();
    ASSERT_EQ(goal("restype"), 1) << "gold on a new save";
    struct Case {
        const char* what;
        int gold, diamonds;
        int curres;
        bool written;
    };
    // The cases build on each other: curres goes 300, stays 300 when diamonds are spent, then
    // reaches 400. Spending the other currency still writes the row, while earning does not.
    const Case gold[] = {
        {"gold spent", -300, 0, 300, true},
        {"diamonds spent", 0, -5, 300, true},
        {"both in one change", -100, -5, 400, true},
        {"gold earned", 50, 0, 400, false},
    };
    const Case diamonds[] = {
        {"both in one change", -100, -5, 5, true},
        {"gold spent", -100, 0, 5, true},
    };
    // Raised before each change, so a value left on disk by an earlier write cannot be taken for a
    // new one.
    int marker = 100;
    auto spend = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        // Both balances are refilled, so no case depends on what earlier ones spent.
        player()["glod"] = 100000;
        player()["diamond"] = 1000;
        drain();
        goals()["curpass"] = ++marker;  // reaches the file only with a write of the row
        ASSERT_TRUE(store()->updateUserData(c.gold, c.diamonds, 0));
        EXPECT_EQ(goal("curres"), c.curres);
        drain();
        EXPECT_EQ(saveValue("select curpass from comactdata") == std::to_string(marker), c.written);
    };
    for (const Case& c : gold) spend(c);
    // The next renewal swaps the currency and resets the counter, so the diamond cases count from
    // 0.
    setLocalTime(2024, 11, 21, 10, 0, 0);
    finishLoading();
    ASSERT_EQ(goal("restype"), 0) << "diamonds the next day";
    for (const Case& c : diamonds) spend(c);
}

}  // namespace
}  // namespace liveops_test
