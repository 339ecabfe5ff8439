/*
 * Drives the red-packet screen from its counts through a scripted draw to the prize view and back.
 * A tap on a kind's open button draws a row of that kind's table, spends the packet and pays the
 * prize at once, then opens the prize view with the kind and the row. That view picks its sound
 * and pictures from the row, tells the screen to refresh and closes by timer or tap. The tests
 * follow the same path, comparing player data, the save, host reports and posted events before and
 * after. A prize must have closed before the next packet is opened, as taps and lookups go to the
 * top view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NewYearTest.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "events/newyear/NYPrizeView.h"
#include "support/HeldWriter.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::NewYearTest;
using Calls = std::vector<std::vector<int>>;

const std::string kOpen = "AllRes/Picture/Common/S128.png";
const std::string kEmpty = "AllRes/Picture/Common/S295.png";
constexpr float kPrizeAppears = 0.25f;  // its panel and growth
// The parts add up to 2.25 s, so a step of 2.3 s ends just after the close.
constexpr float kPrizeCloses = 2.3f;    // 0.1 s fade-in, 2 s, 0.15 s of shrinking, after the tap

using NYRedPacketTest = NewYearTest;

TEST_F(NYRedPacketTest, EachKindShowsItsCountAndOnlyAKindWithPacketsOpens) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(2, 0, 1));
    // The helper clears the host calls just before it taps the map button, so this one call
    // belongs to the screen's opening.
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text911"));
    EXPECT_EQ(textInTop("Des_FontLabel"), UiManager::getStrByKey("text996"));
    auto* lantern = dynamic_cast<SkeletonAnimation*>(inTop("Lantern_Node")->getChildren().at(0));
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->getCurrent(0)->getAnimationName(), "play");
    EXPECT_TRUE(lantern->getCurrent(0)->getLoop());
    const int counts[] = {2, 0, 1};
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        const std::string item = "ItemBg_Image" + std::to_string(kind);
        EXPECT_EQ(textInTop("Num_Label", item), std::to_string(counts[kind - 1]));
        EXPECT_EQ(textInTop("Rec_Label", item), UiManager::getStrByKey("text915"));
        Button* open = openButton(kind);
        EXPECT_EQ(open->getNormalPicture(), counts[kind - 1] > 0 ? kOpen : kEmpty);
        EXPECT_EQ(open->getPressedPicture(), "");
        EXPECT_EQ(open->isEnabled(), counts[kind - 1] > 0);
    }

    // The empty kind's button draws nothing and opens nothing.
    openPacket(2, 50);
    stepSeconds(0.5f);
    EXPECT_EQ(RandomSource::scriptedLeft(), 1u);
    RandomSource::reset();
    EXPECT_EQ(openPaths(), std::vector<std::string>{kScreen});
    EXPECT_EQ(hostInts("OpenNewYearRedPackage"), Calls{});

    // Each kind's describe button lists that kind's prizes; the rules button shows the rules.
    for (int kind = 1; kind <= 3; ++kind) {
        tapInTop("Describe_Button", "ItemBg_Image" + std::to_string(kind));
        stepSeconds(0.25f);
        ASSERT_EQ(openViews().back().path, kPrizeList);
        // The view's sole argument is the kind, counted from 1, unlike the kinds reported to the
        // host.
        EXPECT_EQ(openViews().back().values, (ViewArgs{Variant(kind)}));
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
    }
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Decsribe_Button");
    stepSeconds(0.25f);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    EXPECT_EQ(openPaths(), (std::vector<std::string>{kScreen, kRules}));
}

// Rows are drawn by running bounds [lower, lower + percent) from 1; a roll past the table's total draws
// nothing, spends nothing and pays nothing, and the prize view opens with -1.
TEST_F(NYRedPacketTest, TheRollDrawsTheRowWhoseBoundsHoldItAndPaysItWithThePacket) {
    struct DrawCase {
        int kind, roll, row;
        int gold, diamonds;  // paid
    };
    // Kind 2's rows hold 1 to 70 and 71 to 100, so 70 and 71 test both sides of a bound. Kind 3's
    // percents add up to 90: its last row holds 81 to 90, and 91 to 100 find none. Kind 1's second
    // row holds 51 to 80 and pays both gold and diamonds.
    const DrawCase cases[] = {
        {2, 1, 0, 0, 250}, {2, 70, 0, 0, 250}, {2, 71, 1, 500, 0}, {2, 100, 1, 500, 0}, {3, 81, 4, 0, 0},
        {3, 90, 4, 0, 0},  {3, 91, -1, 0, 0},  {3, 100, -1, 0, 0}, {1, 51, 1, 100, 2},
    };
    ASSERT_NO_FATAL_FAILURE(openRedPackets(5, 5, 5));
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " roll " << c.roll);
        // The host comparisons below are on whole lists, so calls from the case before must be
        // gone.
        m_host->clearCalls();
        const int before = packets(c.kind);
        // The local variable hides the fixture's method of the same name, even in its own
        // initializer, hence this->.
        const int gold = this->gold();
        const int diamonds = this->diamonds();
        const int taps = soundsPlayed("voice/Tap_Button");
        openPacket(c.kind, c.roll);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        ASSERT_EQ(openViews().back().path, kPrize);
        EXPECT_EQ(openViews().back().values, (ViewArgs{Variant(c.kind), Variant(c.row)}));
        // Finding a row is what spends the packet, not being paid: kind 3's last row pays nothing
        // and still costs one, while row -1 costs none.
        EXPECT_EQ(packets(c.kind), before - (c.row >= 0 ? 1 : 0));
        EXPECT_EQ(this->gold(), gold + c.gold);
        EXPECT_EQ(this->diamonds(), diamonds + c.diamonds);
        // The host counts kinds from 0. A prize is reported only when a row was found, for example
        // {2, 0, 0} for kind 3 at roll 81, but the opening itself is reported even for row -1.
        const Calls reported = c.row >= 0 ? Calls{{c.kind - 1, c.gold, c.diamonds}} : Calls{};
        EXPECT_EQ(hostInts("StatisticsNewYearRedPackagePrize"), reported);
        EXPECT_EQ(hostInts("OpenNewYearRedPackage"), Calls{{c.kind - 1}});
        // Spending and paying were checked before this step, as they do not wait for the view; the
        // step clears the way for the next tap on the screen.
        stepSeconds(kPrizeCloses);
        ASSERT_EQ(openPaths(), std::vector<std::string>{kScreen});
    }
    drain();
    // From five of each, kind 1 spent one and kind 2 four. Kind 3 spent two, for rolls 81 and 90,
    // and kept its packets at 91 and 100.
    EXPECT_EQ(saveValue("select RedPackets1 || ' ' || RedPackets2 || ' ' || RedPackets3 from userdata"),
              "4 1 3");
}

TEST_F(NYRedPacketTest, APacketsPrizeAndTheCountItSpendsReachTheSaveInOneTask) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 1, 0));
    const int diamonds = this->diamonds();
    // Empties the queue first, so the single task counted below can only come from the opened
    // packet.
    drain();
    testing_support::HeldWriter writer;
    openPacket(2, 10);
    // With the writer held, the task stays queued and can be counted. Two tasks would leave a
    // moment when the save holds the prize but still the unspent packet, or the reverse.
    EXPECT_EQ(writer.queued(), 1u);
    writer.release();
    drain();
    EXPECT_EQ(saveValue("select RedPackets2 || ' ' || diamond from userdata"),
              "0 " + std::to_string(diamonds + 250));
}

TEST_F(NYRedPacketTest, ThePrizeShowsDiamondsFirstWithTheirSoundAndAPictureByAmount) {
    struct PrizeCase {
        int kind, roll;
        bool diamonds;  // the diamonds' sound and icon, else the gold's
        const char *picture, *amount;
    };
    // A row that pays both shows its diamonds: kind 1 at roll 60 pays 100 gold and 2 diamonds and
    // shows "+2".
    const PrizeCase cases[] = {
        {2, 30, true, "NY59", "+250"},   {2, 80, false, "NY64", "+500"},
        {1, 60, true, "NY55", "+2"},  // 100 gold as well
        {3, 10, true, "NY57", "+5"},  // 200 gold as well
        {3, 70, false, "NY66", "+1500"},
    };
    ASSERT_NO_FATAL_FAILURE(openRedPackets(5, 5, 5));
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.amount);
        const int diamondSounds = soundsPlayed("voice/Open_RE_Diamond");
        // The dot ends the name, which keeps Open_RE_Diamond out of the gold's count.
        const int goldSounds = soundsPlayed("voice/Open_RE.");
        openPacket(c.kind, c.roll);
        stepSeconds(kPrizeAppears);
        EXPECT_EQ(soundsPlayed("voice/Open_RE_Diamond"), diamondSounds + (c.diamonds ? 1 : 0));
        EXPECT_EQ(soundsPlayed("voice/Open_RE."), goldSounds + (c.diamonds ? 0 : 1));
        EXPECT_EQ(pictureInTop("Icon_Image"),
                  std::string("AllRes/Picture/NewYear/") + (c.diamonds ? "NY52" : "NY51") + ".png");
        EXPECT_EQ(pictureInTop("Prize_Image"), std::string("AllRes/Picture/NewYear/") + c.picture + ".png");
        EXPECT_EQ(textInTop("Num_Label"), c.amount);
        stepSeconds(kPrizeCloses);
    }
    // A row paying neither shows what the layout shows and plays nothing.
    const int plays = soundsPlayed("Open_RE");
    // Roll 85 lies in 81 to 90, the row with neither gold nor diamonds. It is a found row, so the
    // view shows its widgets, unlike for row -1.
    openPacket(3, 85);
    stepSeconds(kPrizeAppears);
    EXPECT_EQ(soundsPlayed("Open_RE"), plays);
    EXPECT_EQ(textInTop("Num_Label"), "+0");
    // The shine turns while the prize is on show (a turn in 2 s, from its opening).
    stepSeconds(0.5f);
    // The view has been open for 0.25 + 0.5 s, and a turn in 2 s is 180 degrees a second, which
    // gives 135. The tolerance of 8 degrees allows for about 0.04 s of tick rounding.
    EXPECT_NEAR(inTop("Light_Image")->getRotation(), 135.0f, 8.0f);

    // Every amount with a picture of its own, and one without.
    const std::pair<int, const char*> diamondPictures[] = {
        {1, "NY54"},   {2, "NY55"},  {3, "NY56"},   {8, "NY58"},   {61, "NY59"},
        {250, "NY59"}, {88, "NY60"}, {105, "NY60"}, {150, "NY60"}, {4, "NY57"}};
    for (const auto& [amount, picture] : diamondPictures)
        EXPECT_EQ(NYPrizeView::diamondPicture(amount),
                  std::string("AllRes/Picture/NewYear/") + picture + ".png")
            << amount;
    const std::pair<int, const char*> goldPictures[] = {{100, "NY61"},  {200, "NY62"},  {300, "NY63"},
                                                        {1000, "NY65"}, {1500, "NY66"}, {500, "NY64"}};
    for (const auto& [amount, picture] : goldPictures)
        EXPECT_EQ(NYPrizeView::goldPicture(amount), std::string("AllRes/Picture/NewYear/") + picture + ".png")
            << amount;
}

TEST_F(NYRedPacketTest, TheLastPacketsPrizeDisablesItsKindWhileThePrizeIsOnShow) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(1, 0, 0));
    // Both widgets are looked up before the packet opens: afterwards the prize is the top view,
    // and inTop would search that instead of the screen.
    Button* open = openButton(1);
    Node* count = inTop("Num_Label", "ItemBg_Image1");
    openPacket(1, 10);
    const size_t mark = events().size();
    EXPECT_TRUE(open->isEnabled()) << "until the prize has appeared";
    stepSeconds(kPrizeAppears);
    // The screen's refresh hangs on this event, posted once the prize has appeared, so the count
    // and button change behind the prize and not at the tap.
    EXPECT_EQ(eventsSince(mark), std::vector<std::string>{"Event_UpdateNYOpenPrizeView"});
    EXPECT_FALSE(open->isEnabled());
    EXPECT_EQ(open->getNormalPicture(), kEmpty);
    EXPECT_EQ(dynamic_cast<TextAtlas*>(count)->getString(), "0");
    ASSERT_EQ(openPaths(), (std::vector<std::string>{kScreen, kPrize}));

    // The back key leaves the prize; it closes by itself, or sooner when tapped.
    EXPECT_FALSE(UiManager::EscCloseUI());
    // Brings the time since the tap to 2.2 s, just short of the close at 2.25 s; the next 0.1 s
    // passes it.
    stepSeconds(kPrizeCloses - kPrizeAppears - 0.1f);
    EXPECT_EQ(openPaths().size(), 2u);
    stepSeconds(0.1f);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kScreen});
    EXPECT_EQ(eventsSince(mark),
              (std::vector<std::string>{"Event_UpdateNYOpenPrizeView", "Event_CloseNYPrizeView"}));
}

TEST_F(NYRedPacketTest, ThePrizeClosesSoonerOnATapAndTheScreenClosesOnceByItsButtonOrTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 2, 0));
    openPacket(2, 1);
    stepSeconds(0.5f);
    const size_t mark = events().size();
    tapInTop("Clicked_Panel");
    // A second tap before any time has passed; the single close event below shows that it is
    // ignored.
    tapInTop("Clicked_Panel");
    // Only 0.95 s since the packet was opened, well before the timer's 2.25 s, so it is the tap
    // that closed the view.
    stepSeconds(0.45f);
    ASSERT_EQ(openPaths(), std::vector<std::string>{kScreen});
    EXPECT_EQ(eventsSince(mark), std::vector<std::string>{"Event_CloseNYPrizeView"});
    EXPECT_EQ(packets(2), 1) << "a tap on the prize opens no packet";

    // Its button twice, the tap sound after the request: one close, one post.
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "back key");
        // The first round uses the screen left open above; the second has to open it again from
        // the map.
        if (openPaths().empty()) tapOnMap("OpenNewYear_Button");
        const size_t closing = events().size();
        closeTop(button);
        EXPECT_TRUE(openPaths().empty());
        EXPECT_EQ(eventsSince(closing), std::vector<std::string>{"Event_UICloseShowAd"});
    }
}

// Mend: the prize view asked for no row (a draw that found none) or a row its table lacks shows no prize,
// plays nothing and logs, instead of failing on the row.
TEST_F(NYRedPacketTest, APrizeViewWithoutARowOfItsTableShowsNothingAndLogs) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 0, 1));
    // Kind 3's bounds end at 90, so 95 finds no row and the view gets -1.
    openPacket(3, 95);
    stepSeconds(kPrizeAppears);
    ASSERT_EQ(openViews().back().values, (ViewArgs{Variant(3), Variant(-1)}));
    EXPECT_TRUE(logged("no prize row -1 of \"RedPackage3\""));
    for (const char* shown : {"Prize_Image", "Icon_Image", "Num_Label"})
        EXPECT_FALSE(inTop(shown)->isVisible()) << shown;
    EXPECT_EQ(soundsPlayed("Open_RE"), 0);
    EXPECT_EQ(packets(3), 1);
    // The first prize has to be gone before the next is shown, or the lookups could meet the wrong
    // view.
    stepSeconds(kPrizeCloses);

    // Kind 1's table has rows 0 to 2, so row 3 is the first past its end. No roll leads there, so
    // the view is opened directly.
    UiManager::ShowUI(kPrize, {Variant(1), Variant(3)}, CloseType::Timed, 2.0f);
    stepSeconds(kPrizeAppears);
    EXPECT_TRUE(logged("no prize row 3 of \"RedPackage1\""));
    EXPECT_FALSE(inTop("Prize_Image")->isVisible());
    EXPECT_EQ(soundsPlayed("Open_RE"), 0);
}

}  // namespace
