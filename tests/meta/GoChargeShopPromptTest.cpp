/*
 * Covers the prompt that appears when a spend exceeds the balance, with currency 0 for gold and 1
 * for diamonds. shortOf() provokes the refusal and returns the prompt. The tests then check how
 * its opening treats the rebate of that currency, kept as a flag and a start time in timedata, and
 * where its closing leads. Random draws are scripted, so whether a new rebate starts is fixed in
 * advance, and the number of draws left tells whether one was made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/base/RandomSource.h"
#include "engine/events/KeyCode.h"
#include "meta/ChargeShopView.h"
#include "meta/GoChargeShopPrompt.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;

class GoChargeShopPromptTest : public OfferTest {
protected:
    // A spend of one more than the balance, refused: the map opens the prompt on that currency.
    GoChargeShopPrompt* shortOf(int currency) {
        if (!map() && !enterMap()) return nullptr;
        const int balance = player().at(currency == 0 ? "glod" : "diamond").asInt();
        // The spend is passed as a negative change; with a balance of 100 it is -101, the smallest
        // one that cannot be paid.
        EXPECT_FALSE(currency == 0 ? store()->updateUserData(-(balance + 1), 0, 0)
                                   : store()->updateUserData(0, -(balance + 1), 0));
        // Read before more frames run, so that later draws cannot be mistaken for those of the
        // opening.
        m_drawsLeftAtOpening = RandomSource::scriptedLeft();
        stepSeconds(0.25f);
        return topView<GoChargeShopPrompt>();
    }
    // The highlight consists of two widgets that must be shown or hidden together; a mismatch
    // fails here whatever the caller expects.
    bool highlighted() const {
        const bool background = inTop("HotBg_Image")->isVisible();
        EXPECT_EQ(inTop("Discount_FontLabel")->isVisible(), background);
        return background;
    }
};

TEST_F(GoChargeShopPromptTest, ShortOfGoldWithoutARebateOrOddsItShowsItsTipsAlone) {
    // With odds of 0 an idle rebate cannot start, so the flag and the start time both stay 0 in
    // the save.
    setPrivilege("goldprivilege", kRebatePause, 0);
    ASSERT_NE(shortOf(0), nullptr);
    EXPECT_EQ(textInTop("Tip_FontLabel1"), "text980");
    EXPECT_EQ(textInTop("Tip_FontLabel2"), "text982");
    EXPECT_EQ(textInTop("Discount_FontLabel"), "text984");
    EXPECT_EQ(textInTop("Cancel_Label"), "text955");
    EXPECT_EQ(textInTop("Confirm_Label"), "text983");
    EXPECT_FALSE(highlighted());
    EXPECT_EQ(onDisk("goldrebate || ' ' || goldtime", "timedata"), "0 0");
}

TEST_F(GoChargeShopPromptTest, ARunningRebateIsAdvertisedOneOverIsEndedAndAnIdleOneIsRolledFor) {
    ASSERT_NE(enterMap(), nullptr);
    constexpr int64_t kIdle = -1;
    struct RebateCase {
        const char* name;
        int64_t startedAgo;  // kIdle: never started
        bool highlight;
        int flagAfter;
        bool written;
    };
    // The cases are a rebate still running, one that ended a second ago and one that never
    // started. Only the first must leave the save as it was.
    const RebateCase cases[] = {
        {"started 10 s ago", 10, true, 1, false},
        {"started its length and a second ago", kRebateLength + 1, false, 0, true},
        {"never started, odds of 100", kIdle, true, 1, true},
    };
    for (const RebateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t start = c.startedAgo == kIdle ? 0 : now() - c.startedAgo;
        setRebate("diamondrebate", c.startedAgo == kIdle ? 0 : 1, "diamondtime", start);
        // Lets the writes of the preparation finish, so that a difference between before and after
        // comes from the opening.
        drain();
        const std::string before = onDisk("diamondrebate || ' ' || diamondtime", "timedata");
        // Scripts one draw of 50 from the range 1 to 100, which wins at odds of 100. The idle case
        // uses it up; the other two leave it over.
        drawNext(50, 1, 100);
        ASSERT_NE(shortOf(1), nullptr);
        EXPECT_EQ(textInTop("Tip_FontLabel1"), "text981");
        EXPECT_EQ(highlighted(), c.highlight);
        EXPECT_EQ(countdown().at("diamondrebate").asInt(), c.flagAfter);
        // A rebate found over is only ended: a new one may start at a later opening.
        EXPECT_EQ(drawsLeftAtOpening(), c.startedAgo == kIdle ? 0u : 1u);
        // Drops a draw that was left over, which would otherwise be taken in the next case.
        RandomSource::reset();
        const std::string after = onDisk("diamondrebate || ' ' || diamondtime", "timedata");
        // A new rebate is saved as 1 with the current time. An ended one is saved as 0 but keeps
        // its old start time, so the expected text is "0 " followed by start.
        if (c.written)
            EXPECT_EQ(after, std::to_string(c.flagAfter) + " " +
                                 std::to_string(c.flagAfter && c.startedAgo == kIdle ? now() : start));
        else
            EXPECT_EQ(after, before);
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
    }
}

TEST_F(GoChargeShopPromptTest, OnlyConfirmLeadsToTheShopOnTheShortCurrencysTab) {
    ASSERT_NE(enterMap(), nullptr);
    // A reference to a list that goes on filling while the test runs, hence the clearing in each
    // case.
    std::vector<int>& lacks = recordInts("Event_UserDataMoneyLack");
    struct CloseCase {
        const char* name;
        int currency;
        bool confirm;
        bool byBackKey;
    };
    const CloseCase cases[] = {
        {"cancel", 1, false, false},
        {"the back key", 0, false, true},
        {"confirm with diamonds short", 1, true, false},
        {"confirm with gold short", 0, true, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(shortOf(c.currency), nullptr);
        const int taps = soundsPlayed("voice/Tap_Button");
        const int goes = eventCount("Event_GoToCharge");
        // Cleared after the refusal, so the list holds only what the closing of the prompt posts.
        lacks.clear();
        if (c.byBackKey)
            pressKey(KeyCode::KEY_BACK);
        else
            tapInTop(c.confirm ? "Confirm_Button" : "Cancel_Button");
        // The map sounds the back key itself.
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(eventCount("Event_GoToCharge"), goes) << "posted only once the prompt has closed";
        // The prompt needs this time to close, and the way to the shop begins after that.
        stepSeconds(0.5f);
        EXPECT_FALSE(UiManager::isexistUI(kPrompt));
        EXPECT_EQ(eventCount("Event_GoToCharge"), goes + (c.confirm ? 1 : 0));
        if (c.confirm) {
            // The short currency goes along with the event and becomes the shop's argument: 0
            // opens the gold tab, 1 the diamond tab.
            EXPECT_EQ(lacks, std::vector<int>{c.currency});
            ASSERT_EQ(openViews().size(), 1u);
            EXPECT_EQ(openViews()[0].path, kShop);
            EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(c.currency)});
            stepSeconds(0.25f);
            ASSERT_NE(topView<ChargeShopView>(), nullptr);
            EXPECT_EQ(topView<ChargeShopView>()->getType(), c.currency);
            // The next case provokes a new prompt from the map, so the shop must be closed first.
            UiManager::CloseUI(0.0f);
            stepSeconds(0.5f);
        } else {
            EXPECT_TRUE(lacks.empty());
            EXPECT_TRUE(openViews().empty());
        }
    }
}

}  // namespace
