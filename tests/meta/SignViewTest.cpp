/*
 * Drives the sign-in calendar from arrival to closing and checks what a claim pays, shows, saves
 * and reports to the host. The fixture sets the day and the host's advertisement answers, then
 * arrives; a test goes on with taps, host reports or a look at the slots. A plain claim pays at
 * once or, with an interstitial ready, when that closes, while a video pays double once it is
 * reported as watched. Source tags in the global store tie a report to the view that asked for the
 * advertisement. After payment come the mark, the prize pop-up and the closing of both views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/CommonPrizeView.h"
#include "state/GlobalData.h"
#include "support/SignInTest.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;
constexpr int64_t kDay = 86400;
constexpr float kClaimToClosed = 2.5f;  // the mark's pop-in, the pop-up's second, both views' closing

// The ordinary calendar on the fixture's seven days; a sign-in due since yesterday.
class SignViewTest : public testing_support::SignInTest {
protected:
    // Arrives to sign in for the day after signcount, with the host's advertisement answers.
    void arriveForDay(int signcount, bool ads, bool video, bool interstitial) {
        // The slot test arrives twice within one test, so the game is started on the first arrival
        // alone.
        if (!started()) startGame();
        // The answers are in place before the arrival because the choice of visible buttons
        // depends on them: with ads included a gold day shows the video and its plain companion,
        // otherwise Rec_Button.
        hostAnswers("isIncludeAd", ads);
        hostAnswers("hasAwardAd", video);
        hostAnswers("hasInterstitial", interstitial);
        // The run is set equal to signcount, and kDay is the longest gap that still continues it.
        setRecord(signcount, signcount, kDay);
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_NE(arrive(), nullptr);
        // Host calls made while arriving are dropped, so a later hostInts comparison sees those of
        // the claim alone.
        m_host->clearCalls();
    }
    Button* button(const char* name) const { return calendar<Button>(name); }
    // Returned by reference so that a test can set the tag as well as read it, to stage a report
    // meant for this view or for another.
    std::string& videoTag() const { return store()->videoSourceTag; }
    std::string& interstitialTag() const { return store()->interstitialSourceTag; }
    // The prize pop-up's entries while it is open; empty when it is not.
    static ViewArgs prizeShown() {
        for (const OpenView& view : openViews())
            if (view.path == CommonPrizeView::kLayout) return view.values;
        return {};
    }
    // The host's report as its exported function hands it to the engine thread.
    void report(void (*callback)()) {
        // The step after the callback gives the engine a frame in which to act on the report.
        callback();
        step();
    }
    // The largest scale the button reaches over that many seconds.
    float largestScale(Button* pulsing, float seconds) {
        float largest = 0.0f;
        // The scale is read before each step, so the first sample is the frame already on show,
        // and the scene has moved on by the whole time when the loop ends. Callers count that time
        // towards later fades.
        for (int frame = 0; frame < framesFor(seconds); ++frame) {
            largest = std::max(largest, pulsing->getScale());
            step();
        }
        return largest;
    }
};

TEST_F(SignViewTest, ADayOfDiamondsOffersThePlainClaimAloneWhichPaysAtOnceWithoutAnInterstitial) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(1, true, true, false));  // day 2: 2 diamonds, ads included
    EXPECT_FALSE(button("Video_Button")->isVisible());
    EXPECT_FALSE(button("Charge_Button")->isVisible());
    ASSERT_TRUE(button("Rec_Button")->isVisible());
    EXPECT_NEAR(largestScale(button("Rec_Button"), 1.4f), 1.2f, 0.01f);

    const int before = diamonds();
    tapCalendar("Rec_Button");
    EXPECT_EQ(diamonds(), before + 2);
    // In these tests a bonus report holds the amount and then 6 for gold or 8 for diamonds; a day
    // paying both reports twice, gold first.
    EXPECT_EQ(hostInts("bonus"), (Calls{{2, 8}}));
    EXPECT_TRUE(hostInts("showInterstitial").empty());
    EXPECT_EQ(soundsPlayed("voice/Diamends_Buy"), 1);
    EXPECT_EQ(soundsPlayed("voice/Coins_Buy"), 0);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 0);
    // All three buttons are locked as soon as the claim is paid, so no further tap can claim while
    // the mark and the pop-up play.
    for (const char* name : {"Rec_Button", "Video_Button", "Charge_Button"})
        EXPECT_FALSE(button(name)->isEnabled());
    Node* mark = UiManager::GetChildByName(calendarNode("SignItem2"), "RecTab_Image");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(prizeShown().empty()) << "the pop-up waits for the mark";

    // After a quarter of a second the mark has settled at its full size and the pop-up is open,
    // which is why the prize is looked for here and not right after the tap.
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(mark->getScale(), 1.0f);
    EXPECT_EQ(prizeShown(), PrizeEntry::listOf(0, 2));
    stepSeconds(kClaimToClosed);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(saved("select diamond || ' ' || signcount from userdata"), std::to_string(before + 2) + " 2");
}

TEST_F(SignViewTest, AGoldDayWithAdsOffersTheVideoWhichPaysDoubleAndShowsWhatItPaid) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(0, true, true, false));  // day 1: 500 gold
    ASSERT_TRUE(button("Video_Button")->isVisible());
    EXPECT_FALSE(button("Rec_Button")->isVisible());
    Button* plain = button("Charge_Button");
    ASSERT_TRUE(plain->isVisible());
    // The plain claim fades in after 3 s beside the pulsing video offer.
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_NEAR(largestScale(button("Video_Button"), 2.7f), 1.2f, 0.01f);  // 3 s since the view opened
    EXPECT_EQ(plain->getOpacity(), 0);
    stepSeconds(0.55f);
    EXPECT_EQ(plain->getOpacity(), 255);

    const int before = gold();
    tapCalendar("Video_Button");
    // The tap asks the host for the video and leaves the tag behind; payment waits for the report,
    // which is matched by that tag.
    EXPECT_EQ(hostInts("showAwardAd"), (Calls{{0}}));
    EXPECT_EQ(videoTag(), "signin");
    EXPECT_EQ(gold(), before) << "paid only for a watched video";

    report(&CpwatchVideoCallBack);
    EXPECT_EQ(videoTag(), "");
    // Day 1 is worth 500 gold, and the watched video doubles it: 2 * 500 = 1000. The bonus report
    // and the pop-up carry the doubled amount too.
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_EQ(hostInts("bonus"), (Calls{{1000, 6}}));
    stepSeconds(0.25f);
    EXPECT_EQ(prizeShown(), PrizeEntry::listOf(1000, 0));
    Node* popUp = UiManager::getTopUiPanel()->getChildByName("rootNode");
    EXPECT_EQ(dynamic_cast<TextAtlas*>(UiManager::GetChildByName(popUp, "Num_Label"))->getString(), "+1000");

    // A report that comes again pays nothing more.
    videoTag() = "signin";
    report(&CpwatchVideoCallBack);
    EXPECT_EQ(gold(), before + 1000);
    stepSeconds(kClaimToClosed);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(saved("select glod || ' ' || signcount from userdata"), std::to_string(before + 1000) + " 1");
}

TEST_F(SignViewTest, WithoutAVideoReadyTheVideoButtonOnlySaysSo) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(0, true, false, false));
    const int before = gold();
    tapCalendar("Video_Button");
    // With no video ready the tap shows a wave prompt and nothing else: no request, no tag, and
    // the button stays enabled for another try.
    EXPECT_EQ(wavePrompts("text1056"), 1);
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    EXPECT_EQ(videoTag(), "");
    stepSeconds(1.0f);
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(calendarOpen());
    EXPECT_TRUE(button("Video_Button")->isEnabled());
}

TEST_F(SignViewTest, WithAnInterstitialReadyThePlainClaimComesWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(4, false, false, true));  // day 5: 500 gold, no ads included
    const int before = gold();
    tapCalendar("Rec_Button");
    // Nothing is paid while the interstitial is up; its tag keeps the claim pending until the
    // close report arrives.
    EXPECT_EQ(hostInts("showInterstitial"), (Calls{{4}}));
    EXPECT_EQ(interstitialTag(), "signin");
    EXPECT_EQ(gold(), before);

    report(&CpcloseInterstitialCallback);
    EXPECT_EQ(interstitialTag(), "");
    EXPECT_EQ(gold(), before + 500) << "a plain claim is not doubled";
    EXPECT_EQ(hostInts("AdjustRecordData"), (Calls{{3}}));
    stepSeconds(kClaimToClosed);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(saved("select signcount from userdata"), "5");
}

TEST_F(SignViewTest, AnotherViewsReportOrPrizePopUpAndTheBackKeyChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(0, true, true, true));
    const int before = gold();
    // Neither tag names the calendar: one belongs to another view and the other is empty. The
    // three reports must therefore leave it unpaid, and the foreign tag must survive for its
    // owner.
    videoTag() = "prizebox";
    interstitialTag() = "";
    report(&CpwatchVideoCallBack);
    report(&CpClickedInterstitialCallback);
    report(&CpcloseInterstitialCallback);
    EXPECT_EQ(videoTag(), "prizebox");
    post("Event_CloseCommonPrizeView");
    pressKey(KeyCode::KEY_BACK);
    // The calendar does not give way to the back key, so a due sign-in cannot be dismissed without
    // claiming.
    EXPECT_FALSE(UiManager::EscCloseUI());
    stepSeconds(1.0f);
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(calendarOpen());
    EXPECT_TRUE(hostInts("bonus").empty());
}

TEST_F(SignViewTest, TheSlotsShowTheClaimedDaysTodayAndTheDaysToComeLower) {
    const char* const prizes[] = {"S45", "S136", "S44", "S36", "S43", "S42"};
    showTexts({"text1", "text178", "text1052", "text1053"});
    // A signcount of 3 makes day 4 today, with claimed days before it and coming days after it; 6
    // makes day 7 today, where no day is still to come.
    for (int signcount : {3, 6}) {
        SCOPED_TRACE(signcount);
        ASSERT_NO_FATAL_FAILURE(arriveForDay(signcount, false, false, false));
        const int today = signcount + 1;
        EXPECT_EQ(calendar<TextBMFont>("Title_FontLabel")->getString(), UiManager::getStrByKey("text1"));
        EXPECT_EQ(calendar<TextBMFont>("Rec_Label")->getString(), UiManager::getStrByKey("text178"));
        EXPECT_EQ(calendar<TextBMFont>("DouRec_Label")->getString(), UiManager::getStrByKey("text1052"));
        EXPECT_EQ(calendar<TextBMFont>("NorRec_Label")->getString(), UiManager::getStrByKey("text1053"));
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(day);
            Node* slot = calendarNode("SignItem" + std::to_string(day));
            ASSERT_NE(slot, nullptr);
            auto in = [slot](const char* name) { return UiManager::GetChildByName(slot, name); };
            // Coming days sit 30 lower: their panel is at 60 - 30 = 30 and their amount at 40 - 30
            // = 10.
            const float drop = day > today ? 30.0f : 0.0f;
            // Today is the one slot without a cover. The mark narrows it further: covered and
            // marked means claimed, covered and unmarked means still to come.
            EXPECT_EQ(in("Cover_Image")->isVisible(), day != today);
            EXPECT_EQ(in("RecTab_Image")->isVisible(), day < today);
            EXPECT_FLOAT_EQ(in("Prize_Panel")->getPositionY(), 60.0f - drop);
            EXPECT_EQ(dynamic_cast<ImageView*>(in("Num_Image"))->getPictureName(),
                      "AllRes/Picture/Common/S" + std::to_string(157 + day) + ".png");
            // Days count from 1 and the table from 0, so day 1 reads row 0.
            const Day& row = kDays[day - 1];
            if (day < 7) {
                EXPECT_EQ(dynamic_cast<ImageView*>(in("Prize_Image"))->getPictureName(),
                          std::string("AllRes/Picture/Common/") + prizes[day - 1] + ".png");
                auto* amount = dynamic_cast<TextAtlas*>(in("Num_Label"));
                // A slot of the first six days has one label, which shows the gold if there is any
                // and otherwise the diamonds; day 2 has no gold and shows "2".
                EXPECT_EQ(amount->getString(), std::to_string(row.gold >= 1 ? row.gold : row.diamonds));
                EXPECT_FLOAT_EQ(amount->getPositionY(), 40.0f - drop);
                continue;
            }
            // Day 7 pays two prizes, so its slot has numbered pairs of pictures and labels in
            // place of the single ones.
            EXPECT_EQ(dynamic_cast<ImageView*>(in("Prize_Image1"))->getPictureName(),
                      "AllRes/Picture/Common/S41.png");
            EXPECT_EQ(dynamic_cast<ImageView*>(in("Prize_Image2"))->getPictureName(),
                      "AllRes/Picture/Common/S34.png");
            EXPECT_EQ(dynamic_cast<TextAtlas*>(in("Num_Label1"))->getString(), "700");
            EXPECT_EQ(dynamic_cast<TextAtlas*>(in("Num_Label2"))->getString(), "5");
            for (const char* label : {"Num_Label1", "Num_Label2"})
                EXPECT_FLOAT_EQ(in(label)->getPositionY(), 40.0f - drop) << label;
        }
    }
}

TEST_F(SignViewTest, DaySevenPaysGoldAndDiamondsAndShowsBoth) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(6, false, false, false));
    const int goldBefore = gold();
    const int diamondsBefore = diamonds();
    tapCalendar("Rec_Button");
    EXPECT_EQ(gold(), goldBefore + 700);
    EXPECT_EQ(diamonds(), diamondsBefore + 5);
    EXPECT_EQ(hostInts("bonus"), (Calls{{700, 6}, {5, 8}}));
    EXPECT_EQ(hostInts("AdjustRecordData"), (Calls{{4}}));
    stepSeconds(0.25f);
    EXPECT_EQ(prizeShown(), PrizeEntry::listOf(700, 5));
    stepSeconds(kClaimToClosed + 1.0f);  // one more entry to show
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(saved("select glod || ' ' || diamond || ' ' || signcount from userdata"),
              std::to_string(goldBefore + 700) + " " + std::to_string(diamondsBefore + 5) + " 7");
}

// A video left unwatched keeps its tag; a plain claim through an interstitial that is then clicked and
// closed reports twice. The calendar pays once, and moves the day once.
TEST_F(SignViewTest, AVideoLeftUnwatchedThenAClickedAndClosedInterstitialPayOnce) {
    ASSERT_NO_FATAL_FAILURE(arriveForDay(0, true, true, true));
    const int before = gold();
    tapCalendar("Video_Button");
    ASSERT_EQ(videoTag(), "signin");
    stepSeconds(3.6f);  // the plain claim has faded in; the video was left without its reward
    tapCalendar("Charge_Button");
    EXPECT_EQ(hostInts("showInterstitial"), (Calls{{4}}));
    ASSERT_EQ(interstitialTag(), "signin");

    // The click report comes first and clears both tags, so the close report that follows finds no
    // tag naming the calendar and adds nothing to the 1000.
    report(&CpClickedInterstitialCallback);
    EXPECT_EQ(gold(), before + 1000) << "the clicked interstitial pays as the video";
    EXPECT_EQ(videoTag(), "");
    EXPECT_EQ(interstitialTag(), "");
    report(&CpcloseInterstitialCallback);
    stepSeconds(kClaimToClosed);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_EQ(hostInts("bonus"), (Calls{{1000, 6}}));
    EXPECT_EQ(saved("select glod || ' ' || signcount from userdata"), std::to_string(before + 1000) + " 1");
}

TEST_F(SignViewTest, ADayWorthNothingClosesTheCalendarWithoutAPopUp) {
    // Day 1 is replaced by a row worth 0 gold and 0 diamonds before the arrival, so the view opens
    // on that table.
    setGroup("continuouselogin", R"([{"gold": 0, "diamond": 0}, {"gold": 200, "diamond": 0},
        {"gold": 300, "diamond": 0}, {"gold": 400, "diamond": 0}, {"gold": 500, "diamond": 0},
        {"gold": 600, "diamond": 0}, {"gold": 700, "diamond": 5}])");
    ASSERT_NO_FATAL_FAILURE(arriveForDay(0, false, false, false));
    const int before = gold();
    tapCalendar("Rec_Button");
    stepSeconds(0.25f);
    EXPECT_TRUE(prizeShown().empty());
    // Without a pop-up the calendar is gone 0.75 s after the tap, well short of kClaimToClosed.
    // The day still counts as signed, and the arrival still goes on.
    stepSeconds(0.5f);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(eventCount("Event_CheckActivity"), 1);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(saved("select signcount from userdata"), "1");
}

}  // namespace
