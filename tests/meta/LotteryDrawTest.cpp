/*
 * Checks LotteryDraw::generateLuckDrawResult, which turns a roll of up to 1000 into a prize kind,
 * lays three symbols on the reels and adds the prize to the player row in memory. The number of
 * draws made before and the three triple columns can override the roll, so the tests set them with
 * setCounters before they draw. Random values are scripted in the order the draw takes them: first
 * the roll through scriptRoll, then the picks for the reels through scriptIndex. Two tests use
 * long seeded runs instead, to check rules that hold for whatever comes up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RandomSource.h"
#include "engine/platform/host/RecordingHost.h"
#include "meta/LotteryDraw.h"
#include "meta/LotteryPrize.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"
#include "support/ScriptedDraws.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;
using Symbols = std::vector<int>;
// With 9 draws made before, the next one still rolls from 7; with 10 it rolls from 1.
constexpr int kCount = 10;  // "Count" of "Tiger" row 0 in this suite

// The draw on a started save whose "Tiger" row lets the roll reach kinds 0 and 1 from the tenth draw on.
class LotteryDrawTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The group is set before the game starts, so that the started game works with this row.
        setGroup("Tiger", R"([{"gold": 500, "Coupon": 1, "Count": 10}])");
        startGame();
        setBalances(1000, 20, 3);
    }

    static VariantMap& player() { return GlobalData::shareGlobalData()->getPlayerData(); }
    static int column(const char* name) { return player().at(name).asInt(); }
    static void setBalances(int gold, int diamonds, int coupons) {
        player()["glod"] = gold;
        player()["diamond"] = diamonds;
        player()["Couponcount"] = coupons;
    }
    // Draws made before the next one and the three triple columns.
    static void setCounters(int drawsBefore, int d1, int d2, int d3) {
        player()["Lotterycount"] = drawsBefore;
        player()["LotteryDiamond1"] = d1;
        player()["LotteryDiamond2"] = d2;
        player()["LotteryDiamond3"] = d3;
    }
    // The columns run opposite to the kinds: LotteryDiamond1 belongs to kind 2 (10 diamonds),
    // LotteryDiamond2 to kind 1 (20) and LotteryDiamond3 to kind 0 (50).
    static std::array<int, 3> triples() {
        return {column("LotteryDiamond1"), column("LotteryDiamond2"), column("LotteryDiamond3")};
    }
    // The roll the next draw makes, for a draw made with drawsBefore draws before it.
    static void scriptRoll(int roll, int drawsBefore) {
        // The range has to be the one the draw will ask for, because the same raw value means
        // different rolls in the two ranges: the lowest is 7 in one and 1 in the other. A roll
        // below 7 can be scripted only from kCount draws on.
        testing_support::drawNext(roll, drawsBefore < kCount ? 7 : 1, 1000);
    }
    // A draw of that index among n, as CommonMethod::getRand(0, n - 1) and getRandVec's picks take it.
    static void scriptIndex(int index, int of) { testing_support::drawNext(index, 0, of - 1); }
};

TEST_F(LotteryDrawTest, EveryRollRangeEndGivesItsKindReelsAndPrize) {
    struct RollCase {
        int roll, kind;
        const char* column;
        int amount, currency;
    };
    // Each kind is tried at the first and last roll of its range; kind 0 has the single roll 1.
    // The last number is the currency reported to the host: 1 for gold, 2 for diamonds, 0 for
    // coupons.
    const RollCase cases[] = {
        {1, 0, "diamond", 50, 2},        {2, 1, "diamond", 20, 2},  {6, 1, "diamond", 20, 2},
        {7, 2, "diamond", 10, 2},        {20, 2, "diamond", 10, 2}, {21, 3, "glod", 5000, 1},
        {40, 3, "glod", 5000, 1},        {41, 4, "glod", 3000, 1},  {90, 4, "glod", 3000, 1},
        {91, 5, "diamond", 5, 2},        {160, 5, "diamond", 5, 2}, {161, 6, "diamond", 1, 2},
        {310, 6, "diamond", 1, 2},       {311, 7, "glod", 1000, 1}, {380, 7, "glod", 1000, 1},
        {381, 8, "glod", 500, 1},        {520, 8, "glod", 500, 1},  {521, 9, "glod", 300, 1},
        {700, 9, "glod", 300, 1},        {701, 10, "glod", 100, 1}, {800, 10, "glod", 100, 1},
        {801, 11, "glod", 50, 1},        {900, 11, "glod", 50, 1},  {901, 12, "Couponcount", 1, 0},
        {1000, 12, "Couponcount", 1, 0},
    };
    // Every triple already won: the roll alone decides.
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.roll);
        // 20 draws before is past kCount, so roll 1 can come up, and well short of the 50th draw,
        // where the first guarantee applies.
        setCounters(20, 1, 1, 1);
        setBalances(1000, 20, 3);
        m_host->clearCalls();
        scriptRoll(c.roll, 20);
        const LotteryDraw::Result result = LotteryDraw::generateLuckDrawResult();
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.symbols.size(), 3u);
        EXPECT_EQ(column("Lotterycount"), 21);
        const std::map<std::string, int> before = {{"glod", 1000}, {"diamond", 20}, {"Couponcount", 3}};
        // All three balances are compared, so a prize that also changed another currency would
        // fail here.
        for (const auto& [name, value] : before)
            EXPECT_EQ(column(name.c_str()), value + (name == c.column ? c.amount : 0)) << name;
        EXPECT_EQ(hostInts("LotteryRewardEvent"), (Calls{{c.currency, c.amount}}));
        // Only kinds 0 to 2 mark their triple as won.
        std::array<int, 3> marks = {1, 1, 1};
        // Kind 0 maps to index 2, kind 2 to index 0. A win adds one to the column, so the 1 set
        // above becomes 2.
        if (c.kind <= 2) marks[2 - c.kind] = 2;
        EXPECT_EQ(triples(), marks);
    }
    // A balance near the end of the int range stops there.
    setCounters(20, 1, 1, 1);
    // Roll 21 pays 5000 gold, far more than the 10 that still fit, so a plain addition would
    // overflow.
    setBalances(INT_MAX - 10, 20, 3);
    scriptRoll(21, 20);
    EXPECT_EQ(LotteryDraw::generateLuckDrawResult().kind, 3);
    EXPECT_EQ(column("glod"), INT_MAX);
}

TEST_F(LotteryDrawTest, BelowCountTheRollStartsAtSevenSoKindsZeroAndOneNeverComeFromIt) {
    struct EarlyCase {
        int drawsBefore;
        int raw;  // the raw draw of the random source
        int kind;
    };
    // Raw 0 is the lowest roll of whichever range applies. The pair kCount - 1 and kCount pins the
    // change: the tenth draw gives kind 2 from roll 7, the eleventh kind 0 from roll 1.
    const EarlyCase cases[] = {
        {0, 0, 2},                        // the lowest draw is roll 7
        {kCount - 1, 0, 2},               //
        {kCount, 0, 0},                   // from "Count" on it is roll 1
        {0, RandomSource::kRandMax, 12},  // the top stays 1000
        {kCount, RandomSource::kRandMax, 12},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawsBefore << " " << c.raw);
        setCounters(c.drawsBefore, 1, 1, 1);
        RandomSource::push(c.raw);
        EXPECT_EQ(LotteryDraw::generateLuckDrawResult().kind, c.kind);
    }
    // Many early draws: never kind 0 or 1, while kind 2 keeps coming.
    RandomSource::srand(90);
    std::array<int, LotteryPrize::kKinds> seen{};
    for (int i = 0; i < 3000; ++i) {
        // The counter stays between 0 and 9, far from the 50th draw, so although the triple
        // columns are 0 no guarantee steps in and each kind 2 comes from the roll. That is 14 of
        // 994 rolls, about 42 in 3000 draws, which leaves the limit of 10 a wide margin.
        setCounters(i % kCount, 0, 0, 0);
        ++seen[LotteryDraw::generateLuckDrawResult().kind];
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
    EXPECT_GT(seen[2], 10);
}

TEST_F(LotteryDrawTest, TheGuaranteesForceEachDiamondTripleOnceAndEndAtTheHundredAndFiftyFirstDraw) {
    struct GuaranteeCase {
        const char* name;
        int drawsBefore;
        std::array<int, 3> marks;
        int roll, kind;
        std::array<int, 3> marksAfter;
    };
    // Draws 50, 100 and 150 force kinds 2, 1 and 0 if their column is still 0; any other value
    // counts as won, and the roll stands. At the 151st draw a remaining 0 makes the columns 1,
    // except that a triple won by that very draw gets its old value plus one: {2, 0, 4} with a
    // roll of kind 2 ends as {3, 1, 1}.
    const GuaranteeCase cases[] = {
        {"50th, 10 not won", 49, {0, 0, 0}, 1000, 2, {1, 0, 0}},
        {"50th, even on roll 1", 49, {0, 0, 0}, 1, 2, {1, 0, 0}},
        {"50th, 10 already won", 49, {2, 0, 0}, 1000, 12, {2, 0, 0}},
        {"49th", 48, {0, 0, 0}, 1000, 12, {0, 0, 0}},
        {"100th, 20 not won", 99, {1, 0, 0}, 1000, 1, {1, 1, 0}},
        {"100th, 20 already won", 99, {0, 4, 0}, 1000, 12, {0, 4, 0}},
        {"150th, 50 not won", 149, {1, 1, 0}, 500, 0, {1, 1, 1}},
        {"150th, all won", 149, {1, 1, 1}, 500, 8, {1, 1, 1}},
        {"151st, one still 0", 150, {0, 3, 5}, 1000, 12, {1, 1, 1}},
        {"151st, 10 by the roll", 150, {2, 0, 4}, 12, 2, {3, 1, 1}},
        {"300th, 50 by the roll", 299, {1, 1, 1}, 1, 0, {1, 1, 2}},
    };
    for (const GuaranteeCase& c : cases) {
        SCOPED_TRACE(c.name);
        setCounters(c.drawsBefore, c.marks[0], c.marks[1], c.marks[2]);
        scriptRoll(c.roll, c.drawsBefore);
        EXPECT_EQ(LotteryDraw::generateLuckDrawResult().kind, c.kind);
        EXPECT_EQ(triples(), c.marksAfter);
        EXPECT_EQ(column("Lotterycount"), c.drawsBefore + 1);
    }
}

TEST_F(LotteryDrawTest, ScriptedDrawsPutEachPatternOnTheReels) {
    struct PatternCase {
        const char* name;
        int kind;
        std::vector<std::pair<int, int>> draws;  // index, of how many
        Symbols symbols;
    };
    // Triples need no draw beyond the roll. A pair takes two: the odd reel out of three, then its
    // symbol out of the four others. For "one 1" the places 2 and 0 are drawn first, then index 3
    // of (0 2 3 4), which is 4, and index 1 of the remaining (0 2 3), which is 2; the reels read
    // 2, 1, 4. "one 3" leaves 1 out of its candidates. The last pattern takes a draw even for its
    // one remaining symbol.
    const PatternCase cases[] = {
        {"50 diamonds", 0, {}, {1, 1, 1}},
        {"20 diamonds", 1, {}, {3, 3, 3}},
        {"10 diamonds", 2, {}, {2, 2, 2}},
        {"5000 gold", 3, {}, {4, 4, 4}},
        {"3000 gold", 4, {}, {0, 0, 0}},
        {"pair of 1, reel 0 odd with (0 2 3 4)[2]", 5, {{0, 3}, {2, 4}}, {3, 1, 1}},
        {"pair of 3, reel 1 odd with (0 1 2 4)[3]", 6, {{1, 3}, {3, 4}}, {3, 4, 3}},
        {"pair of 2, reel 2 odd with (0 1 3 4)[0]", 7, {{2, 3}, {0, 4}}, {2, 2, 0}},
        {"pair of 4, reel 1 odd with (0 1 2 3)[1]", 8, {{1, 3}, {1, 4}}, {4, 1, 4}},
        {"pair of 0, reel 2 odd with (1 2 3 4)[0]", 9, {{2, 3}, {0, 4}}, {0, 0, 1}},
        // places [2, 0], picks [3, 1] of (0 2 3 4)
        {"one 1", 10, {{2, 3}, {0, 2}, {3, 4}, {1, 3}}, {2, 1, 4}},
        // places [1, 2], picks [0, 2] of (0 2 4)
        {"one 3", 11, {{1, 3}, {1, 2}, {0, 3}, {1, 2}}, {3, 0, 4}},
        // order [1, 2, 0] of (0 2 4)
        {"0, 2 and 4", 12, {{1, 3}, {1, 2}, {0, 1}}, {2, 4, 0}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        setCounters(20, 1, 1, 1);
        // Any roll of the kind's range would do; the last one is used, such as 160 for kind 5. It
        // is scripted ahead of the picks because the draw takes it first.
        scriptRoll(LotteryPrize::ofKind(c.kind)->lastRoll, 20);
        for (const auto& [index, of] : c.draws) scriptIndex(index, of);
        const LotteryDraw::Result result = LotteryDraw::generateLuckDrawResult();
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.symbols, c.symbols);
        // A scripted value left over would also be taken by the next case as its roll.
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u) << "each pattern makes exactly its draws";
    }
}

TEST_F(LotteryDrawTest, ManySeededDrawsKeepEveryPatternsRule) {
    RandomSource::srand(20240611);
    // Indexed by kind for the triples 0 to 4 and by kind - 5 for the pairs 5 to 9, which use the
    // same symbols in the same order: kinds 0 and 5 both show symbol 1.
    const int pairSymbol[] = {1, 3, 2, 4, 0};
    std::array<int, LotteryPrize::kKinds> seen{};
    for (int i = 0; i < 6000; ++i) {
        // Reset before each draw: with 1000 draws made and no column at 0, no guarantee applies
        // and the roll alone picks the kind.
        setCounters(1000, 1, 1, 1);
        const LotteryDraw::Result result = LotteryDraw::generateLuckDrawResult();
        // Checked before the kind is used as an index into seen; the size is likewise checked
        // before the trace reads three symbols.
        ASSERT_GE(result.kind, 0);
        ASSERT_LT(result.kind, LotteryPrize::kKinds);
        ++seen[result.kind];
        const Symbols& s = result.symbols;
        ASSERT_EQ(s.size(), 3u);
        SCOPED_TRACE(testing::Message()
                     << "draw " << i << " kind " << result.kind << ": " << s[0] << s[1] << s[2]);
        auto times = [&s](int symbol) { return std::count(s.begin(), s.end(), symbol); };
        // In a sorted copy equal symbols are neighbours, so two comparisons are enough to show
        // that all three differ.
        const Symbols sorted = [&s] {
            Symbols copy = s;
            std::sort(copy.begin(), copy.end());
            return copy;
        }();
        if (result.kind < 5) {
            ASSERT_EQ(times(pairSymbol[result.kind]), 3);
        } else if (result.kind < 10) {
            ASSERT_EQ(times(pairSymbol[result.kind - 5]), 2)
                << "a pair never shows its symbol on the odd reel";
        } else if (result.kind == 10) {
            ASSERT_EQ(times(1), 1);
            ASSERT_NE(sorted[1], sorted[2]);
            ASSERT_NE(sorted[0], sorted[1]);
        } else if (result.kind == 11) {
            ASSERT_EQ(times(3), 1);
            // Without this a draw could hold both a 1 and a 3 and fit kind 10 as well as kind 11.
            ASSERT_EQ(times(1), 0);
            ASSERT_NE(sorted[0], sorted[1]);
            ASSERT_NE(sorted[1], sorted[2]);
        } else {
            ASSERT_EQ(sorted, (Symbols{0, 2, 4}));
        }
        for (int symbol : s) ASSERT_TRUE(symbol >= 0 && symbol < LotteryDraw::kSymbols);
    }
    // Kinds 0 and 1 are left out as too rare to count on: kind 0 has one roll in 1000, about 6 in
    // these 6000 draws.
    for (int kind = 2; kind < LotteryPrize::kKinds; ++kind) EXPECT_GT(seen[kind], 10) << kind;
}

TEST_F(LotteryDrawTest, TheRowIsLeftForTheCallersOneWriteAndNothingElseHears) {
    const VariantMap* earned =
        GlobalData::shareGlobalData()->getAchieveValuebyIdandType(kAchieveGoldEarned, 0);
    ASSERT_NE(earned, nullptr);
    const int earnedBefore = earned->at("value").asInt();
    setCounters(30, 1, 1, 1);
    // A gold draw: the price has just been taken the usual way.
    ASSERT_TRUE(GlobalData::shareGlobalData()->updateUserData(-500, 0, 0));
    // The price's own write and event are let through first, so that the count taken next serves
    // as the baseline for the draw.
    drain();
    const int updates = eventCount("Event_UserDataUpdate");
    scriptRoll(30, 30);
    EXPECT_EQ(LotteryDraw::generateLuckDrawResult().kind, 3);
    EXPECT_EQ(column("glod"), 500 + 5000);
    drain();
    // The database still holds 1000 less the price of 500, while the row in memory already has the
    // 5000 won. The counter, too, is still the 30 from before the draw.
    EXPECT_EQ(saveValue("select glod from userdata"), "500");
    EXPECT_EQ(saveValue("select Lotterycount from userdata"), "30");
    EXPECT_EQ(eventCount("Event_UserDataUpdate"), updates);
    // The pointer leads to the live achievement row, so an unchanged value means the prize was not
    // counted as gold earned.
    EXPECT_EQ(earned->at("value").asInt(), earnedBefore);
    // The lottery's one write saves the prize and the counter together.
    GlobalData::shareGlobalData()->FlushUserData(true);
    drain();
    // 1000 less 500 plus 5000, next to the counter raised from 30 to 31.
    EXPECT_EQ(saveValue("select glod from userdata"), "5500");
    EXPECT_EQ(saveValue("select Lotterycount from userdata"), "31");
}

TEST_F(LotteryDrawTest, TheFifthTenthTwentiethAndFiftiethDrawsReportToTheHost) {
    struct MilestoneCase {
        int drawsBefore;
        Calls reported;
    };
    // The 5th and 10th report to iOS only, which this platform has not.
    const MilestoneCase cases[] = {{3, {}},     {4, {}},  {9, {}},     {18, {}},
                                   {19, {{8}}}, {20, {}}, {49, {{9}}}, {50, {}}};
    for (const MilestoneCase& c : cases) {
        SCOPED_TRACE(c.drawsBefore);
        // With the triple columns at 1 the 50th draw is not forced, so its report depends on the
        // counter alone.
        setCounters(c.drawsBefore, 1, 1, 1);
        m_host->clearCalls();
        LotteryDraw::generateLuckDrawResult();
        EXPECT_EQ(hostInts("AdjustRecordData"), c.reported);
    }
}

TEST_F(LotteryDrawTest, AMissingCountOrColumnIsFatalAndLeavesTheRowAsItWas) {
    setCounters(5, 0, 0, 0);
    // One missing column has to stop the draw before it changes anything: the counter stays at 5
    // and the gold at 1000, with no prize half given.
    player().erase("LotteryDiamond3");
    EXPECT_THROW(LotteryDraw::generateLuckDrawResult(), std::out_of_range);
    EXPECT_EQ(column("Lotterycount"), 5);
    EXPECT_EQ(column("glod"), 1000);

    setGroup("Tiger", R"([{"gold": 500, "Coupon": 1}])");
    // The row erased from above is replaced by a newly installed game, so that the missing "Count"
    // is what makes the second draw throw. The counter is read after this, as the value to compare
    // with.
    reinstallGame();
    const int draws = column("Lotterycount");
    EXPECT_THROW(LotteryDraw::generateLuckDrawResult(), std::out_of_range);
    EXPECT_EQ(column("Lotterycount"), draws);
}

}  // namespace
