#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ShopMenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "support/LocalClock.h"

namespace {

using namespace engine;
using menu_test::ShopMenuFixture;
using testing_support::LocalClock;

// Shop 1 with chapters 1 (100 gold, 3600 s), 2 (150, 7200) and 3 (120, 1800); chapter 1 to play.
class IdleProfitTest : public ShopMenuFixture {
protected:
    void SetUp() override {
        ShopMenuFixture::SetUp();
        setLevels(3, {100, 150, 120}, {3600, 7200, 1800});
        enter();
        ASSERT_NE(open(), nullptr);
    }

    VariantMap& row() const { return *store()->getShopDatabyid(1); }
    int gold() const { return player().at("glod").asInt(); }
    Button* collect() const { return menuWidget<Button>("Rec_Button"); }
    std::string countdown() const { return menuWidget<TextAtlas>("LeftTime_Label")->getString(); }
    std::string shownGold() const { return menuWidget<TextAtlas>("Num_Label")->getString(); }
    bool waitingShown() const {
        return shown(inMenu("LeftTime_Label")) && !shown(inMenu("Rec_FontLabel")) && !collect()->isEnabled();
    }
    bool readyShown() const {
        return !shown(inMenu("LeftTime_Label")) && shown(inMenu("Rec_FontLabel")) && collect()->isEnabled();
    }
    void setStars(int chapter, int stars) { setColumn("chapterdata", "starlv", stars, {1, chapter}); }
    // The device clock moves on without frames; the next tick refreshes the box.
    static void wait(int seconds) { LocalClock::advance(seconds); }
    std::string saved(const char* column) {
        drain();
        return saveValue(std::string("select ") + column + " from shopdata where shopid = 1");
    }
};

TEST_F(IdleProfitTest, TheFirstCollectionPaysNothingAndStartsTheFirstLevelsCycle) {
    EXPECT_TRUE(readyShown());
    EXPECT_EQ(shownGold(), "0");
    const int before = gold();
    const int updates = eventCount("Event_UserDataUpdate");
    const int coins = soundsPlayed("voice/Coins_Buy");
    tapNode(collect());
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(soundsPlayed("voice/Coins_Buy"), coins + 1);
    // The save store's own announcement and the menu's.
    EXPECT_EQ(eventCount("Event_UserDataUpdate"), updates + 2);
    EXPECT_EQ(row().at("profitrebate").asInt(), 1);
    EXPECT_EQ(row().at("profitgold").asInt(), 100);
    EXPECT_EQ(row().at("profitduration").asInt(), 3600);
    EXPECT_EQ(row().at("profittime").asString(), std::to_string(LocalClock::now()));
    EXPECT_EQ(saved("profitgold"), "100");
    EXPECT_EQ(saved("profitrebate"), "1");
    EXPECT_EQ(shownGold(), "100");
    EXPECT_TRUE(waitingShown());
    EXPECT_EQ(countdown(), "01:00:00");
    EXPECT_EQ(collect()->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(collect()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(inMenu("Rec_FontLabel")->getScale(), 0.9f);
    tick();
    EXPECT_EQ(countdown(), "00:59:59");
    wait(3000);
    tick();
    EXPECT_EQ(countdown(), "00:09:58");

    // A tap while the time runs only sounds (the button is disabled: the tap reaches nothing).
    const int paid = gold();
    tapNode(collect());
    EXPECT_EQ(gold(), paid);
    EXPECT_EQ(row().at("profitgold").asInt(), 100);
}

TEST_F(IdleProfitTest, EachCollectionPaysTheCycleAndTheNextFollowsTheLevelsToPlay) {
    tapNode(collect());
    wait(3598);
    tick();
    EXPECT_TRUE(waitingShown());
    EXPECT_EQ(countdown(), "00:00:01");
    tick();
    // Over: ready now, the pulse starting with the next second's refresh.
    EXPECT_TRUE(readyShown());
    EXPECT_EQ(row().at("profitrebate").asInt(), 0);
    EXPECT_EQ(saved("profitrebate"), "0");
    EXPECT_EQ(collect()->getNumberOfRunningActions(), 0);
    tick();
    EXPECT_GT(collect()->getNumberOfRunningActions(), 0);

    setStars(1, 2);
    setStars(2, 0);
    int before = gold();
    tapNode(collect());
    EXPECT_EQ(gold(), before + 100);
    EXPECT_EQ(row().at("profitgold").asInt(), 150);
    EXPECT_EQ(row().at("profitduration").asInt(), 7200);
    EXPECT_EQ(countdown(), "02:00:00");

    // Chapter 3 pays less than the running cycle: it never lowers it.
    setStars(2, 1);
    setStars(3, 0);
    wait(7200);
    tick();
    before = gold();
    tapNode(collect());
    EXPECT_EQ(gold(), before + 150);
    EXPECT_EQ(row().at("profitgold").asInt(), 150);
    EXPECT_EQ(row().at("profitduration").asInt(), 7200);

    // Everything won: the last cycle again.
    setStars(3, 3);
    wait(7200);
    tick();
    before = gold();
    tapNode(collect());
    EXPECT_EQ(gold(), before + 150);
    EXPECT_EQ(row().at("profitgold").asInt(), 150);
    EXPECT_EQ(row().at("profitduration").asInt(), 7200);
    EXPECT_EQ(saved("profitgold"), "150");
}

TEST_F(IdleProfitTest, ReopeningAfterTheWaitShowsTheProfitReadyAndSavesIt) {
    tapNode(collect());
    closeAll();
    wait(4000);
    // No menu refreshed it meanwhile.
    EXPECT_EQ(row().at("profitrebate").asInt(), 1);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(readyShown());
    EXPECT_EQ(shownGold(), "100");
    EXPECT_EQ(saved("profitrebate"), "0");
}

// A clock once set far ahead left the waiting time's start in the future: more than a day ahead of the clock
// it starts now (logged, written), so the profit is not held for as long; up to a day ahead it stays. Starts
// at the ends of 64 bits neither wrap nor end the wait early.
TEST_F(IdleProfitTest, AStartMoreThanADayAheadOfTheClockStartsNowAndStartsAtTheEndsOfSixtyFourBitsHold) {
    tapNode(collect());  // a cycle of 3600 s runs
    struct Case {
        const char* what;
        std::function<int64_t(int64_t now)> start;
        bool startsNow;
        const char* countdown;  // none: over
    };
    const Case cases[] = {
        {"a day ahead", [](int64_t now) { return now + 86400; }, false, "25:00:00"},
        {"a day and a second ahead", [](int64_t now) { return now + 86401; }, true, "01:00:00"},
        {"a thousand years ahead", [](int64_t now) { return now + 1000LL * 365 * 86400; }, true, "01:00:00"},
        {"the last second of 64 bits", [](int64_t) { return INT64_MAX; }, true, "01:00:00"},
        {"the first second of 64 bits", [](int64_t) { return INT64_MIN; }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t now = LocalClock::now() + 1;  // the clock at the next tick
        const int64_t start = c.start(now);
        GlobalData::setStoredMoment(row(), "profittime", start);
        row()["profitrebate"] = 1;
        const int logged = loggedLines("more than a day ahead of the clock");
        tick();
        EXPECT_EQ(loggedLines("more than a day ahead of the clock"), logged + (c.startsNow ? 1 : 0));
        if (c.startsNow) {
            EXPECT_EQ(store()->getStoredMoment(row(), "profittime"), now);
            EXPECT_EQ(saved("profittime"), std::to_string(now));
        } else {
            EXPECT_EQ(store()->getStoredMoment(row(), "profittime"), start);
        }
        if (c.countdown) {
            EXPECT_TRUE(waitingShown());
            EXPECT_EQ(countdown(), c.countdown);
        } else {
            EXPECT_TRUE(readyShown()) << "long over";
        }
    }
    EXPECT_TRUE(
        logged("shopdata: the idle profit of restaurant 1 started at 9223372036854775807, more than a day "
               "ahead of the clock"));
}

// A payment is never negative: a stored profit below zero pays nothing, and the next cycle starts as always.
TEST_F(IdleProfitTest, AProfitBelowZeroPaysNothingAndTheCycleLandsWithItsPayment) {
    row()["profitgold"] = -1;
    const int before = gold();
    tapNode(collect());
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(row().at("profitgold").asInt(), 100) << "the next cycle as always";
    drain();
    EXPECT_EQ(saveValue("select glod from userdata"), std::to_string(before));
    EXPECT_EQ(saved("profitrebate"), "1");
}

}  // namespace
