// The Christmas result screen, opened as the Christmas level's settlement opens it, over a level standing
// in its settlement state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/LoadingScene.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/christmas/ChmSettlementView.h"
#include "level/GameState.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"
#include "support/SettlementFixture.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Both amounts must match the "settlementvideo" row that SetUp writes. The tests compare the
// labels against these constants, so changing only one side breaks them.
constexpr int kVideoGold = 300;
constexpr int kInterstitialGold = 80;

using testing_support::kFrameSlack;
using testing_support::Moments;
using testing_support::Probe;

// Tests share one path: open() shows the screen, untilRevealBegins() steps to the moment the
// number rows exist, and watch() then steps on, noting when each probe first holds. The times in
// the tables are therefore counted from the start of the reveal, not from the opening, so the
// opening effect can change length without moving them.
class ChmSettlementViewTest : public testing_support::SettlementFixture<testing_support::LevelTest> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        addFrame("AllRes/Picture/Common/S192.png", 40.0f, 30.0f);
        writeAsset("bomb_01.plist.json", R"({"duration": 0.5})");
        writeAsset("bomb_02.plist.json", R"({"duration": 0.5})");
        writeAsset("voice/Tap_Button.ogg", "");
        setGroup("settlementvideo", R"([{"videogold": 300, "interstitialgold": 80}])");
        // Two Christmas chapters for a replay to draw from.
        addTableRows("level", R"({"sid": 14, "lv": 1, "id": 1401, "time": 100, "gold": 16},
                                 {"sid": 14, "lv": 2, "id": 1402, "time": 100, "gold": 16})");
    }

    // [ad layout, level number, stars, served, tips, bills, diamonds]
    static ViewArgs values(int stars, int served = 12, int tips = 7, int bills = 450, int ad = 0) {
        // Diamonds are derived as twice the stars, so values(3, ...) must end with "6" in the
        // fourth row. The level number is fixed at 1, which the chapter label checks rely on.
        return {ad, 1, stars, served, tips, bills, 2 * stars};
    }
    // Opens the screen over a level in its finish state and returns its view, or null when the
    // level could not be entered, so callers assert on the result before using it. The try count
    // and the host's answer about a video are set before the screen is shown, because the buttons'
    // look is already checked straight after opening.
    ChmSettlementView* open(const ViewArgs& args, int tries = 1, bool video = false) {
        testing_support::TestLevelScene* level = enterLevel(1, 2);
        if (!level) return nullptr;
        level->ChangeGameState(kGameStateFinish);
        GlobalData::shareGlobalData()->getActivityData()["ChristmasGameLimitCount"] = tries;
        hostAnswers("hasAwardAd", "(I)Z", video);
        // Index 2 of the values is the star count. One star or more opens with the ribbon effect,
        // none opens without an effect.
        const bool won = args.at(2).asInt() >= 1;
        m_root =
            UiManager::ShowUIWithEffect(ChmSettlementView::kLayout, args, CloseType::Code,
                                        won ? UiEffectType::HornRibbon : UiEffectType::None, {Variant(1)});
        level->m_psettlementview = m_root;
        return view();
    }
    ChmSettlementView* view() const {
        return m_root ? m_root->getChildByName<ChmSettlementView*>(BaseView::kViewName) : nullptr;
    }
    // Steps until the view holds its four counters, one for each row, and gives up after 120
    // frames so that a reveal that never starts fails the test instead of hanging it. The check
    // comes before the step, so no frame is lost when the counters are already there.
    bool untilRevealBegins() {
        for (int frame = 0; frame < 120; ++frame) {
            if (view() && view()->getCounters().size() == 4u) return true;
            step();
        }
        return false;
    }
    // Builds the named conditions that watch() polls. They look their widgets up when called, so
    // the screen must be open while they run. A condition that never holds leaves no entry in the
    // result, which tests use to prove that something did not happen. The strings are captured by
    // value because the probes outlive the loop that makes them.
    std::vector<Probe> revealProbes() {
        std::vector<Probe> probes;
        // The rolls share one sound, so its play count tells them apart: "roll 3" holds from the
        // third play on. The comparison is "at least", so a later roll does not undo an earlier
        // one.
        for (int i = 1; i <= 4; ++i)
            probes.emplace_back("roll " + std::to_string(i), [i] { return plays("Number_Roll") >= i; });
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            probes.emplace_back("star " + n + " shown",
                                [this, n] { return node("Star_Image" + n)->isVisible(); });
            probes.emplace_back("star " + n + " landed", [n] { return plays("voice/Star_" + n) >= 1; });
            // Either particle counts as a burst, so one probe serves both the landing star and the
            // breaking star. A test that cares which one it was has to ask for it by name.
            probes.emplace_back("star " + n + " burst", [this, n] {
                Node* star = node("Star_Image" + n);
                return hasParticle(star, "bomb_02") || hasParticle(star, "bomb_01");
            });
            probes.emplace_back("star " + n + " marked",
                                [this, n] { return hasMark(node("Star_Image" + n)); });
        }
        for (const char* button : {"Video_Button", "Home_Button", "Replay_Button"})
            probes.emplace_back(button, [this, button] { return widget<Button>(button)->isVisible(); });
        probes.emplace_back("touchable", [this] { return widget<Button>("Home_Button")->isTouchEnabled(); });
        return probes;
    }
    // The reveal played to its end.
    void revealed() {
        // A failed assertion here leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(untilRevealBegins());
        // Five seconds outlast the longest reveal timed in these tests, where the buttons become
        // touchable at 3.7 s. Taps sent earlier would meet buttons that do not take touches yet.
        stepSeconds(5.0f);
    }
};

// The buttons follow the marks: the first appears with them at 2.68 s, the others 0.2 s apart, and
// touch comes 0.2 s after the last, at 3.28 s. Stars 1 and 3 share their times because the stars
// break together, not in turn.
TEST_F(ChmSettlementViewTest, NoStarsShowsTheFailureAndBreaksAllThreeStarsBeforeTheButtons) {
    ASSERT_NE(open(values(0), 1, true), nullptr);
    EXPECT_EQ(view()->getViewType(), 0);
    expectFailureLook();
    auto* particle = widget<ParticleSystem>("Bottom_Particle");
    // The bottom particle waits for the reveal; it must not run while the screen is still opening.
    // With a star won it stays off even after the reveal.
    EXPECT_FALSE(particle->isActive());
    ASSERT_TRUE(untilRevealBegins());
    EXPECT_TRUE(particle->isActive());
    // Four rolls end at 2.3 s; the bar's wobble takes 0.18 s, each break's mark 0.2 s more.
    expectMoments(watch(revealProbes(), 4.0f), {{"roll 1", 0.0f},
                                                {"roll 2", 0.6f},
                                                {"roll 3", 1.2f},
                                                {"roll 4", 1.8f},
                                                {"star 1 burst", 2.48f},
                                                {"star 3 burst", 2.48f},
                                                {"star 1 marked", 2.68f},
                                                {"star 3 marked", 2.68f},
                                                {"Video_Button", 2.68f},
                                                {"Home_Button", 2.88f},
                                                {"Replay_Button", 3.08f},
                                                {"touchable", 3.28f}});
    // The burst probe would accept either particle, so the kind is checked here on the middle
    // star.
    EXPECT_TRUE(hasParticle(node("Star_Image2"), "bomb_01"));
}

// The star appears when the rolls end at 2.3 s, flies for 0.5 s and bursts on landing at 2.8 s.
// The first button comes 0.3 s later, then the usual steps of 0.2 s lead to touch at 3.7 s.
TEST_F(ChmSettlementViewTest, OneStarFliesInAloneAndItsJitterBringsTheButtons) {
    ASSERT_NE(open(values(1), 1, true), nullptr);
    EXPECT_EQ(plays("voice/upwin"), 1);
    EXPECT_EQ(widget<ImageView>("ColourBar_Image")->getPictureName(), "AllRes/Picture/Common/S26.png");
    EXPECT_EQ(widget<ImageView>("PrizeIcon_Image3")->getPictureName(), "AllRes/Picture/Common/S45.png");
    for (const char* star : {"Star_Image1", "Star_Image2", "Star_Image3"})
        EXPECT_FALSE(node(star)->isVisible());
    ASSERT_TRUE(untilRevealBegins());
    const Moments seen = watch(revealProbes(), 4.5f);
    expectMoments(seen, {{"star 1 shown", 2.3f},
                         {"star 1 landed", 2.8f},
                         {"star 1 burst", 2.8f},
                         {"Video_Button", 3.1f},
                         {"Home_Button", 3.3f},
                         {"Replay_Button", 3.5f},
                         {"touchable", 3.7f}});
    // Absent entries show that the two stars not won stayed hidden through the whole watch and
    // that the won star never got the mark of a broken one.
    for (const char* kept : {"star 2 shown", "star 3 shown", "star 1 marked"})
        EXPECT_EQ(seen.count(kept), 0u) << kept;
    EXPECT_FALSE(widget<ParticleSystem>("Bottom_Particle")->isActive());
}

TEST_F(ChmSettlementViewTest, TheFourRowsRollTheirNumbersAtTheirPace) {
    // Served 0 does not roll; 45 counts up one by one; 450 in steps of 8 (450 / 60 rounded up) a frame.
    ASSERT_NE(open(values(3, 0, 45, 450)), nullptr);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(shown("PrizeNum_Label" + std::to_string(i)), "0");
    EXPECT_EQ(widget<TextBMFont>("Chapter_Label")->getString(), UiManager::getStrByKey("text4") + "1");
    EXPECT_EQ(widget<ImageView>("PrizeIcon_Image3")->getPictureName(), "AllRes/Picture/Common/S42.png");
    ASSERT_TRUE(untilRevealBegins());
    std::vector<int> served, tips, bills;
    for (int frame = 0; frame < framesFor(3.0f); ++frame) {
        step();
        served.push_back(std::stoi(shown("PrizeNum_Label1")));
        tips.push_back(std::stoi(shown("PrizeNum_Label2")));
        bills.push_back(std::stoi(shown("PrizeNum_Label3")));
    }
    // The row for 0 is sampled on each frame, so a roll that flickered through another number and
    // came back would be caught too.
    EXPECT_TRUE(std::all_of(served.begin(), served.end(), [](int v) { return v == 0; }));
    // 45 / 60 rounded up is 1, so a step may not exceed one; frames on which the number stands
    // still are allowed.
    for (size_t i = 1; i < tips.size(); ++i) EXPECT_LE(tips[i] - tips[i - 1], 1);
    for (size_t i = 1; i < bills.size(); ++i) EXPECT_LE(bills[i] - bills[i - 1], 8);
    EXPECT_EQ(tips.back(), 45);
    // If 450 is never reached, find() gives the end and the index equals the full 3 s of frames,
    // which fails the bound below. Otherwise the third row starts at 1.2 s and needs 57 steps of
    // 8, the last one cut short at 450, hence the limit of one more second plus two frames of
    // slack.
    const auto billsDone = std::find(bills.begin(), bills.end(), 450) - bills.begin();
    EXPECT_LE(billsDone, framesFor(1.2f + 1.0f) + 2) << "within a second of its start";
    stepSeconds(1.0f);
    EXPECT_EQ(shown("PrizeNum_Label4"), "6");
}

// With no video button to show, Home takes its place in the sequence at 2.68 s and everything
// after it comes 0.2 s earlier than in the failure with a video.
TEST_F(ChmSettlementViewTest, WithoutARewardedVideoTheOfferIsWithdrawnAndTheRowCentred) {
    ASSERT_NE(open(values(0), 1, false), nullptr);
    EXPECT_FALSE(widget<Button>("Video_Button")->isVisible());
    EXPECT_FLOAT_EQ(widget<Button>("Home_Button")->getPositionX(), ChmSettlementView::kHomeXWithoutVideo);
    EXPECT_FLOAT_EQ(widget<Button>("Replay_Button")->getPositionX(), ChmSettlementView::kReplayXWithoutVideo);
    EXPECT_EQ(shown("VideoNum_Label"), "+" + std::to_string(kVideoGold));
    EXPECT_EQ(widget<Button>("Video_Button")->getNormalPicture(), "AllRes/Picture/Common/S54.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S17.png");
    ASSERT_TRUE(untilRevealBegins());
    std::vector<Probe> probes = revealProbes();
    probes.emplace_back("video", [this] { return widget<Button>("Video_Button")->isVisible(); });
    const Moments seen = watch(probes, 4.0f);
    expectMoments(seen, {{"Home_Button", 2.68f}, {"Replay_Button", 2.88f}, {"touchable", 3.08f}});
    // The button was hidden at the opening; the missing entry proves that the reveal did not bring
    // it back on a later frame.
    EXPECT_EQ(seen.count("video"), 0u);
}

TEST_F(ChmSettlementViewTest, TheVideoOfferOpensThePromptAndIsSpentOnceConfirmed) {
    ASSERT_NE(open(values(2), 1, true), nullptr);
    EXPECT_EQ(shown("VideoNum_Label"), "+" + std::to_string(kInterstitialGold));
    EXPECT_EQ(shown("TipNum_Label"), "+" + std::to_string(kInterstitialGold));
    EXPECT_EQ(widget<Button>("Video_Button")->getNormalPicture(), "AllRes/Picture/Common/S53.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S16.png");
    ASSERT_NO_FATAL_FAILURE(revealed());
    Button* video = widget<Button>("Video_Button");
    EXPECT_GT(video->getNumberOfRunningActions(), 0u) << "wobbling";
    // The tap only opens the prompt. The offer is spent by the event dispatched below, which the
    // test sends itself instead of pressing the confirm button.
    tapWidget("Video_Button");
    stepSeconds(0.3f);
    ASSERT_NE(UiManager::GetChildByName(Director::getInstance()->getRunningScene(), "Confirm_Button"),
              nullptr);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_ShowInterstitialAd");
    EXPECT_FALSE(video->isTouchEnabled());
    // Stopping the wobble in mid-swing could leave the button tilted, so the rotation is checked
    // to be back at 0 as well.
    EXPECT_EQ(video->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(video->getRotation(), 0.0f);
    EXPECT_EQ(video->getNormalPicture(), "AllRes/Picture/Common/S54.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S17.png");
}

// The event carries 300 while the banner was filled with 80 when the screen was built. The label
// must still read "+80", so the payload does not reach it.
TEST_F(ChmSettlementViewTest, TheRewardBannerShowsTheAmountSetAtBuildWhateverTheLevelPaid) {
    ASSERT_NE(open(values(1), 1, true), nullptr);
    ASSERT_NO_FATAL_FAILURE(revealed());
    auto* tip = widget<ImageView>("TipBg_Image");
    EXPECT_FALSE(tip->isVisible());
    // The coin sound is compared with a count taken just before the event, so any plays during the
    // reveal do not matter.
    const int coins = plays("voice/Coins_Buy");
    int paid = kVideoGold;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &paid);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(shown("TipNum_Label"), "+" + std::to_string(kInterstitialGold));
    EXPECT_EQ(plays("voice/Coins_Buy"), coins + 1);
    stepSeconds(1.2f);
    EXPECT_FALSE(tip->isVisible()) << "hidden at the animation's end";
}

// With no try left the replay taps change nothing, so the same screen is still there for the Home
// half of the test. With one try left the first tap already leaves, and the loop ends there.
TEST_F(ChmSettlementViewTest, ReplayLeavesForAnotherTryWhileOneIsLeftAndHomeForTheMap) {
    for (const int tries : {0, 1}) {
        SCOPED_TRACE(tries);
        ASSERT_NE(open(values(1), tries), nullptr);
        ASSERT_NO_FATAL_FAILURE(revealed());
        Button* replay = widget<Button>("Replay_Button");
        EXPECT_EQ(replay->isEnabled(), tries >= 1);
        EXPECT_EQ(widget<ImageView>("Replay_Image")->getPictureName(),
                  tries >= 1 ? "AllRes/Picture/Common/S19.png" : "AllRes/Picture/Common/S293.png");
        EXPECT_EQ(
            widget<ImageView>("ThanksBg_Image")->getPictureName(),
            tries >= 1 ? "AllRes/Picture/ThankGiving/Thg32.png" : "AllRes/Picture/ThankGiving/Thg31.png");
        EXPECT_EQ(widget<TextAtlas>("ThanksNum_Label")->getCharMapFile(),
                  tries >= 1 ? "AllRes/Picture/Number/figure11.png" : "AllRes/Picture/Number/figure10.png");
        GlobalData* data = GlobalData::shareGlobalData();
        tapWidget("Replay_Button");
        // The second tap checks that a replay is charged once: one try goes to 0 and must not drop
        // to -1.
        tapWidget("Replay_Button");
        EXPECT_EQ(data->getActivityData().at("ChristmasGameLimitCount").asInt(), 0);
        if (tries >= 1) {
            EXPECT_EQ(data->nextSceneId, 4);
            EXPECT_EQ(data->curShopId, 14);
            continue;
        }
        tapWidget("Home_Button");
        // Going home clears the chosen shop and chapter to -1, ids and indexes alike, and asks for
        // scene 0.
        EXPECT_EQ((std::vector<int>{data->nextSceneId, data->curShopId, data->curChapterId,
                                    data->curShopIndex, data->curChapterIndex}),
                  (std::vector<int>{0, -1, -1, -1, -1}));
        EXPECT_EQ(eventCount("Event_ChangeFinishMenuState"), 0) << "left, not closed";
        // The new scene is looked for only after a step, since the director swaps scenes between
        // frames.
        step();
        Scene* running = Director::getInstance()->getRunningScene();
        EXPECT_NE(dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")), nullptr);
    }
}

// A flag of 1 still gives the plain view of type 0. The second part passes six values where seven
// are expected, so reading the last one throws. The third shows that closing the screen sends the
// menu event, which leaving through Home does not.
TEST_F(ChmSettlementViewTest, TheAdvertisementFlagIsOverruledAndTooFewValuesRaise) {
    ASSERT_NE(open(values(1, 12, 7, 450, 1)), nullptr);
    EXPECT_EQ(view()->getViewType(), 0);
    EXPECT_EQ(node("Ad_Panel"), nullptr);
    UiManager::clearUI();
    EXPECT_THROW(UiManager::createUi(ChmSettlementView::kLayout, {0, 1, 1, 1, 1, 1}), std::out_of_range);
    UiManager::clearUI();
    ASSERT_NE(open(values(1)), nullptr);
    UiManager::CloseUI(0.0f);
    stepSeconds(0.5f);
    EXPECT_EQ(eventCount("Event_ChangeFinishMenuState"), 1);
}

// The advertisement layout's build, which no opener reaches (createWithVec always builds the plain one):
// its own bar pictures, stars under the root, the level's number apart and rows without icons.
TEST_F(ChmSettlementViewTest, TheAdvertisementLayoutBuildsItsOwnBarStarsAndLevelNumber) {
    // The root is loaded and the view attached and initialised by hand, because the normal opening
    // would pick the plain layout. The level and the try count are set up first, as open() does.
    ASSERT_NE(enterLevel(1, 2), nullptr);
    GlobalData::shareGlobalData()->getActivityData()["ChristmasGameLimitCount"] = 1;
    Node* root = LayoutLoader::createNode(ChmSettlementView::kAdLayout);
    ASSERT_NE(root, nullptr);
    auto* view = createAndInit<ChmSettlementView>();
    root->addChild(view);
    // Capturing covers the initialisation alone, so each "no widget" line counted below comes from
    // the view's own build.
    Log::startCapture();
    ASSERT_TRUE(view->initwithWithVec(root, values(0, 12, 7, 450, 1)));
    const std::vector<std::string> lines = Log::stopCapture();
    EXPECT_EQ(view->getViewType(), 1);
    EXPECT_EQ(find<ImageView>("ColourBar_Image", root)->getPictureName(), "AllRes/Picture/Common/S215.png");
    auto* star = find<ImageView>("Star_Image2", root);
    EXPECT_EQ(star->getParent(), root);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(star->getTag(), 2);
    EXPECT_EQ(find<TextAtlas>("ChaperNum_Label", root)->getString(), "1");
    EXPECT_EQ(find<TextAtlas>("PrizeNum_Label4", root)->getString(), "0");
    EXPECT_EQ(linesWith(lines, "no widget"), 0) << "no icon looked for";
}

// From index 0 the choice moves to 1 and scene 1; at the last chapter the index stays and the
// scene becomes 0; with index -1 nothing is touched. The shop needs at least two chapters, or the
// first two cases would be the same index with different results.
TEST_F(ChmSettlementViewTest, TheNextChapterIsChosenWithinTheRestaurantAndNotWithoutOne) {
    startGame();
    GlobalData* data = GlobalData::shareGlobalData();
    const int last =
        static_cast<int>(DataManager::shareDataManager()->getShopChaptersDataByid(1)->size()) - 1;
    const struct {
        int index;
        std::vector<int> after;  // chapter index, next scene
    } cases[] = {{0, {1, 1}}, {last, {last, 0}}, {-1, {-1, 7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        data->curShopId = 1;
        data->curChapterIndex = c.index;
        // 7 is neither of the scenes the other cases expect, so finding it afterwards shows that
        // the call left the field alone.
        data->nextSceneId = 7;
        ChmSettlementView::generateNextChapterData();
        EXPECT_EQ((std::vector<int>{data->curChapterIndex, data->nextSceneId}), c.after);
    }
}

}  // namespace
