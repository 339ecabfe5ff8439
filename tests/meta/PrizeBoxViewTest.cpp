/*
 * Follows the surprise box from a won level to the settlement view. openOffering fixes the amount
 * the box will draw, changes the game state to open it and keeps the level and the box's root for
 * the tests. There are two ways out: a watched video pays the diamonds and lets a mark rise before
 * closing, while the take button closes at once without paying. Whether a host report pays is
 * decided by the shared video source tag, which the box sets when it asks for the video.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "host/HostCallbacks.h"
#include "level/GameState.h"
#include "meta/PrizeBoxView.h"
#include "state/GlobalData.h"
#include "support/ScriptedDraws.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

using Calls = std::vector<std::vector<int>>;
constexpr const char* kClosed = "Event_ClosePrizeBoxView";

// The box as a won level opens it: chapter 2 of shop 1 won with two stars on a host with advertisements
// and a ready video, the surprise-box state entered.
class PrizeBoxViewTest : public MetaViewTest {
protected:
    // The box offering that many diamonds; null when it did not open.
    PrizeBoxView* openOffering(int diamonds) {
        hostAnswers("isIncludeAd", "()Z", true);
        hostAnswers("hasAwardAd", "(I)Z", true);
        m_level = enterLevel(1, 2);
        if (!m_level) return nullptr;
        m_level->m_nstar = 2;
        // The amount is random, so the draw is scripted before the state change that opens the
        // box. The tests keep to amounts from 3 to 8.
        testing_support::drawNext(diamonds, 3, 8);
        m_level->ChangeGameState(kGameStateSurprisePrizeBox);
        tick();
        // Read after the tick, once the level has had a frame in which to create the box.
        m_root = m_level->m_pprizeboxview;
        m_host->clearCalls();
        return viewOf<PrizeBoxView>(m_root);
    }
    // Returned by reference, so that tests can also set the tag and pretend that another view
    // asked for the video.
    static std::string& tag() { return GlobalData::shareGlobalData()->videoSourceTag; }
    ImageView* mark() const { return find<ImageView>("NumBg_Image", m_root); }
    Button* button(const char* name) const { return find<Button>(name, m_root); }
    std::string diamondsOnDisk() {
        // Pending writes have to reach the save before it is queried.
        drain();
        return saveValue("select diamond from userdata");
    }

    TestLevelScene* m_level = nullptr;
    Node* m_root = nullptr;
};

TEST_F(PrizeBoxViewTest, TheVideoPaysTheAmountShownRaisesItsMarkAndClosesIntoTheSettlement) {
    // Both ends of the range and a value between them, each on a newly entered level.
    for (int offered : {3, 8, 5}) {
        SCOPED_TRACE(offered);
        ASSERT_NE(openOffering(offered), nullptr);
        const int before = diamonds();
        const int closes = eventCount(kClosed);
        EXPECT_EQ(find<TextAtlas>("Num_Label", m_root)->getString(), "+" + std::to_string(offered));
        EXPECT_FALSE(mark()->isVisible());
        step(12);
        tapWidget("Video_Button");
        EXPECT_EQ(plays("voice/Tap_Button"), 1);
        EXPECT_EQ(tag(), "prizebox");
        EXPECT_EQ(hostInts("showAwardAd"), Calls{{0}});
        EXPECT_EQ(diamonds(), before) << "paid only when the video has been watched";

        // Taken before the report, because the mark's rise of 200 is measured from here.
        const float markY = mark()->getPositionY();
        CpwatchVideoCallBack();
        // All this holds with no frame stepped since the report: the tag is cleared, the diamonds
        // are paid and saved, and both buttons are disabled, so neither can be used while the mark
        // rises.
        EXPECT_EQ(tag(), "");
        EXPECT_EQ(diamonds(), before + offered);
        EXPECT_EQ(diamondsOnDisk(), std::to_string(before + offered));
        EXPECT_FALSE(button("Video_Button")->isEnabled());
        EXPECT_FALSE(button("Charge_Button")->isEnabled());
        EXPECT_TRUE(mark()->isVisible());
        EXPECT_EQ(mark()->getOpacity(), 0);
        stepSeconds(0.1f);
        EXPECT_EQ(mark()->getOpacity(), 255);
        stepSeconds(0.4f);
        EXPECT_FLOAT_EQ(mark()->getPositionY(), markY + 200.0f);
        // 0.1, 0.4 and 0.95 seconds make 1.45. The rise was over by 0.5, so the box must still
        // stand at full scale here, and it is gone by 1.75.
        stepSeconds(0.95f);  // 1.45 s: it stays a second after rising
        EXPECT_FLOAT_EQ(m_root->getScale(), 1.0f);
        EXPECT_EQ(eventCount(kClosed), closes);
        stepSeconds(0.3f);
        EXPECT_EQ(eventCount(kClosed), closes + 1);
        EXPECT_FALSE(UiManager::isexistUI(PrizeBoxView::kLayout));
        tick();
        EXPECT_EQ(m_level->m_ngamestate, kGameStateFinish);
        EXPECT_NE(m_level->m_psettlementview, nullptr) << "the settlement follows the box";
        // The settlement view and the recorded sounds would otherwise reach into the next round,
        // which again expects exactly one tap sound.
        UiManager::clearUI();
        AudioEngine::clearCalls();
    }
}

TEST_F(PrizeBoxViewTest, OnlyAReportForItsOwnTagPaysAndOnlyOnce) {
    struct ReportCase {
        const char* name;
        void (*report)();
        const char* tag;
        int paid;
        const char* tagAfter;
    };
    // The order matters, since all three reports go to the same box. A foreign tag pays nothing
    // and is left for its owner; "prizebox" pays the 6 diamonds even though the interstitial's
    // callback brings it; the empty tag is what that payment leaves behind, so a repeated report
    // finds nothing to pay.
    const ReportCase cases[] = {
        {"the lottery's double prize", &CpwatchVideoCallBack, "douprizeview", 0, "douprizeview"},
        {"the box's interstitial", &CpClickedInterstitialCallback, "prizebox", 6, ""},
        {"a second report", &CpwatchVideoCallBack, "", 0, ""},
    };
    ASSERT_NE(openOffering(6), nullptr);
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        tag() = c.tag;
        const int before = diamonds();
        c.report();
        step();
        EXPECT_EQ(diamonds(), before + c.paid);
        EXPECT_EQ(tag(), c.tagAfter);
    }
    // Longer than the 1.75 seconds the paid closing may take, and still there is a single closing
    // event for three reports.
    stepSeconds(2.0f);
    EXPECT_EQ(eventCount(kClosed), 1);
}

TEST_F(PrizeBoxViewTest, TheTakeButtonClosesItUnpaidWhileStillTransparentAndTheBackKeyDoesNothing) {
    ASSERT_NE(openOffering(4), nullptr);
    const int before = diamonds();
    step(12);
    // The button takes taps although it cannot be seen yet; it starts to fade in after three
    // seconds.
    EXPECT_EQ(button("Charge_Button")->getOpacity(), 0);
    pressKey(KeyCode::KEY_BACK);
    EXPECT_FALSE(UiManager::EscCloseUI());
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(PrizeBoxView::kLayout));
    tapWidget("Charge_Button");
    EXPECT_EQ(plays("voice/Tap_Button"), 1);
    // Twelve frames are enough here, as there is no mark to wait for.
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(PrizeBoxView::kLayout));
    EXPECT_EQ(eventCount(kClosed), 1);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(diamondsOnDisk(), std::to_string(before));
}

TEST_F(PrizeBoxViewTest, TheTakeButtonFadesInAfterThreeSecondsAndTheVideoButtonPulses) {
    ASSERT_NE(openOffering(4), nullptr);
    Button* take = button("Charge_Button");
    Button* video = button("Video_Button");
    float smallest = 1.0f;
    // The opacity is checked before each step, so the button must stay invisible for the whole
    // three seconds. The smallest scale met on the way shows how far the video button's pulse goes
    // down.
    for (int frame = 0; frame < framesFor(3.0f); ++frame) {
        EXPECT_EQ(take->getOpacity(), 0);
        smallest = std::min(smallest, video->getScale());
        step();
    }
    EXPECT_NEAR(smallest, 0.8f, 0.01f);
    // At 3.25 seconds the fade is under way, and at 3.55 it is complete.
    stepSeconds(0.25f);
    EXPECT_GT(take->getOpacity(), 0);
    EXPECT_LT(take->getOpacity(), 255);
    stepSeconds(0.3f);
    EXPECT_EQ(take->getOpacity(), 255);
}

}  // namespace
