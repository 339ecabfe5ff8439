/*
 * Checks the sprint view: what it draws from the activity's row, and how its main button and three
 * chests pay the tiers. The fixture enters with a set of columns, opens the activity centre and
 * goes on to the sprint view. Tests then change the row and post a redraw, or tap and compare the
 * player's purse, the saved row, the pop-up and the calls to the host. A tier pays once its target
 * is reached and its received mark is still 0; payment sets that mark, and chests and caption
 * follow from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ComActViewTest.h"
#include "data/DateUtils.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Node.h"
#include "meta/ComActDisplay.h"
#include "meta/SprintView.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ComActViewTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPath = SprintView::kLayout;
constexpr int64_t kDay = 86400;

// A sprint counting customers to 50, 120 and 250 in windows of three days.
ComActViewTest::Columns sprintOf(int current, int received1, int received2, int received3) {
    return {{"sprintopen", Variant(1)},         {"sprinttype", Variant(0)},
            {"sprintduration", Variant(3)},     {"sprintinterval", Variant(1)},
            {"sprintindex", Variant(0)},        {"sprintcur", Variant(current)},
            {"sprinttarget1", Variant(50)},     {"sprinttarget2", Variant(120)},
            {"sprinttarget3", Variant(250)},    {"sprintrec1", Variant(received1)},
            {"sprintrec2", Variant(received2)}, {"sprintrec3", Variant(received3)}};
}

class SprintViewTest : public ComActViewTest {
protected:
    // The sprint view opened from the centre's sprint panel, the sprint's first window begun a day ago.
    void openWith(const Columns& columns) {
        enterWith(columns);
        // Of the three-day window one day is gone, which leaves the 48:00:00 that the countdown
        // tests expect. The start is set before the centre opens, so the views are built on a
        // running sprint.
        setRow({{"sprintstart", Variant(std::to_string(DateUtils::getCurrentTime() - kDay))}});
        ASSERT_NE(openCentre(), nullptr);
        tapOn(inView("Item_Button2"));
        openSprint();
        // Just the sprint view may remain open here; the tests rely on that when they look up
        // widgets and when they check that closing it leaves no view.
        ASSERT_EQ(openPaths(), std::vector<std::string>{kPath});
    }
    // Changing the row does not by itself repaint what the tests read; they post this event after
    // setRow to have the view draw the new values.
    void redrawSprint() { post("Event_UpdateSprintView"); }
    // The pictures of the three chests and whether their marks show.
    std::vector<std::string> chests() const {
        // Picture and mark are joined into one string, such as the received small chest followed
        // by " marked", so one comparison catches a picture and a mark that disagree.
        std::vector<std::string> shown;
        for (int tier = 1; tier <= 3; ++tier) {
            const std::string n = std::to_string(tier);
            shown.push_back(picture(inView("PrizeButton" + n)) +
                            (inView("Finish_Image" + n)->isVisible() ? " marked" : ""));
        }
        return shown;
    }
};

const std::string kSmall = ComActDisplay::kSmallChest;
const std::string kSmallGot = std::string(ComActDisplay::kSmallChestReceived) + " marked";
const std::string kLarge = ComActDisplay::kLargeChest;
const std::string kLargeGot = std::string(ComActDisplay::kLargeChestReceived) + " marked";

TEST_F(SprintViewTest, ItShowsTheKindTheTargetsTheProgressAgainstTheThirdAndTheChests) {
    openWith(sprintOf(60, 0, 0, 0));
    EXPECT_EQ(viewText("Target1") + " " + viewText("Target2") + " " + viewText("Target3"), "50 120 250");
    EXPECT_EQ(viewText("TimeLab"), "48:00:00");
    EXPECT_FALSE(hostInts("hideNative").empty());
    struct DrawCase {
        const char* what;
        // Columns to change before the redraw. Those left out keep the value of the cases before,
        // so order matters: sprintrec1 is set in the gold case and still counts in all the later
        // ones.
        Columns columns;
        const char* icon;
        const char* describe;
        const char* progress;
        // Progress against the third target, capped at it: 60 of 250 is 24, 130 of 250 is 52, and
        // 300 is shown as 250/250 and 100.
        int percent;
        std::vector<std::string> chests;
        // "text182" stands while a reached tier is unpaid, "text1040" while no reached tier is
        // left to claim, and "text907" when all three are received.
        const char* caption;
    };
    const char* const customers = "AllRes/Picture/CommonActivity/CommonAcitivty21.png";
    const char* const dishes = "AllRes/Picture/CommonActivity/CommonAcitivty22.png";
    const char* const gold = "AllRes/Picture/CommonActivity/CommonAcitivty25.png";
    // Kind 3 has no picture of its own and is drawn as gold. The last case lowers the third target
    // to 120, so a progress of 150 reads 120/120.
    const DrawCase cases[] = {
        {"customers, the first reached",
         {},
         customers,
         "text1029",
         "60/250",
         24,
         {kSmall, kSmall, kLarge},
         "text182"},
        {"dishes, under the first",
         {{"sprinttype", Variant(1)}, {"sprintcur", Variant(10)}},
         dishes,
         "text1030",
         "10/250",
         4,
         {kSmall, kSmall, kLarge},
         "text1040"},
        {"gold, the first received",
         {{"sprinttype", Variant(2)}, {"sprintrec1", Variant(1)}},
         gold,
         "text1031",
         "10/250",
         4,
         {kSmallGot, kSmall, kLarge},
         "text1040"},
        {"a kind without a picture",
         {{"sprinttype", Variant(3)}, {"sprintcur", Variant(130)}},
         gold,
         "text1031",
         "130/250",
         52,
         {kSmallGot, kSmall, kLarge},
         "text182"},
        {"more than the third target",
         {{"sprinttype", Variant(0)}, {"sprintcur", Variant(300)}},
         customers,
         "text1029",
         "250/250",
         100,
         {kSmallGot, kSmall, kLarge},
         "text182"},
        {"all received",
         {{"sprintrec2", Variant(1)},
          {"sprintrec3", Variant(1)},
          {"sprinttarget3", Variant(120)},
          {"sprintcur", Variant(150)}},
         customers,
         "text1029",
         "120/120",
         100,
         {kSmallGot, kSmallGot, kLargeGot},
         "text907"},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        setRow(c.columns);
        redrawSprint();
        EXPECT_EQ(picture(inView("Icon")), c.icon);
        EXPECT_EQ(viewText("Describe_Label"), c.describe);
        EXPECT_EQ(viewText("ProcessLab"), c.progress);
        EXPECT_EQ(percent(inView("Process")), static_cast<float>(c.percent));
        EXPECT_EQ(chests(), c.chests);
        EXPECT_EQ(viewText("Ok_Label"), c.caption);
        // With all tiers received the main button has nothing left to do and is disabled; in the
        // other states it claims or leads to a level.
        EXPECT_EQ(enabled(inView("Ok_Button")), std::string(c.caption) != "text907");
    }
}

TEST_F(SprintViewTest, TheMainButtonClaimsEachReachedTierInTurnThenLeadsToALevel) {
    // A progress of 130 passes the targets 50 and 120 but not 250, so two taps claim and the next
    // one leads away.
    openWith(sprintOf(130, 0, 0, 0));
    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    struct TapCase {
        int tier;
        int paidGold, paidDiamonds;
        const char* mark;  // set on disk after the tap
        std::vector<std::string> chests;
        const char* captionAfter;
    };
    const TapCase cases[] = {
        {1, 3000, 30, "sprintrec1", {kSmallGot, kSmall, kLarge}, "text182"},
        {2, 6000, 60, "sprintrec2", {kSmallGot, kSmallGot, kLarge}, "text1040"},
    };
    // Running totals, because the purse keeps what earlier taps paid: 3000 and then 9000 gold, 30
    // and then 90 diamonds.
    int paidGold = 0, paidDiamonds = 0;
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.mark);
        ASSERT_EQ(viewText("Ok_Label"), "text182");
        const int taps = soundsPlayed("voice/Tap_Button");
        tapOn(inView("Ok_Button"));
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        paidGold += c.paidGold;
        paidDiamonds += c.paidDiamonds;
        EXPECT_EQ(player().at("glod").asInt(), gold + paidGold);
        EXPECT_EQ(player().at("diamond").asInt(), diamonds + paidDiamonds);
        EXPECT_EQ(prizePopUp(), PrizeEntry::listOf(c.paidGold, c.paidDiamonds));
        // One query reads the received mark and the gold together, so the test fails if either was
        // changed in memory without being saved.
        EXPECT_EQ(
            saved(std::string("select ") + c.mark + " || ' ' || (select glod from userdata) from comactdata"),
            "1 " + std::to_string(gold + paidGold));
        EXPECT_EQ(chests(), c.chests);
        EXPECT_EQ(viewText("Ok_Label"), c.captionAfter);
        // A claim reports 3 and the tier, whereas leaving for a level reports 1 and 0.
        EXPECT_EQ(hostInts("ComActChallengeEvent").back(), (std::vector<int>{3, c.tier}));
        // The prize pop-up lies over the sprint view, so it is closed and given time to go before
        // the next tap on the main button.
        UiManager::CloseUI(0.0f);  // the pop-up
        stepSeconds(0.5f);
    }
    EXPECT_EQ(saved("select sprintrec3 from comactdata"), "0");

    // The third is not reached: the first level not yet passed, in its restaurant's menu.
    const int closes = eventCount("Event_UICloseShowAd");
    tapOn(inView("Ok_Button"));
    stepSeconds(0.5f);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, "ShopMenu/ShopMenu.csb");
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(0)});
    EXPECT_EQ(hostInts("ComActChallengeEvent").back(), (std::vector<int>{1, 0}));
    // Leaving for a level closes the sprint view, and that posts the close event once, as the back
    // key does.
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), closes + 1);
}

TEST_F(SprintViewTest, AChestPaysOnlyItsOwnTierReachedAndNotYetReceived) {
    openWith(sprintOf(60, 0, 0, 0));
    struct ChestCase {
        const char* what;
        int tier;
        // 0 marks a tap that must be refused; it also decides below whether a pop-up and a host
        // report are expected.
        int paidGold;
    };
    // The unreached tiers are tapped while the first is still unpaid, which shows that a chest
    // does not pay another tier's prize. The repeated tap on the first then meets a mark that is
    // already set.
    const ChestCase cases[] = {
        {"the third, not reached", 3, 0},
        {"the second, not reached", 2, 0},
        {"the first, reached", 1, 3000},
        {"the first again, received", 1, 0},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int gold = player().at("glod").asInt();
        const size_t reports = hostInts("ComActChallengeEvent").size();
        const int taps = soundsPlayed("voice/Tap_Button");
        tapOn(inView("PrizeButton" + std::to_string(c.tier)));
        // The sound belongs to the tap and not to the prize, so it plays for refused taps as well.
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(player().at("glod").asInt(), gold + c.paidGold);
        EXPECT_EQ(prizePopUp().empty(), c.paidGold == 0);
        EXPECT_EQ(hostInts("ComActChallengeEvent").size(), reports + (c.paidGold ? 1 : 0));
        if (c.paidGold) {
            EXPECT_EQ(hostInts("ComActChallengeEvent").back(), (std::vector<int>{3, c.tier}));
            EXPECT_EQ(comact().at("sprintrec1").asInt(), 1);
            UiManager::CloseUI(0.0f);  // the pop-up
            stepSeconds(0.5f);
        }
    }
    EXPECT_EQ(chests(), (std::vector<std::string>{kSmallGot, kSmall, kLarge}));
}

TEST_F(SprintViewTest, AClosedWindowStaysOnShowWithItsCountdownAtZeroUntilTheViewCloses) {
    openWith(sprintOf(130, 1, 0, 0));
    EXPECT_EQ(viewText("TimeLab"), "48:00:00");
    tick();
    EXPECT_EQ(viewText("TimeLab"), "47:59:59");
    // A start three days back uses up the whole three-day window, so the next tick shows zero. The
    // view keeps its progress and caption, where "text182" stands because 130 has passed the
    // second target of 120.
    setRow({{"sprintstart", Variant(std::to_string(DateUtils::getCurrentTime() - 3 * kDay))}});
    tick();
    EXPECT_EQ(viewText("TimeLab"), "00:00:00");
    EXPECT_EQ(viewText("ProcessLab"), "130/250");
    EXPECT_EQ(viewText("Ok_Label"), "text182");

    const int closes = eventCount("Event_UICloseShowAd");
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), closes + 1);
}

}  // namespace
