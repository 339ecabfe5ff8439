// The result screens of a Thanksgiving level and of a corn game, opened by their layout paths as the event
// scenes open them, and watched frame by frame from the start of their reveal.
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CalendarTest.h"
#include "app/AppDelegate.h"
#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/thanksgiving/CornSettlementView.h"
#include "events/thanksgiving/ThanksSettlementView.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "support/SettlementFixture.h"
#include "support/ViewLayouts.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

namespace liveops_test {
namespace {

using namespace engine;

// Opens the two result screens through UiManager and checks them frame by frame against a fake
// host, recorded sounds and stored player data. A test sets the host's answers, tries and coupons
// first, opens a view into m_root, steps until the view has made its counters, and from then on
// polls named conditions, so expected times count from the start of the reveal. Between passes
// newScene gives a fresh scene, while host answers, the sound log and stored data carry over and
// are reset by hand where a check depends on them. The base fixture holds what both screens share;
// each screen's fixture adds its way of opening and its number of counters.
constexpr int kVideoGold = 300;        // "videogold" of the sample "settlementvideo"
constexpr int kInterstitialGold = 80;  // its "interstitialgold"
const char* const kCrack = "AllRes/Picture/Common/S192.png";
// Tells, through isexistUI, whether the video offer lies open over the result screen.
const char* const kVideoPrompt = "SettlementView/ShowInterstitialPrompt.csb";

using testing_support::kFrameSlack;
using testing_support::Moments;
using testing_support::Probe;

class EventSettlementTest : public testing_support::SettlementFixture<CalendarTest> {
protected:
    // The assets, chapter count and texts are written before start(), and the first scene is made
    // after it, so a test body finds an empty running scene.
    void SetUp() override {
        SettlementFixture::SetUp();
        testing_support::registerViewLayouts();
        addFrame(kCrack, 40.0f, 30.0f);
        writeAsset("bomb_01.plist.json", R"({"duration": 0.5})");
        writeAsset("bomb_02.plist.json", R"({"duration": 0.5})");
        writeAsset("voice/Tap_Button.ogg", "");
        // Shop 13 gets five chapters; the replay test expects its drawn chapter to lie between 1
        // and 5 of shop 13.
        setChapterCount(13, 5);
        // With an empty list nothing is written and the sample rows stay as they are, giving the
        // labels their font but no text.
        if (!writtenTexts().empty()) writeTexts(writtenTexts());
        start();
        newScene();
    }
    // Open views are cleared before their scene is replaced. Host answers, recorded sounds, tries
    // and coupons are left alone, and m_root keeps its old value until the next open().
    void newScene() {
        UiManager::clearUI();
        Layer* rootLayer = Layer::create();
        rootLayer->setName("rootlayer");
        Scene* scene = Scene::create();
        scene->addChild(rootLayer);
        Director::getInstance()->replaceScene(scene);
        // A replaced scene stays pending until a frame has run; without this step the next view
        // would be opened before the new scene is running.
        step();
    }
    void TearDown() override {
        // watchLoading swaps the player held by ViewRegistry, which is not tied to one fixture
        // object and would otherwise still be in place for the next test.
        AppDelegate::composeGame();  // the game's own sound player again
        SettlementFixture::TearDown();
    }
    // Language rows a suite has write their texts onto the labels.
    virtual std::vector<std::string> writtenTexts() const { return {}; }
    // Reports a full-screen video as available and lets showFullVideo be called. It takes one int,
    // the placement, and returns nothing, so the tests read the placements back with hostInts.
    void fullVideoReady() {
        answer("hasFullVideo", "()Z", true);
        m_host->answer(CallJavaHelper::kGameUseClass, "showFullVideo", "(I)V");
    }
    // The signature is in JNI form and has to fit the method: "()Z" takes nothing and returns a
    // boolean, "(I)Z" takes an int and returns a boolean.
    void answer(const char* method, const char* signature, bool value) {
        m_host->answer(CallJavaHelper::kGameUseClass, method, signature, HostValue(value));
    }
    void videoReady(bool ready) { answer("hasAwardAd", "(I)Z", ready); }

    // Steps until the view has made its counters (the reveal has begun); false after two seconds.
    bool untilRevealBegins(size_t counters, const std::function<size_t()>& made) {
        // 120 frames are two seconds at 60 a second. The count is read before each step, so no
        // frame is lost once the counters exist and a following watch starts on the very frame
        // that made them.
        for (int frame = 0; frame < 120; ++frame) {
            if (made() == counters) return true;
            step();
        }
        return false;
    }
    // The shown value of each label, frame by frame, for seconds.
    std::map<std::string, std::vector<int>> rollFrames(const std::vector<std::string>& labels,
                                                       float seconds) {
        std::map<std::string, std::vector<int>> seen;
        // The bound is inclusive and the first sample is taken before any step, so an index in the
        // result is the number of frames since the call: index 36 is 0.6 s.
        for (int frame = 0; frame <= framesFor(seconds); ++frame) {
            // Each label must read as a number, since stoi throws on an empty or wordy text;
            // labels on these screens start at "0".
            for (const std::string& label : labels) seen[label].push_back(std::stoi(shown(label)));
            step();
        }
        return seen;
    }
    // The first frame showing a value above 0, and the largest step between two frames.
    static std::pair<int, int> startAndStep(const std::vector<int>& frames) {
        // For frames 0, 0, 2, 4 the result is {2, 2}. A label that never rises above 0 gives -1 as
        // its start, and a falling value leaves the largest step untouched because that starts at
        // 0.
        int first = -1, largest = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (first < 0 && frames[i] > 0) first = static_cast<int>(i);
            if (i > 0) largest = std::max(largest, frames[i] - frames[i - 1]);
        }
        return {first, largest};
    }
};

// ---- The Thanksgiving result screen ----

class ThanksSettlementViewTest : public EventSettlementTest {
protected:
    // [native ad flag, chapter, stars, served, tips, bills, coupons], as the level opens it.
    static ViewArgs values(int stars, int served = 12, int tips = 30, int bills = 90) {
        // The star count goes in twice, as the third value and as the coupons at the end, so a
        // three-star win also shows three coupons.
        return {1, 1, stars, served, tips, bills, stars};
    }
    ThanksSettlementView* open(const ViewArgs& args) {
        // The third value decides the opening effect: one star or more is a win and gets the
        // ribbon, 0 stars opens with no effect.
        const bool won = args.at(2).asInt() >= 1;
        m_root =
            UiManager::ShowUIWithEffect(ThanksSettlementView::kLayout, args, CloseType::Code,
                                        won ? UiEffectType::HornRibbon : UiEffectType::None, {Variant(1)});
        return view();
    }
    ThanksSettlementView* view() const {
        // The view is a named child of the layout root, not the root itself. It is looked up on
        // each call, so it follows m_root when a test opens another screen.
        return m_root ? m_root->getChildByName<ThanksSettlementView*>(BaseView::kViewName) : nullptr;
    }
    bool untilRevealBegins() {
        // This screen has four number lines and so four counters. The base class must be named,
        // because this method hides the one with the same name there.
        return EventSettlementTest::untilRevealBegins(4u, [this] { return view()->getCounters().size(); });
    }
    // Builds the conditions that watch polls. A condition that never holds leaves no entry in the
    // result, which is why the tests check count(...) == 0 for things that must not happen.
    std::vector<Probe> revealProbes() {
        std::vector<Probe> probes;
        // The count runs on since the sound log was last cleared: the third roll is seen once
        // Number_Roll has been played three times. A test that opens several screens has to clear
        // the log before it relies on these.
        for (int i = 1; i <= 4; ++i)
            probes.emplace_back("roll " + std::to_string(i), [i] { return plays("Number_Roll") >= i; });
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            probes.emplace_back("star " + n + " shown", [this, n] {
                // The win sound is part of the condition, so a star that is merely visible on a
                // screen without that sound does not count as shown.
                return plays("upwin") > 0 && node("Star_Image" + n)->isVisible();
            });
            probes.emplace_back("star " + n + " landed", [n] { return plays("voice/Star_" + n) >= 1; });
            probes.emplace_back("star " + n + " burst", [this, n] {
                Node* star = node("Star_Image" + n);
                // Either particle counts as a burst; a test that cares which one it was asks for
                // it by name afterwards.
                return hasParticle(star, "bomb_02") || hasParticle(star, "bomb_01");
            });
            probes.emplace_back("star " + n + " cracked",
                                [this, n] { return hasMark(node("Star_Image" + n)); });
        }
        for (const char* button : {"Video_Button", "Home_Button", "Replay_Button", "Corn_Button"})
            probes.emplace_back(button, [this, button] { return widget<Button>(button)->isVisible(); });
        // The home button stands for the whole row, as it is present with and without a video.
        probes.emplace_back("touchable", [this] { return widget<Button>("Home_Button")->isTouchEnabled(); });
        return probes;
    }
};

TEST_F(ThanksSettlementViewTest, ALostLevelShakesTheBarAndCracksItsStarsAfterTheRollsThenTheButtons) {
    // With the answer false the question can still be counted below, but no video comes up.
    answer("hasFullVideo", "()Z", false);
    ThanksSettlementView* settlement = open(values(0));
    ASSERT_NE(settlement, nullptr);
    expectFailureLook();
    auto* particle = widget<ParticleSystem>("Bottom_Particle");
    // The particle waits for the reveal and runs on a loss; after a win it is still inactive when
    // the reveal has begun.
    EXPECT_FALSE(particle->isActive());
    for (const char* button : {"Video_Button", "Home_Button", "Replay_Button", "Corn_Button"})
        EXPECT_FALSE(widget<Button>(button)->isVisible()) << button;

    ASSERT_TRUE(untilRevealBegins());
    EXPECT_TRUE(particle->isActive());
    EXPECT_EQ(m_host->countOf("hasFullVideo"), 1u);  // the loss's full-screen video hook
    // The rolls start 0.6 s apart. The shake then ends at 2.3 + 3 x 0.06 = 2.48 s, where the stars
    // burst, and the cracks and the first button come at 2.68 s. Each further button takes 0.2 s,
    // and touch follows 0.2 s after the third, at 3.28 s. Watching for 3.8 s leaves room behind
    // that.
    const Moments seen = watch(revealProbes(), 3.8f);
    // The bar shakes from 2.3 s (three swings of 0.06 s); each star bursts, and cracks 0.2 s later.
    expectMoments(seen, {{"roll 1", 0.0f},
                         {"roll 2", 0.6f},
                         {"roll 3", 1.2f},
                         {"roll 4", 1.8f},
                         {"star 1 burst", 2.48f},
                         {"star 3 burst", 2.48f},
                         {"star 1 cracked", 2.68f},
                         {"star 2 cracked", 2.68f},
                         {"star 3 cracked", 2.68f},
                         {"Home_Button", 2.68f},
                         {"Replay_Button", 2.88f},
                         {"Corn_Button", 3.08f},
                         {"touchable", 3.28f}});
    EXPECT_EQ(seen.count("star 1 landed"), 0u);
    // No award video has been reported ready in this test, so its button must stay hidden to the
    // end.
    EXPECT_EQ(seen.count("Video_Button"), 0u);
    EXPECT_TRUE(hasParticle(node("Star_Image2"), "bomb_01"));
}

TEST_F(ThanksSettlementViewTest, EarnedStarsFlyInAfterTheRollsAndTheLastJitterBringsTheButtons) {
    struct StarCase {
        int stars;
        const char* icon;
        // These are the moments that get compared; the rolls and other things the probes also see
        // are left out here.
        std::vector<std::pair<std::string, float>> moments;
    };
    // Star i appears at 2.3 + 0.5 x (i - 1) s, lands 0.5 s later, and the first button comes 0.3 s
    // after the last landing. For two stars that is 2.8 s, 3.3 s and 3.6 s. Three buttons at 0.2 s
    // each then put touch 0.6 s after the first, at 4.2 s.
    const StarCase cases[] = {
        {1,
         "AllRes/Picture/Common/S45.png",
         {{"star 1 shown", 2.3f}, {"star 1 landed", 2.8f}, {"Home_Button", 3.1f}, {"touchable", 3.7f}}},
        {2,
         "AllRes/Picture/Common/S43.png",
         {{"star 1 shown", 2.3f},
          {"star 2 shown", 2.8f},
          {"star 1 landed", 2.8f},
          {"star 2 landed", 3.3f},
          {"Home_Button", 3.6f},
          {"Replay_Button", 3.8f},
          {"Corn_Button", 4.0f},
          {"touchable", 4.2f}}},
        {3,
         "AllRes/Picture/Common/S42.png",
         {{"star 3 shown", 3.3f}, {"star 3 landed", 3.8f}, {"Home_Button", 4.1f}, {"touchable", 4.7f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        newScene();
        // The sounds of the previous case would otherwise be counted too, and the win sound would
        // be found twice in the second case.
        AudioEngine::clearCalls();
        ThanksSettlementView* settlement = open(values(c.stars));
        ASSERT_NE(settlement, nullptr);
        EXPECT_EQ(plays("voice/upwin"), 1);
        EXPECT_EQ(widget<ImageView>("ColourBar_Image")->getPictureName(), "AllRes/Picture/Common/S26.png");
        EXPECT_EQ(widget<ImageView>("PrizeIcon_Image3")->getPictureName(), c.icon);
        EXPECT_TRUE(widget<ImageView>("PrizeIcon_Image3")->isUnifySizeEnabled());
        ASSERT_TRUE(untilRevealBegins());
        EXPECT_FALSE(widget<ParticleSystem>("Bottom_Particle")->isActive());
        const Moments seen = watch(revealProbes(), 5.0f);
        expectMoments(seen, c.moments);
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            SCOPED_TRACE(n);
            if (i <= c.stars) {
                // After its flight an earned star must rest on its place in the row, 100 units
                // apart: star 2 at (200, 40).
                EXPECT_EQ(node("Star_Image" + n)->getPosition(), Vec2(100.0f * static_cast<float>(i), 40.0f));
                EXPECT_EQ(widget<ImageView>("Star_Image" + n)->getPictureName(),
                          "AllRes/Picture/Common/S14.png");
            } else {
                // Stars that were not earned stay hidden and make no landing sound.
                EXPECT_FALSE(node("Star_Image" + n)->isVisible());
                EXPECT_EQ(plays("voice/Star_" + n), 0);
            }
        }
        // Cracks belong to a lost level, even though one and two stars leave places in the row
        // unfilled.
        EXPECT_EQ(seen.count("star 1 cracked"), 0u);
    }
}

TEST_F(ThanksSettlementViewTest, EachNumberRollsInAboutASecondAndAZeroShowsAtOnce) {
    // Served 90, tips 30, bills 0, coupons 1.
    ThanksSettlementView* settlement = open({0, 4, 1, 90, 30, 0, 1});
    ASSERT_NE(settlement, nullptr);
    // The 4 is the chapter, the second value passed in; it follows the text of key "text4"
    // directly.
    EXPECT_EQ(widget<TextBMFont>("Chapter_Label")->getString(), UiManager::getStrByKey("text4") + "4");
    const char* const texts[] = {"text7", "text6", "text10", "text857"};
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        // The final values are already known to the view, yet the labels stay at 0 until the
        // counters are made.
        EXPECT_EQ(shown("PrizeNum_Label" + n), "0");
        // The sample rows give these keys their font only.
        EXPECT_EQ(widget<TextBMFont>("Prize_Label" + n)->getFntFile(), "Font_Common.fnt") << texts[i - 1];
    }
    ASSERT_TRUE(untilRevealBegins());
    auto seen =
        rollFrames({"PrizeNum_Label1", "PrizeNum_Label2", "PrizeNum_Label3", "PrizeNum_Label4"}, 3.0f);
    // Start frames are sixtieths of a second. The second label begins at 0.6 s, frame 36, and
    // makes its first step two frames later, at 38. The fourth begins at 1.8 s, frame 108, and
    // makes its one step 60 frames later, at 168. A start of -1 stands for a label that never
    // leaves 0.
    struct RollCase {
        const char* label;
        int startFrame, largestStep, last;
    };
    // 90 steps 2 (90 / 60 rounded up) every frame from 0 s; 30 one every 1/30 s from 0.6 s; 0 never moves;
    // 1 is one step 1 s after its start at 1.8 s.
    const RollCase cases[] = {{"PrizeNum_Label1", 1, 2, 90},
                              {"PrizeNum_Label2", 38, 1, 30},
                              {"PrizeNum_Label3", -1, 0, 0},
                              {"PrizeNum_Label4", 168, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<int>& frames = seen.at(c.label);
        const auto [start, largest] = startAndStep(frames);
        EXPECT_NEAR(start, c.startFrame, 2);
        EXPECT_EQ(largest, c.largestStep);
        EXPECT_EQ(frames.back(), c.last);
    }
    // 30 takes a second: it reaches 15 about half a second in.
    const std::vector<int>& tips = seen.at("PrizeNum_Label2");
    // With steps of 1 the roll cannot jump over 15. Were 15 missing, find would return the end of
    // the list, an index far from 66, and the check would fail.
    EXPECT_NEAR(std::find(tips.begin(), tips.end(), 15) - tips.begin(), 36 + 30, 3);
}

// A loss asks for the loss video; a win asks for the win video, which the host shows every second win.
TEST_F(ThanksSettlementViewTest, ALossAndEverySecondWinShowTheFullScreenVideoOnceTheScreenHasOpened) {
    // Set once for all three cases, because the host's record and the run of wins have to continue
    // from one screen to the next.
    fullVideoReady();
    struct ShowCase {
        int stars;
        std::vector<int> shown;  // showFullVideo's placements so far
    };
    // The lists grow across the cases. The loss adds placement 1, the first win adds nothing, and
    // the second win adds placement 0, giving {1, 0}.
    const ShowCase cases[] = {{0, {1}}, {1, {1}}, {2, {1, 0}}};
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.stars);
        newScene();
        ASSERT_NE(open(values(c.stars)), nullptr);
        // The check waits for the reveal, as the video is to come up once the opening is over.
        ASSERT_TRUE(untilRevealBegins());
        EXPECT_EQ(hostInts("showFullVideo"), c.shown);
    }
}

// Runs with real texts for the four number lines, where the parent fixture leaves them with a font
// alone.
class ThanksSettlementTextsTest : public ThanksSettlementViewTest {
protected:
    std::vector<std::string> writtenTexts() const override { return {"text7", "text6", "text10", "text857"}; }
};

TEST_F(ThanksSettlementTextsTest, EachNumberLineShowsItsOwnText) {
    ASSERT_NE(open(values(1)), nullptr);
    const char* const texts[] = {"text7", "text6", "text10", "text857"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(texts[i - 1]);
        // Checked first, because an empty text would equal an empty label and the comparison below
        // would prove nothing.
        ASSERT_FALSE(UiManager::getStrByKey(texts[i - 1]).empty());
        EXPECT_EQ(widget<TextBMFont>("Prize_Label" + std::to_string(i))->getString(),
                  UiManager::getStrByKey(texts[i - 1]));
    }
}

// Both cases use a one-star win, so the two time tables differ by the video button alone.
TEST_F(ThanksSettlementViewTest,
       WithoutAVideoThreeButtonsMoveIntoARowAndWithOneTheVideoComesFirstAndWiggles) {
    struct VideoCase {
        bool ready;
        // The names in the order of getButtons(), which is also the order in which the buttons
        // appear.
        std::vector<std::string> row;
        int gold;
        const char* button;
        const char* image;
        std::vector<std::pair<std::string, float>> moments;  // one star: its jitter ends at 3.1 s
    };
    // Without a video the three buttons come at 3.1, 3.3 and 3.5 s and touch at 3.7 s. The video
    // button takes the first place when there is one and pushes the others and the touch back by
    // 0.2 s, to 3.9 s.
    const VideoCase cases[] = {
        {false,
         {"Home_Button", "Replay_Button", "Corn_Button"},
         kVideoGold,
         "AllRes/Picture/Common/S54.png",
         "AllRes/Picture/Common/S17.png",
         {{"Home_Button", 3.1f}, {"Replay_Button", 3.3f}, {"Corn_Button", 3.5f}, {"touchable", 3.7f}}},
        {true,
         {"Video_Button", "Home_Button", "Replay_Button", "Corn_Button"},
         kInterstitialGold,
         "AllRes/Picture/Common/S53.png",
         "AllRes/Picture/Common/S16.png",
         {{"Video_Button", 3.1f},
          {"Home_Button", 3.3f},
          {"Replay_Button", 3.5f},
          {"Corn_Button", 3.7f},
          {"touchable", 3.9f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ready);
        newScene();
        // The answer has to be there before the screen opens: the row, the pictures and the gold
        // are checked below before a single frame has run.
        videoReady(c.ready);
        ThanksSettlementView* settlement = open(values(1));
        ASSERT_NE(settlement, nullptr);
        std::vector<std::string> row;
        for (Button* button : settlement->getButtons()) row.push_back(button->getName());
        EXPECT_EQ(row, c.row);
        auto* video = widget<Button>("Video_Button");
        EXPECT_EQ(video->getNormalPicture(), c.button);
        EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), c.image);
        EXPECT_EQ(shown("VideoNum_Label"), "+" + std::to_string(c.gold));
        EXPECT_EQ(shown("TipNum_Label"), "+" + std::to_string(c.gold));
        // With the video in front the three buttons keep 230, 370 and 510. Without it they have
        // been moved to 170, 410 and 649 by the time open returns.
        const float xs[] = {230.0f, 370.0f, 510.0f}, movedXs[] = {170.0f, 410.0f, 649.0f};
        const char* const names[] = {"Home_Button", "Replay_Button", "Corn_Button"};
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(widget<Button>(names[i])->getPositionX(), c.ready ? xs[i] : movedXs[i])
                << names[i];

        ASSERT_TRUE(untilRevealBegins());
        std::vector<Probe> probes = revealProbes();
        // The button hangs straight at rest, so a rotation other than 0 means that the wiggle is
        // running.
        probes.emplace_back("wiggle", [video] { return video->getRotation() != 0.0f; });
        const Moments seen = watch(probes, 4.5f);
        expectMoments(seen, c.moments);
        if (!c.ready) {
            EXPECT_EQ(seen.count("Video_Button"), 0u);
            EXPECT_EQ(seen.count("wiggle"), 0u);
            // What follows measures the wiggle, which a screen without a video does not have.
            continue;
        }
        // The first wiggle starts together with the touch, 0.2 s after the last button has come.
        EXPECT_NEAR(seen.at("wiggle"), 3.9f, kFrameSlack);
        // Three swings of 0.16 s, a 2 s rest, the same again.
        std::vector<float> starts;
        // Looks for changes from rest to motion. The watch ended at 4.5 s, after the first wiggle
        // ended at 3.9 + 0.48 = 4.38 s, so starting out as still is right. The next starts are due
        // at 6.38 and 8.86 s, both inside the five seconds looked at here.
        bool still = true;
        for (int frame = 0; frame < framesFor(5.0f); ++frame) {
            step();
            const bool moving = video->getRotation() != 0.0f;
            if (moving && still) starts.push_back(static_cast<float>(frame) / 60.0f);
            still = !moving;
        }
        // Both starts must exist before they are read by index; their distance is 3 x 0.16 + 2 =
        // 2.48 s.
        ASSERT_GE(starts.size(), 2u);
        EXPECT_NEAR(starts[1] - starts[0], 2.48f, 0.1f);
    }
}

TEST_F(ThanksSettlementViewTest, AReadyVideoOpensTheVideoOfferWhoseConfirmationSpendsTheButton) {
    videoReady(true);
    ThanksSettlementView* settlement = open(values(2));
    ASSERT_NE(settlement, nullptr);
    ASSERT_TRUE(untilRevealBegins());
    // Two stars bring the first button at 3.6 s, and four buttons at 0.2 s each put the touch at
    // 4.4 s, so 4.8 s is past it.
    stepSeconds(4.8f);
    auto* video = widget<Button>("Video_Button");
    ASSERT_TRUE(video->isTouchEnabled());
    tapWidget("Video_Button");
    ASSERT_TRUE(UiManager::isexistUI(kVideoPrompt));
    // The offer lies on top of the result screen, which stays open beneath it.
    EXPECT_EQ(UiManager::getUiCount(), 2);
    stepSeconds(0.5f);
    tapWidget("Confirm_Button");
    EXPECT_EQ(GlobalData::shareGlobalData()->videoSourceTag, "settle");
    // Confirming takes the button out of use: touch is off, the wiggle is stopped with the button
    // upright, and both pictures become those of a screen without a video.
    EXPECT_FALSE(video->isTouchEnabled());
    EXPECT_EQ(video->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(video->getRotation(), 0.0f);
    EXPECT_EQ(video->getNormalPicture(), "AllRes/Picture/Common/S54.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S17.png");
    // Longer than the 2 s rest between wiggles, so a stop that lasted for one round would not be
    // enough.
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(video->getRotation(), 0.0f);  // the wiggle stays stopped
    EXPECT_FALSE(UiManager::isexistUI(kVideoPrompt));
}

TEST_F(ThanksSettlementViewTest, EachRewardTipPlaysTheTipAgainAndHidesItAtItsEnd) {
    ThanksSettlementView* settlement = open(values(1));
    ASSERT_NE(settlement, nullptr);
    auto* tip = node("TipBg_Image");
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(untilRevealBegins());
    int paid = kVideoGold;
    // The gold is handed over as a pointer to the local paid. The sound and the visible tip are
    // checked right after the call, with no frame in between.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &paid);
    EXPECT_EQ(plays("voice/Coins_Buy"), 1);
    EXPECT_TRUE(tip->isVisible());
    step(30);
    EXPECT_GT(tip->getOpacity(), 200);  // the layout's "tip" animation runs
    step(40);
    EXPECT_FALSE(tip->isVisible());
    // A tip is gone by 65 frames. After 40 + 40 frames the second tip's own end has therefore
    // passed, while the third is 40 frames in and must still show. Another 25 frames bring the
    // third to 65, where it has to be hidden.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &paid);
    step(40);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &paid);
    step(40);  // the first replay's end does not hide the second
    EXPECT_TRUE(tip->isVisible());
    step(25);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(plays("voice/Coins_Buy"), 3);
    EXPECT_EQ(shown("TipNum_Label"), "+" + std::to_string(kVideoGold));
}

// Each way out is tried with and without a native ad, six passes in all, each on a fresh scene.
TEST_F(ThanksSettlementViewTest, HomeReplayAndCornLeaveOnceWithTheLoadingForTheNativeAd) {
    enum Way { Home, Replay, Corn };
    for (const Way way : {Home, Replay, Corn}) {
        for (const bool native : {true, false}) {
            SCOPED_TRACE(std::to_string(way) + (native ? " ad" : ""));
            newScene();
            nativeReady(native);
            // Set again in every pass, since a replay spends a try and a corn game spends a
            // coupon.
            setTries(2);
            setCoupons(2);
            inThanksChapter();
            GlobalData* data = store();
            ASSERT_NE(open(values(3)), nullptr);
            ASSERT_TRUE(untilRevealBegins());
            // With three stars and no video the touch comes at 4.7 s; taps before that go
            // unanswered.
            stepSeconds(5.2f);
            EXPECT_EQ(widget<ImageView>("Replay_Image")->getPictureName(), "AllRes/Picture/Common/S19.png");
            // This is the stock of coupons the player holds, 2, and not the 3 coupons passed in as
            // the level's result.
            EXPECT_EQ(shown("CornNum_Label"), "2");
            // From here on the host record and the sound log hold what the taps cause, without the
            // traces of the opening.
            m_host->clearCalls();
            m_host->answer(CallJavaHelper::kGameUseClass, "hideNative", "()V");
            AudioEngine::clearCalls();
            const char* name = way == Home ? "Home_Button" : way == Replay ? "Replay_Button" : "Corn_Button";
            tapWidget(name);
            // The second tap must change nothing: one try or one coupon is spent and one tap sound
            // is heard.
            tapWidget(name);
            EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), way == Replay ? 1 : 2);
            EXPECT_EQ(player().at("CornCouponcount").asInt(), way == Corn ? 1 : 2);
            // In order: shop id, chapter id, shop index, chapter index, next scene. Home and corn
            // reset the first four to -1 and differ in the scene, 0 against 3. Replay keeps a shop
            // and chapter and goes to scene 2.
            const std::vector<int> selection = {data->curShopId, data->curChapterId, data->curShopIndex,
                                                data->curChapterIndex, data->nextSceneId};
            if (way == Home) {
                EXPECT_EQ(selection, (std::vector<int>{-1, -1, -1, -1, 0}));
                EXPECT_GE(m_host->countOf("hideNative"), 1u);
            } else if (way == Replay) {
                // A chapter of the five drawn for the next try.
                EXPECT_EQ(selection[0], 13);
                EXPECT_TRUE(selection[1] >= 1 && selection[1] <= 5);
                EXPECT_EQ(selection[4], 2);
            } else {
                EXPECT_EQ(selection, (std::vector<int>{-1, -1, -1, -1, 3}));
            }
            // The tap sounds after the loading has begun, once.
            EXPECT_EQ(plays("Tap_Button"), 1);
            ASSERT_FALSE(AudioEngine::calls().empty());
            EXPECT_NE(AudioEngine::calls().back().file.find("Tap_Button"), std::string::npos);
            // The new scene takes over on the next frame, so the loading cannot be found before
            // this step.
            step();
            ASSERT_NE(runningLoading(), nullptr);
            EXPECT_EQ(runningLoading()->getLoadingType(),
                      native ? kLoadingSceneChangeWithAd : kLoadingSceneChange);
        }
    }
}

TEST_F(ThanksSettlementViewTest, WithNoTriesAndNoCouponsOnlyHomeLeaves) {
    // Tries and coupons are set before opening, because the greyed pictures are checked as soon as
    // the view is there.
    setTries(0);
    setCoupons(0);
    ASSERT_NE(open(values(1)), nullptr);
    EXPECT_EQ(widget<ImageView>("Replay_Image")->getPictureName(), "AllRes/Picture/Common/S293.png");
    EXPECT_EQ(widget<ImageView>("Corn_Image")->getPictureName(), "AllRes/Picture/ThankGiving/Thg33.png");
    EXPECT_EQ(widget<ImageView>("CornBg_Image")->getPictureName(), "AllRes/Picture/ThankGiving/Thg25.png");
    EXPECT_EQ(widget<TextAtlas>("ThanksNum_Label")->getCharMapFile(), "AllRes/Picture/Number/figure10.png");
    ASSERT_TRUE(untilRevealBegins());
    // One star and no video give the touch at 3.7 s, so the refusals below are not just taps that
    // came too early.
    stepSeconds(4.0f);
    for (const char* name : {"Replay_Button", "Corn_Button"}) {
        SCOPED_TRACE(name);
        // Two separate states: touch is switched on for the whole row, while isEnabled is false
        // for a button that has nothing left to spend. The tap then neither leaves nor sounds.
        EXPECT_TRUE(widget<Button>(name)->isTouchEnabled());
        EXPECT_FALSE(widget<Button>(name)->isEnabled());
        tapWidget(name);
        step();
        EXPECT_EQ(runningLoading(), nullptr);
    }
    EXPECT_EQ(plays("Tap_Button"), 0);
    tapWidget("Home_Button");
    step();
    EXPECT_NE(runningLoading(), nullptr);
}

TEST_F(ThanksSettlementViewTest, ButtonsAnswerOnlyOnceAllHaveArrivedAndClosingPostsTheMenuState) {
    setTries(2);
    record({"Event_ChangeFinishMenuState"});
    ASSERT_NE(open(values(1)), nullptr);
    ASSERT_TRUE(untilRevealBegins());
    // With one star, home comes at 3.1 s, replay at 3.3 s, corn at 3.5 s and the touch at 3.7 s.
    // At 3.4 s the replay button can be seen but must not answer, so both tries remain.
    stepSeconds(3.4f);  // home and replay shown, corn not yet
    ASSERT_TRUE(widget<Button>("Replay_Button")->isVisible());
    tapWidget("Replay_Button");
    step();
    EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), 2);
    EXPECT_EQ(runningLoading(), nullptr);
    EXPECT_FALSE(UiManager::EscCloseUI());  // not a view the back key closes
    UiManager::CloseUI(0.0f);
    stepSeconds(0.5f);
    // The whole list is compared, so the event must have been posted exactly once.
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_ChangeFinishMenuState"}));
    // Six values are given where the screen takes seven; the coupons at the end are missing.
    EXPECT_THROW(UiManager::createUi(ThanksSettlementView::kLayout, {0, 1, 1, 1, 1, 1}), std::out_of_range);
}

// ---- The corn end screen ----

class CornSettlementViewTest : public EventSettlementTest {
protected:
    // A corn game cannot be lost, so the screen opens with the ribbon whatever the two counts are.
    CornSettlementView* open(int husked, int counted) {
        m_root = UiManager::ShowUIWithEffect(CornSettlementView::kLayout, {husked, counted}, CloseType::Code,
                                             UiEffectType::HornRibbon, {Variant(1)});
        return view();
    }
    CornSettlementView* view() const {
        return m_root ? m_root->getChildByName<CornSettlementView*>(BaseView::kViewName) : nullptr;
    }
    // From now on each sound played notes whether the loading scene had been asked for.
    static void watchLoading() {
        // The list is static and still holds the entries of the previous pass.
        loadingAtSounds().clear();
        // Reads the director before it plays the sound, and still plays it through AudioManager so
        // that the plays() counts go on working. A scene is pending between the request and the
        // next frame, so the list has to be read before the test steps.
        ViewRegistry::setSoundPlayer([](const std::string& name) {
            loadingAtSounds().push_back(Director::getInstance()->hasPendingScene());
            AudioManager::shareManager()->PlayVoiceEffect(name, false);
        });
    }
    // Static, so that the player, which captures nothing, can reach the list without a fixture
    // object.
    static std::vector<bool>& loadingAtSounds() {
        static std::vector<bool> pending;
        return pending;
    }
    bool untilRevealBegins() {
        // Two number lines, husked and counted cobs, make two counters here.
        return EventSettlementTest::untilRevealBegins(2u, [this] { return view()->getCounters().size(); });
    }
};

TEST_F(CornSettlementViewTest, TheNumbersRollThenTheThreeButtonsGrowInAndAnswerWhenTheLastHasSettled) {
    CornSettlementView* settlement = open(0, 10);
    ASSERT_NE(settlement, nullptr);
    // The sample rows give the title and line keys their font only.
    for (const char* label : {"Title_Label", "Prize_Label1", "Prize_Label2"})
        EXPECT_EQ(widget<TextBMFont>(label)->getFntFile(), "Font_Common.fnt") << label;
    const char* const buttons[] = {"Home_Button", "ThanksGame_Button", "Replay_Button"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        // Unlike the Thanksgiving buttons these are there from the start, tiny and fully
        // transparent. That is why the probes below ask for opacity instead of visibility.
        EXPECT_FALSE(widget<Button>(name)->isTouchEnabled());
        EXPECT_FLOAT_EQ(widget<Button>(name)->getScale(), 0.1f);
        EXPECT_EQ(widget<Button>(name)->getOpacity(), 0);
    }
    EXPECT_FLOAT_EQ(settlement->activeAction(), 1.8f);  // what the view manager is told
    // Opened a second time on a cleared sound log, so that the roll counts and the times belong to
    // one reveal.
    newScene();
    AudioEngine::clearCalls();
    ASSERT_NE(open(0, 10), nullptr);
    ASSERT_TRUE(untilRevealBegins());
    std::vector<Probe> probes;
    for (int i = 1; i <= 2; ++i)
        probes.emplace_back("roll " + std::to_string(i), [i] { return plays("Number_Roll") >= i; });
    probes.emplace_back("husked moves", [this] { return shown("PrizeNum_Label1") != "0"; });
    probes.emplace_back("counted moves", [this] { return shown("PrizeNum_Label2") != "0"; });
    for (const char* name : buttons)
        probes.emplace_back(name, [this, name] { return widget<Button>(name)->getOpacity() > 0; });
    probes.emplace_back("touchable", [this] { return widget<Button>("Home_Button")->isTouchEnabled(); });
    // The counted cobs start at 0.6 s, make their first step at 0.7 s and reach 10 at 0.6 + 10 x
    // 0.1 = 1.6 s, when the third button begins to show. The buttons follow each other by 0.2 s,
    // and touch comes 0.3 s after the last has begun, at 1.9 s.
    const Moments seen = watch(probes, 2.5f);
    // 10 steps one every 0.1 s from 0.6 s.
    expectMoments(seen, {{"roll 1", 0.0f},
                         {"roll 2", 0.6f},
                         {"counted moves", 0.7f},
                         {"Home_Button", 1.2f},
                         {"ThanksGame_Button", 1.4f},
                         {"Replay_Button", 1.6f},
                         {"touchable", 1.9f}});
    // A count of 0 has nothing to roll, so its label never changes.
    EXPECT_EQ(seen.count("husked moves"), 0u);
    EXPECT_EQ(shown("PrizeNum_Label2"), "10");
}

TEST_F(CornSettlementViewTest, TheScreenShowsTheCobsItWasGiven) {
    // What the corn game's developer shortcut leaves: the cobs really husked and 10 counted.
    ASSERT_NE(open(3, 10), nullptr);
    EXPECT_EQ(shown("PrizeNum_Label1"), "0");
    ASSERT_TRUE(untilRevealBegins());
    // Both rolls are over by then, as the second ends at 1.6 s.
    stepSeconds(2.0f);
    EXPECT_EQ(shown("PrizeNum_Label1"), "3");
    EXPECT_EQ(shown("PrizeNum_Label2"), "10");
    EXPECT_EQ(view()->getHuskCount(), 3);
    EXPECT_EQ(view()->getCornCount(), 10);
    // One value is given where the screen takes two; the counted cobs are missing.
    EXPECT_THROW(UiManager::createUi(CornSettlementView::kLayout, {3}), std::out_of_range);
}

TEST_F(CornSettlementViewTest, EachButtonLeavesOnceAndWithoutTriesOrCouponsOnlyHomeAnswers) {
    enum Way { Home, Thanks, Replay };
    // Tries and coupons are what the player holds before the tap; leaves tells whether the tap may
    // start the loading.
    struct ButtonCase {
        Way way;
        const char* button;
        int tries, coupons;
        bool leaves;
    };
    // Home works with nothing left. The other two appear once with enough to spend and once with
    // nothing, where they must refuse.
    const ButtonCase cases[] = {
        {Home, "Home_Button", 0, 0, true},      {Thanks, "ThanksGame_Button", 2, 2, true},
        {Replay, "Replay_Button", 2, 2, true},  {Thanks, "ThanksGame_Button", 0, 0, false},
        {Replay, "Replay_Button", 0, 0, false},
    };
    for (const auto& c : cases) {
        for (const bool native : {true, false}) {
            SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.tries) + (native ? " ad" : ""));
            newScene();
            nativeReady(native);
            setTries(c.tries);
            setCoupons(c.coupons);
            ASSERT_NE(open(2, 2), nullptr);
            ASSERT_TRUE(untilRevealBegins());
            // Just past 1.9 s, when the row starts to answer.
            stepSeconds(2.0f);
            EXPECT_FALSE(UiManager::EscCloseUI());  // not a view the back key closes
            EXPECT_EQ(UiManager::getUiCount(), 1);
            AudioEngine::clearCalls();
            // Installed after the reveal, so that the list holds the sounds of the two taps and
            // not those of the rolls.
            watchLoading();
            tapWidget(c.button);
            tapWidget(c.button);
            // Home sounds its tap before it leaves, the other two once the loading has been started.
            EXPECT_EQ(loadingAtSounds(), !c.leaves       ? std::vector<bool>{}
                                         : c.way == Home ? std::vector<bool>{false}
                                                         : std::vector<bool>{true});
            // The Thanksgiving button spends a try and the replay button a coupon; home and a
            // refused tap spend nothing.
            EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(),
                      c.way == Thanks && c.leaves ? c.tries - 1 : c.tries);
            EXPECT_EQ(player().at("CornCouponcount").asInt(),
                      c.way == Replay && c.leaves ? c.coupons - 1 : c.coupons);
            step();
            if (!c.leaves) {
                EXPECT_EQ(runningLoading(), nullptr);
                EXPECT_EQ(plays("Tap_Button"), 0);
                // A refused tap starts no loading, so there is no scene or loading type to look
                // at.
                continue;
            }
            EXPECT_EQ(plays("Tap_Button"), 1);
            EXPECT_EQ(store()->nextSceneId, c.way == Home ? 0 : c.way == Thanks ? 2 : 3);
            ASSERT_NE(runningLoading(), nullptr);
            EXPECT_EQ(runningLoading()->getLoadingType(),
                      native ? kLoadingSceneChangeWithAd : kLoadingSceneChange);
        }
    }
}

// The win video hook: the host shows the full-screen video every second win.
TEST_F(CornSettlementViewTest, EverySecondScreenShowsTheWinVideoOnceItHasOpened) {
    fullVideoReady();
    // The host is the same for both screens: the first win shows nothing, the second asks for
    // placement 0.
    for (const auto& shown : {std::vector<int>{}, std::vector<int>{0}}) {
        SCOPED_TRACE(shown.size());
        newScene();
        ASSERT_NE(open(1, 1), nullptr);
        ASSERT_TRUE(untilRevealBegins());
        EXPECT_EQ(hostInts("showFullVideo"), shown);
    }
}

class CornSettlementTextsTest : public CornSettlementViewTest {
protected:
    std::vector<std::string> writtenTexts() const override { return {"text854", "text855", "text856"}; }
};

TEST_F(CornSettlementTextsTest, TheTitleAndEachLineShowTheirOwnText) {
    ASSERT_NE(open(1, 1), nullptr);
    for (const auto& [label, key] :
         {std::pair{"Title_Label", "text854"}, std::pair{"Prize_Label1", "text855"},
          std::pair{"Prize_Label2", "text856"}}) {
        SCOPED_TRACE(key);
        // An empty text would match an empty label, so the key must have its text before the two
        // are compared.
        ASSERT_FALSE(UiManager::getStrByKey(key).empty());
        EXPECT_EQ(widget<TextBMFont>(label)->getString(), UiManager::getStrByKey(key));
    }
}

TEST_F(CornSettlementViewTest, ItsCloseAsksForTheAdvertisement) {
    // Recording starts before the view opens, so the comparison below also rules out an event
    // posted earlier than the close.
    record({"Event_UICloseShowAd"});
    ASSERT_NE(open(1, 1), nullptr);
    stepSeconds(3.0f);
    UiManager::CloseUI(0.0f);
    // Gives the close time to finish before the recorded events are read.
    stepSeconds(0.5f);
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_UICloseShowAd"}));
}

}  // namespace
}  // namespace liveops_test
