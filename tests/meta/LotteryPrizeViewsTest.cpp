/*
 * Opens the lottery's prize pop-up, its doubling offer and its rules through UiManager and checks
 * what they show, credit, post and close on. The draw has already credited the prize, so the plain
 * pop-up and the take button must leave the balance alone, and a host report adds the prize again
 * only if it finds the offer's tag set. Tests step time by frames and look just before and just
 * after an expected moment. Sound, host-call and event records accumulate, so a test compares with
 * an earlier count or clears the record first, and closeAll() removes the views between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/DouPrizeView.h"
#include "meta/LotteryDraw.h"
#include "meta/LotteryPrize.h"
#include "meta/PrizeDescribe.h"
#include "meta/PrizeView.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"
#include "support/ScriptedDraws.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;

// The lottery's prize views and rules, opened as the lottery opens them (the plain pop-up timed to close
// 2 s after it has faded in, the others by code) over the fixture's scene, with every prize picture in
// the frame cache at a size of its own.
class LotteryPrizeViewsTest : public MetaViewTest {
protected:
    // Gives each kind a size no other kind has, kind 3 being 53 by 43, so a content size check
    // also tells whether the right kind's picture was loaded.
    void SetUp() override {
        MetaViewTest::SetUp();
        for (int kind = 0; kind < LotteryPrize::kKinds; ++kind)
            addFrame(LotteryPrize::ofKind(kind)->picturePath(), 50.0f + kind, 40.0f + kind);
    }

    // Keeps the root in m_root, where picture(), amount() and button() search, so those refer to
    // the view opened last.
    Node* openPlain(int kind) {
        m_root = UiManager::ShowUI(PrizeView::kLayout, {Variant(kind)}, CloseType::Timed, 2.0f);
        return m_root;
    }
    // Returns the view object and not its root. A null can mean that nothing opened or that the
    // root holds no DouPrizeView under the view name; m_root is set in either case.
    DouPrizeView* openDouble(int kind) {
        m_root = UiManager::ShowUI(DouPrizeView::kLayout, {Variant(kind)}, CloseType::Code, 2.0f);
        return viewOf<DouPrizeView>(m_root);
    }
    // A paid draw of that kind as the lottery makes it: the draw, then the lottery's one write.
    void drawKind(int kind) {
        VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
        // The save is put into a known state and the next draw is scripted with the kind's last
        // roll, so the outcome does not depend on chance. The assertion below leaves this helper
        // before the flush if another kind comes out.
        player["Lotterycount"] = 200;
        for (const char* won : {"LotteryDiamond1", "LotteryDiamond2", "LotteryDiamond3"}) player[won] = 1;
        testing_support::drawNext(LotteryPrize::ofKind(kind)->lastRoll, 1, 1000);
        ASSERT_EQ(LotteryDraw::generateLuckDrawResult().kind, kind);
        GlobalData::shareGlobalData()->FlushUserData(true);
        drain();
    }
    // A reference, so that a test can set the tag as well as read it.
    static std::string& tag() { return GlobalData::shareGlobalData()->videoSourceTag; }
    static int column(const char* name) {
        return GlobalData::shareGlobalData()->getPlayerData().at(name).asInt();
    }
    // Drains before the query, so that the comparison is with the saved value and not with the one
    // in memory that column() reads.
    std::string onDisk(const char* name) {
        drain();
        return saveValue(std::string("select ") + name + " from userdata");
    }
    ImageView* picture() const { return find<ImageView>("Prize_Image", m_root); }
    TextAtlas* amount() const { return find<TextAtlas>("Num_Label", m_root); }
    Button* button(const char* name) const { return find<Button>(name, m_root); }
    // Floating prompts on the scene showing the text of the key.
    int prompts(const char* key) const {
        const std::string text = DataManager::shareDataManager()->getTextDescByStrKey(key);
        int count = 0;
        // Only direct children of the scene are looked at, and the text has to match exactly.
        for (Node* child : scene()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child); label && label->getString() == text) ++count;
        return count;
    }
    // m_root keeps its old pointer after this, so open another view before using the finders
    // again.
    void closeAll() {
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
        step();
    }

    Node* m_root = nullptr;
};

TEST_F(LotteryPrizeViewsTest, BothPopUpsShowEachKindsPictureAtItsSizeAndAmount) {
    struct KindCase {
        int kind;
        const char* picture;
        const char* amount;
    };
    // Kinds 0 and 11 share "+50" and kinds 6 and 12 share "+1", so the amount alone cannot tell
    // them apart; the picture name does.
    const KindCase cases[] = {
        {0, "S248.png", "+50"},   {1, "S247.png", "+20"},  {2, "S246.png", "+10"},   {3, "S255.png", "+5000"},
        {4, "S254.png", "+3000"}, {5, "S245.png", "+5"},   {6, "S244.png", "+1"},    {7, "S253.png", "+1000"},
        {8, "S252.png", "+500"},  {9, "S251.png", "+300"}, {10, "S250.png", "+100"}, {11, "S249.png", "+50"},
        {12, "S241.png", "+1"},
    };
    for (const KindCase& c : cases) {
        for (bool offer : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (offer ? " with the offer" : ""));
            // openDouble() gives the view and openPlain() the root, so the offer's result is
            // turned into m_root, which is already set by the time it is read.
            ASSERT_NE(offer ? openDouble(c.kind) ? m_root : nullptr : openPlain(c.kind), nullptr);
            EXPECT_EQ(picture()->getPictureName(), std::string("AllRes/Picture/OneArmBandit/") + c.picture);
            EXPECT_EQ(picture()->getContentSize(), Size(50.0f + c.kind, 40.0f + c.kind));
            EXPECT_EQ(amount()->getString(), c.amount);
            closeAll();
        }
    }
    // A kind the table has not shows no prize; no kind at all cannot be opened.
    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer);
        // One past the last kind for the offer and one below the first for the pop-up: both must
        // still open, with the picture and the amount hidden.
        ASSERT_NE(offer ? openDouble(13) ? m_root : nullptr : openPlain(-1), nullptr);
        EXPECT_FALSE(picture()->isVisible());
        EXPECT_FALSE(amount()->isVisible());
        closeAll();
        EXPECT_THROW(UiManager::createUi(offer ? DouPrizeView::kLayout : PrizeView::kLayout, {}),
                     std::out_of_range);
    }
    // The shine turns for as long as the pop-up is open.
    ASSERT_NE(openDouble(4), nullptr);
    stepSeconds(2.5f);
    Node* shine = find<Node>("Light_Image", m_root);
    ASSERT_NE(shine, nullptr);
    // A quarter turn in 2.5 s is 36 degrees a second, so the tolerance of 4 degrees allows for
    // about a tenth of a second.
    EXPECT_NEAR(shine->getRotation(), 90.0f, 4.0f);
}

TEST_F(LotteryPrizeViewsTest, ThePlainPopUpClosesByItselfOrSoonerOnATapWithoutASoundAndNotByTheBackKey) {
    struct CloseCase {
        const char* name;
        float tapAt;  // 0: no tap
        float closedBy;
    };
    // Timed: 0.1 s fade-in, 2 s, 0.15 s; a tap: the 0.2 s shrink.
    const CloseCase cases[] = {{"by itself", 0.0f, 2.25f}, {"tapped", 0.5f, 0.7f}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int gold = this->gold();
        const int closes = eventCount("Event_ClosePrizeView");
        ASSERT_NE(openPlain(7), nullptr);
        // These 12 frames are the 0.2 s that the waits below subtract. They also take the view
        // past its fade-in before it is tapped.
        step(12);
        EXPECT_FALSE(UiManager::EscCloseUI());
        if (c.tapAt > 0.0f) {
            stepSeconds(c.tapAt - 0.2f);
            tapWidget("Clicked_Panel");
            // The second tap falls on a view that is already closing; the close event must still
            // be posted just once.
            tapWidget("Clicked_Panel");
        }
        // Stops 0.05 s before the expected close. By itself that is 2.25 - 0.2 - 0.05 = 2.0 s
        // more, 2.2 s after opening; tapped it is 0.7 - 0.5 - 0.05 = 0.15 s after the tap. The
        // next 0.1 s then crosses the moment.
        stepSeconds(c.closedBy - (c.tapAt > 0.0f ? c.tapAt : 0.2f) - 0.05f);
        EXPECT_TRUE(UiManager::isexistUI(PrizeView::kLayout));
        stepSeconds(0.1f);
        EXPECT_FALSE(UiManager::isexistUI(PrizeView::kLayout));
        EXPECT_EQ(eventCount("Event_ClosePrizeView"), closes + 1);
        EXPECT_EQ(plays("voice/Tap_Button"), 0);
        EXPECT_EQ(this->gold(), gold) << "the draw has credited the prize";
        closeAll();
    }
}

TEST_F(LotteryPrizeViewsTest, AWatchedVideoCreditsThePrizeOnceMoreShowsTwiceTheAmountAndClosesASecondLater) {
    struct DoubleCase {
        int kind;
        const char* column;
        int once;
        const char* shown;
    };
    // One kind for each currency. The third value is what the draw credits and what the video
    // credits again, so kind 3 adds 5000 twice and shows "+10000".
    const DoubleCase cases[] = {
        {3, "glod", 5000, "+10000"}, {12, "Couponcount", 1, "+2"}, {0, "diamond", 50, "+100"}};
    hostAnswers("hasAwardAd", "(I)Z", true);
    const VariantMap* earned =
        GlobalData::shareGlobalData()->getAchieveValuebyIdandType(kAchieveGoldEarned, 0);
    ASSERT_NE(earned, nullptr);
    const int earnedBefore = earned->at("value").asInt();
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Read before the draw, so that the draw's credit and the video's can be checked as one
        // and two times the prize on top of it.
        const int before = column(c.column);
        const int closes = eventCount("Event_CloseDouPrizeView");
        drawKind(c.kind);
        EXPECT_EQ(onDisk(c.column), std::to_string(before + c.once));
        ASSERT_NE(openDouble(c.kind), nullptr);
        auto* particle = find<ParticleSystem>("DoubleParticle", m_root);
        ASSERT_NE(particle, nullptr);
        EXPECT_FALSE(particle->isActive());
        step(12);
        // The host's record is emptied here so that the single showAwardAd call found below can
        // come only from the tap.
        m_host->clearCalls();
        tapWidget("Video_Button");
        EXPECT_EQ(plays("voice/Tap_Button"), 1);
        EXPECT_EQ(tag(), DouPrizeView::kVideoTag);
        EXPECT_EQ(hostInts("showAwardAd"), Calls{{0}});
        EXPECT_EQ(column(c.column), before + c.once) << "doubled only once the video has been watched";

        const int updates = eventCount("Event_UserDataUpdate");
        // Stands in for the host reporting a watched video. The report uses up the tag, credits
        // the prize in memory and in the save, and disables both buttons, so neither can be used
        // while the doubled amount is shown.
        CpwatchVideoCallBack();
        EXPECT_EQ(tag(), "");
        EXPECT_EQ(column(c.column), before + 2 * c.once);
        EXPECT_EQ(onDisk(c.column), std::to_string(before + 2 * c.once));
        EXPECT_EQ(amount()->getString(), c.shown);
        EXPECT_TRUE(particle->isActive());
        EXPECT_FALSE(button("Video_Button")->isEnabled());
        EXPECT_FALSE(button("Charge_Button")->isEnabled());
        EXPECT_EQ(eventCount("Event_UserDataUpdate"), updates + 1);
        // The doubled amount stays a second, then the 0.2 s shrink.
        stepSeconds(1.15f);
        // The close is due 1.2 s after the report, so it is looked for at 1.15 s, when it must not
        // have come, and again at 1.25 s.
        EXPECT_EQ(eventCount("Event_CloseDouPrizeView"), closes);
        stepSeconds(0.1f);
        EXPECT_EQ(eventCount("Event_CloseDouPrizeView"), closes + 1);
        EXPECT_FALSE(UiManager::isexistUI(DouPrizeView::kLayout));
        EXPECT_EQ(earned->at("value").asInt(), earnedBefore) << "no statistic counts the lottery's prizes";
        closeAll();
        // closeAll() leaves the sound record as it is, and the next case again expects exactly one
        // button sound.
        AudioEngine::clearCalls();
    }
}

TEST_F(LotteryPrizeViewsTest, OnlyAReportForItsOwnTagDoublesAndOnlyOnce) {
    struct ReportCase {
        const char* name;
        void (*report)();
        const char* tag;
        int doubled;
        const char* tagAfter;
    };
    // The cases run in order against one open offer, with the tag set by hand instead of by the
    // video button. A foreign tag is left alone and credits nothing, while the offer's own tag is
    // emptied and credits 1000, whichever of the two callbacks reports. An empty tag is what makes
    // a repeated report worth nothing: with the tag put back, the last case credits another 1000.
    const ReportCase cases[] = {
        {"the surprise box's video", &CpwatchVideoCallBack, "prizebox", 0, "prizebox"},
        {"its own interstitial", &CpClickedInterstitialCallback, "douprizeview", 1000, ""},
        {"a second report", &CpwatchVideoCallBack, "", 0, ""},
        {"a second report with its tag again", &CpwatchVideoCallBack, "douprizeview", 1000, ""},
    };
    drawKind(7);
    ASSERT_NE(openDouble(7), nullptr);
    step(12);
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        tag() = c.tag;
        const int before = gold();
        c.report();
        step();
        EXPECT_EQ(gold(), before + c.doubled);
        EXPECT_EQ(tag(), c.tagAfter);
    }
    // Longer than the 1.2 s from a report to the close, so a second close request would have shown
    // up in the count by now.
    stepSeconds(1.5f);
    EXPECT_EQ(eventCount("Event_CloseDouPrizeView"), 1) << "it asked to close once";
    EXPECT_EQ(UiManager::getUiCount(), 0);
}

TEST_F(LotteryPrizeViewsTest, WithoutAReadyVideoTheOfferStaysWithAFloatingNote) {
    hostAnswers("hasAwardAd", "(I)Z", false);
    ASSERT_NE(openDouble(5), nullptr);
    step(12);
    m_host->clearCalls();
    tapWidget("Video_Button");
    EXPECT_EQ(plays("voice/Tap_Button"), 1);
    // The offer asks the host whether a video is ready and goes no further on a no, so showAwardAd
    // is not called.
    EXPECT_EQ(hostInts("hasAwardAd"), Calls{{0}});
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    EXPECT_EQ(prompts("text1056"), 1);
    // A watched video would have closed the offer after 1.2 s; without one it has to stay open and
    // its button usable.
    stepSeconds(3.0f);
    EXPECT_TRUE(UiManager::isexistUI(DouPrizeView::kLayout));
    EXPECT_TRUE(button("Video_Button")->isEnabled());
}

TEST_F(LotteryPrizeViewsTest, TheTakeButtonClosesTheOfferWhileStillTransparentAndTheBackKeyDoesNothing) {
    drawKind(9);
    const int gold = this->gold();
    ASSERT_NE(openDouble(9), nullptr);
    Button* take = button("Charge_Button");
    Button* video = button("Video_Button");
    float smallest = 1.0f;
    // Two things are watched over the first 1.5 s: the take button stays fully transparent, and
    // the video button's scale is sampled each frame to find the low point of its pulse, 0.8.
    for (int frame = 0; frame < framesFor(1.5f); ++frame) {
        EXPECT_EQ(take->getOpacity(), 0);
        smallest = std::min(smallest, video->getScale());
        step();
    }
    EXPECT_NEAR(smallest, 0.8f, 0.01f);
    // The key is pressed and the manager is also asked directly, since either way could close the
    // offer.
    pressKey(KeyCode::KEY_BACK);
    EXPECT_FALSE(UiManager::EscCloseUI());
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(DouPrizeView::kLayout));
    const int updates = eventCount("Event_UserDataUpdate");
    // About 2 s after opening the button is still transparent but already takes taps. The second
    // tap must add neither a sound nor another update event.
    tapWidget("Charge_Button");
    tapWidget("Charge_Button");
    EXPECT_EQ(plays("voice/Tap_Button"), 1);
    EXPECT_EQ(eventCount("Event_UserDataUpdate"), updates + 1);
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(DouPrizeView::kLayout));
    EXPECT_EQ(eventCount("Event_CloseDouPrizeView"), 1);
    // Taking the prize credits nothing, in memory or in the save, because the draw had done so
    // before the offer opened.
    EXPECT_EQ(this->gold(), gold);
    EXPECT_EQ(onDisk("glod"), std::to_string(gold));
    // Left open, it fades the take button in after 3 s.
    ASSERT_NE(openDouble(9), nullptr);
    stepSeconds(3.25f);
    // The fade is caught halfway at 3.25 s, neither fully transparent nor opaque, and must be
    // complete by 3.55 s.
    EXPECT_GT(button("Charge_Button")->getOpacity(), 0);
    EXPECT_LT(button("Charge_Button")->getOpacity(), 255);
    stepSeconds(0.3f);
    EXPECT_EQ(button("Charge_Button")->getOpacity(), 255);
}

TEST_F(LotteryPrizeViewsTest, TheRulesShowTheirTitleWithoutAScrollBarAndCloseByTheirButtonOrTheBackKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "close button");
        m_host->clearCalls();
        AudioEngine::clearCalls();
        m_root = UiManager::ShowUI(PrizeDescribe::kLayout, {}, CloseType::Code, 2.0f);
        ASSERT_NE(m_root, nullptr);
        // One call without integer arguments; the record was cleared at the top of the pass, so
        // each opening has to make its own.
        EXPECT_EQ(hostInts("hideNative"), Calls{{}});
        EXPECT_EQ(find<TextBMFont>("Title_FontLabel", m_root)->getFntFile(), "Font_Common.fnt");
        EXPECT_FALSE(find<ScrollView>("Describe_ScrollView", m_root)->isScrollBarEnabled());
        step(12);
        // Events posted up to here belong to the opening, so the comparison below starts after
        // them and covers the closing alone, in order.
        const size_t before = events().size();
        if (byKey) {
            EXPECT_TRUE(UiManager::EscCloseUI());
        } else {
            tapWidget("Close_Button");
        }
        EXPECT_EQ(plays("voice/Tap_Button"), byKey ? 0 : 1);
        step(12);
        EXPECT_FALSE(UiManager::isexistUI(PrizeDescribe::kLayout));
        EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
                  (std::vector<std::string>{"Event_UICloseShowAd", "Event_ClosePrizeDescribe"}));
    }
}

}  // namespace
