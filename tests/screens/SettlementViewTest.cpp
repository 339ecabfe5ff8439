/*
 * Opens the settlement view over a level in its settlement state and checks its look, the timing
 * of its reveal and where its buttons lead. A test sets the host's answers, builds the arguments
 * with values() and calls open(); untilRevealBegins() then steps to the moment the counters exist,
 * which is time zero for the expected times. From there watch() steps on and records when the
 * probes come true, and expectMoments() compares those times with a table. Audio calls, host calls
 * and events are read from their recorders, so tests clear them or take a count before the action
 * they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/UrlManager.h"
#include "level/GameState.h"
#include "screens/SettlementView.h"
#include "state/GlobalData.h"
#include "support/FakeDownloadTransport.h"
#include "support/LevelTest.h"
#include "support/SettlementFixture.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kNoStarMark = "AllRes/Picture/Common/S192.png";
const char* const kMusic = "res/AllRes/Music/backmusic/1";
// Written into the player data by open(), and the number the fifth counter must end on.
constexpr int kBalance = 1234;
constexpr int kVideoGold = 300;  // "videogold" of the sample "settlementvideo"

using testing_support::kFrameSlack;
using testing_support::Moments;
using testing_support::Probe;

// The settlement of chapter 2 of shop 1 (position 2 in its restaurant), opened as the level's settlement
// opens it, over a level standing in its settlement state; the host offers no ads until a test says so.
class SettlementViewTest : public testing_support::SettlementFixture<testing_support::LevelTest> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        addFrame(kNoStarMark, 40.0f, 30.0f);
        // Two burst effects: a lost star is checked for bomb_01 by name, while the burst probe
        // accepts either.
        writeAsset("bomb_01.plist.json", R"({"duration": 0.5})");
        writeAsset("bomb_02.plist.json", R"({"duration": 0.5})");
        writeAsset(std::string(kMusic) + ".mp3", "");
    }

    // [ad layout, chapter position, stars, served, tips, bills, pig gems, collect items]
    static ViewArgs values(int stars, int tips = 7, int pig = 0, int collect = 0, int ad = 0) {
        // The view gets its arguments by position, and open() itself reads the stars from index 2,
        // so the order must not change. values(3) gives {0, 2, 3, 12, 7, 450, 0, 0}.
        return {ad, 2, stars, 12, tips, 450, pig, collect};
    }

    // Gives null when the level did not open. The level's state and the balance are set before the
    // view is shown, so the view finds both in place.
    SettlementView* open(const ViewArgs& args) {
        testing_support::TestLevelScene* level = enterLevel(1, 2);
        if (!level) return nullptr;
        level->ChangeGameState(kGameStateFinish);
        GlobalData::shareGlobalData()->getPlayerData()["glod"] = kBalance;
        // One star or more counts as won and opens with the ribbon effect; 0 stars opens without
        // an effect, so its reveal can begin earlier.
        const bool won = args.at(2).asInt() >= 1;
        // Opened with CloseType::Code, the view stays when the back key is pressed, as the test of
        // the leaving buttons checks.
        m_root =
            UiManager::ShowUIWithEffect(SettlementView::kLayout, args, CloseType::Code,
                                        won ? UiEffectType::HornRibbon : UiEffectType::None, {Variant(1)});
        // The level keeps the root, as after its own opening, so it books and opens nothing itself.
        level->m_psettlementview = m_root;
        return view();
    }
    SettlementView* view() const {
        return m_root ? m_root->getChildByName<SettlementView*>(BaseView::kViewName) : nullptr;
    }
    // Steps until the view has grown in and begun its reveal (its counters made), which a won level's
    // ribbon holds back by its 0.8 s; false after two seconds.
    bool untilRevealBegins() {
        for (int frame = 0; frame < 120; ++frame) {
            // Tested before stepping, so a reveal that has already begun costs no frame. All five
            // counters are expected even when the layout lacks one of their labels; the missing
            // widget test relies on that.
            if (view() && view()->getCounters().size() == 5u) return true;
            step();
        }
        return false;
    }

    size_t hostCallCount(const std::string& method) const {
        size_t n = 0;
        for (const auto& call : m_host->calls())
            if (call.method.name == method) ++n;
        return n;
    }

    // The probes shared by the timing tables.
    std::vector<Probe> revealProbes() {
        // A probe is a name and a question asked again as time moves on. The lambdas look widgets
        // up by name when asked and hold the fixture's this pointer, so they are good for the
        // current test only.
        std::vector<Probe> probes;
        // The numbers share one sound, so they are told apart by how often it has played: "roll 3"
        // comes true with the third Number_Roll. The loop variable is captured by value because it
        // has changed by the time the probe is asked.
        for (int i = 1; i <= 5; ++i)
            probes.emplace_back("roll " + std::to_string(i), [i] { return plays("Number_Roll") >= i; });
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            // Landing is recognised by the star's own sound, which a lost level does not play.
            probes.emplace_back("star " + n + " landed", [n] { return plays("voice/Star_" + n) >= 1; });
            probes.emplace_back("star " + n + " burst", [this, n] {
                // The null check makes a star missing from the layout answer false instead of
                // crashing the probe.
                Node* star = node("Star_Image" + n);
                return star && (hasParticle(star, "bomb_02") || hasParticle(star, "bomb_01"));
            });
            probes.emplace_back("star " + n + " marked",
                                [this, n] { return hasMark(node("Star_Image" + n)); });
        }
        for (const char* button : {"Video_Button", "Home_Button", "Replay_Button", "Next_Button"})
            probes.emplace_back(button, [this, button] { return widget<Button>(button)->isVisible(); });
        // Next_Button is the last to come in, so its touch state marks the end of the whole row's
        // entrance.
        probes.emplace_back("touchable", [this] { return widget<Button>("Next_Button")->isTouchEnabled(); });
        probes.emplace_back("pig banner", [this] { return node("PigBg_Image")->isVisible(); });
        probes.emplace_back("collect banner", [this] { return node("CollectBg_Image")->isVisible(); });
        return probes;
    }
};

// Follows a loss from the grey look through the shaking bar to the touchable row. Nothing flies in
// here; the stars stand in place and are marked.
TEST_F(SettlementViewTest, ALostLevelShowsGreyStarsThatShakeAndAreMarkedBeforeTheButtons) {
    // With ads in the build the video button takes the first place in the row, which shifts the
    // other three 0.2 s later.
    hostAnswers("isIncludeAd", "()Z", true);
    SettlementView* settlement = open(values(0));
    ASSERT_NE(settlement, nullptr);
    expectFailureLook();
    EXPECT_EQ(widget<Button>("Replay_Button")->getNormalPicture(), "AllRes/Picture/Common/S188.png");
    EXPECT_TRUE(widget<ImageView>("PrizeIcon_Image3")->isUnifySizeEnabled());
    auto* particle = widget<ParticleSystem>("Bottom_Particle");
    EXPECT_FALSE(particle->isActive());
    for (const char* button : {"Video_Button", "Home_Button", "Replay_Button", "Next_Button"}) {
        EXPECT_FALSE(widget<Button>(button)->isVisible());
        EXPECT_FALSE(widget<Button>(button)->isTouchEnabled());
    }

    ASSERT_TRUE(untilRevealBegins());
    EXPECT_TRUE(particle->isActive());             // the bottom particle plays for a loss
    EXPECT_EQ(hostCallCount("hasFullVideo"), 1u);  // the lost level's full-screen video hook
    // More on the table: the five numbers start 0.6 s apart, the marks at 3.28 s bring the first
    // button, each further button follows after 0.2 s, and touch comes 0.2 s after the last one,
    // 3.88 + 0.2 = 4.08 s. Watching for 4.5 s covers it all.
    const Moments seen = watch(revealProbes(), 4.5f);
    // The bar shakes from 2.9 s (three swings of 0.06 s), each star bursts, and 0.2 s later gets its mark.
    expectMoments(seen, {{"roll 1", 0.0f},
                         {"roll 2", 0.6f},
                         {"roll 3", 1.2f},
                         {"roll 4", 1.8f},
                         {"roll 5", 2.4f},
                         {"star 1 burst", 3.08f},
                         {"star 2 burst", 3.08f},
                         {"star 3 burst", 3.08f},
                         {"star 1 marked", 3.28f},
                         {"star 3 marked", 3.28f},
                         {"Video_Button", 3.28f},
                         {"Home_Button", 3.48f},
                         {"Replay_Button", 3.68f},
                         {"Next_Button", 3.88f},
                         {"touchable", 4.08f}});
    EXPECT_TRUE(hasParticle(node("Star_Image2"), "bomb_01"));
    // A probe that never came true has no entry in the map, so a count of 0 means it did not
    // happen during the watch.
    EXPECT_EQ(seen.count("star 1 landed"), 0u);
    EXPECT_EQ(seen.count("pig banner"), 0u);
    EXPECT_EQ(seen.count("collect banner"), 0u);
    // The mark's lower-left corner sits on the star's origin.
    for (Node* child : node("Star_Image1")->getChildren()) {
        // The star also carries its burst as a child, so the cast picks out the sprites. The mark
        // is 40 by 30, and half of that is the expected position (20, 15).
        if (auto* mark = dynamic_cast<Sprite*>(child)) {
            EXPECT_EQ(mark->getPosition(), Vec2(20.0f, 15.0f));
        }
    }
}

TEST_F(SettlementViewTest, WonStarsFlyInOneAfterAnotherAndTheLastOnesJitterBringsTheButtons) {
    struct StarCase {
        int stars;
        std::vector<std::pair<std::string, float>> moments;
    };
    // Stars start at 2.9 s and fly 0.5 s each, the next one leaving as the last lands: 3.4, 3.9
    // and 4.4 s. The last star's jitter takes 0.3 s more before the first button, so one star
    // gives 3.4 + 0.3 = 3.7 s and three give 4.7 s. That is why the row is not tied to a fixed
    // time.
    const StarCase cases[] = {
        {1, {{"star 1 landed", 3.4f}, {"Video_Button", 3.7f}, {"Next_Button", 4.3f}, {"touchable", 4.5f}}},
        {3,
         {{"star 1 landed", 3.4f},
          {"star 2 landed", 3.9f},
          {"star 3 landed", 4.4f},
          {"star 3 burst", 4.4f},
          {"Video_Button", 4.7f},
          {"Home_Button", 4.9f},
          {"Replay_Button", 5.1f},
          {"Next_Button", 5.3f},
          {"touchable", 5.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        // plays() counts what has been recorded since the last clear, so without this the second
        // case would also count the first one's sounds.
        AudioEngine::clearCalls();
        hostAnswers("isIncludeAd", "()Z", true);
        SettlementView* settlement = open(values(c.stars));
        ASSERT_NE(settlement, nullptr);
        EXPECT_EQ(plays("voice/upwin"), 1);
        EXPECT_EQ(widget<ImageView>("ColourBar_Image")->getPictureName(), "AllRes/Picture/Common/S26.png");
        EXPECT_EQ(widget<Button>("Replay_Button")->getNormalPicture(), "AllRes/Picture/Common/S53.png");
        // Indexed by the number of stars; this test plays 1 and 3.
        const char* const icons[] = {"", "AllRes/Picture/Common/S45.png", "",
                                     "AllRes/Picture/Common/S42.png"};
        EXPECT_EQ(widget<ImageView>("PrizeIcon_Image3")->getPictureName(), icons[c.stars]);
        EXPECT_TRUE(eventCount("Event_ChangeFinishMenuState") == 0);
        ASSERT_TRUE(untilRevealBegins());
        EXPECT_FALSE(widget<ParticleSystem>("Bottom_Particle")->isActive());

        std::vector<Probe> probes = revealProbes();
        // A star is hidden until it starts; then it flies from below for 0.5 s.
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            probes.emplace_back("star " + n + " shown",
                                [this, n] { return node("Star_Image" + n)->isVisible(); });
        }
        // Six seconds reach past the latest moment in the table, 5.5 s.
        const Moments seen = watch(probes, 6.0f);
        expectMoments(seen, c.moments);
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            SCOPED_TRACE(n);
            Node* star = node("Star_Image" + n);
            if (i <= c.stars) {
                // Star 3 appears at 2.9 + 0.5 * 2 = 3.9 s, the moment star 2 lands.
                EXPECT_NEAR(seen.at("star " + n + " shown"), 2.9f + 0.5f * static_cast<float>(i - 1),
                            kFrameSlack);
                // Flight and jitter must leave the star exactly on its place in the layout, (100,
                // 40) for star 1 and (300, 40) for star 3, at full size.
                EXPECT_EQ(star->getPosition(), Vec2(100.0f * static_cast<float>(i), 40.0f));
                EXPECT_FLOAT_EQ(star->getScale(), 1.0f);
                EXPECT_EQ(widget<ImageView>("Star_Image" + n)->getPictureName(),
                          "AllRes/Picture/Common/S14.png");
            } else {
                // A star that was not earned stays hidden and silent throughout.
                EXPECT_EQ(seen.count("star " + n + " shown"), 0u);
                EXPECT_EQ(plays("voice/Star_" + n), 0);
            }
        }
        EXPECT_EQ(seen.count("star 1 marked"), 0u);
        // Removes this case's view before the next open(), so lookups by name cannot find the old
        // widgets.
        UiManager::clearUI();
    }
}

TEST_F(SettlementViewTest, AStarInFlightStartsBelowItsPlaceAndSmall) {
    SettlementView* settlement = open(values(3));
    ASSERT_NE(settlement, nullptr);
    ASSERT_TRUE(untilRevealBegins());
    // The third star's start is two flights after the first, 2.9 + 1.0 = 3.9 s; two more frames
    // make sure it has begun while it is still close to its starting point.
    stepSeconds(2.9f + 1.0f + 2.0f / 60.0f);  // star 3 has just started
    Node* star = node("Star_Image3");
    ASSERT_TRUE(star->isVisible());
    EXPECT_LT(star->getScale(), 0.1f);
    // With its place at (300, 40), the star starts about 100 points to the left, near x = 200, and
    // more than 700 points below, under y = -660.
    EXPECT_NEAR(star->getPositionX(), 300.0f - 100.0f, 10.0f);
    EXPECT_LT(star->getPositionY(), 40.0f - 700.0f);
}

TEST_F(SettlementViewTest, TheNumbersRollToTheirTargetsAndAZeroTargetStaysAtZero) {
    // Tips 0: a level won without tips. The balance is read when the numbers start.
    SettlementView* settlement = open(values(2, 0));
    ASSERT_NE(settlement, nullptr);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown("PrizeNum_Label" + std::to_string(i)), "0");
    ASSERT_TRUE(untilRevealBegins());
    // Collected over the whole roll, since a counter that ran up and fell back to 0 would look
    // right at the end.
    bool tipsStepped = false;
    std::vector<int> bills;
    for (int frame = 0; frame < framesFor(4.0f); ++frame) {
        step();
        if (shown("PrizeNum_Label2") != "0") tipsStepped = true;
        bills.push_back(std::stoi(shown("PrizeNum_Label3")));
    }
    EXPECT_FALSE(tipsStepped);
    EXPECT_EQ(shown("PrizeNum_Label1"), "12");
    EXPECT_EQ(shown("PrizeNum_Label2"), "0");
    EXPECT_EQ(shown("PrizeNum_Label3"), "450");
    EXPECT_EQ(shown("PrizeNum_Label4"), "450");
    EXPECT_EQ(shown("PrizeNum_Label5"), std::to_string(kBalance));
    // 450 steps by 8 (450 / 60 rounded up) a frame from 1.2 s: never more than 8 apart, done within 57
    // frames.
    for (size_t i = 1; i < bills.size(); ++i) EXPECT_LE(bills[i] - bills[i - 1], 8);
    const auto done = std::find(bills.begin(), bills.end(), 450);
    // Stops when 450 was never shown; the end iterator would otherwise be turned into a plausible
    // time below.
    ASSERT_NE(done, bills.end());
    // 56 frames of 8 make 448, and the 57th stops at 450 instead of running on to 456. With the
    // third number starting at 1.2 s that is 1.2 + 0.95 = 2.15 s.
    EXPECT_NEAR(static_cast<float>(done - bills.begin()) / 60.0f, 1.2f + 57.0f / 60.0f, kFrameSlack);
}

TEST_F(SettlementViewTest, WithoutAdsTheVideoButtonLeavesTheRowAndNothingShakes) {
    // A video ready and switch 4 on: still no shake, since the build carries no ads.
    hostAnswers("hasAwardAd", "(I)Z", true);
    hostAnswers("getswichState", "(I)Z", true);
    SettlementView* settlement = open(values(1));
    ASSERT_NE(settlement, nullptr);
    auto* video = widget<Button>("Video_Button");
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(video->getNormalPicture(), "AllRes/Picture/Common/S54.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S17.png");
    // With the video button gone, the other three are spread over the row at new places instead of
    // leaving a gap.
    EXPECT_FLOAT_EQ(widget<Button>("Home_Button")->getPositionX(), 170.0f);
    EXPECT_FLOAT_EQ(widget<Button>("Replay_Button")->getPositionX(), 410.0f);
    EXPECT_FLOAT_EQ(widget<Button>("Next_Button")->getPositionX(), 649.0f);
    EXPECT_EQ(shown("VideoNum_Label"), "+" + std::to_string(kVideoGold));

    ASSERT_TRUE(untilRevealBegins());
    std::vector<Probe> probes = revealProbes();
    // Holds the button pointer taken above, so the view must stay open while the probes are
    // watched.
    probes.emplace_back("video shakes", [video] { return video->getRotation() != 0.0f; });
    const Moments seen = watch(probes, 5.5f);
    // One star: its jitter ends at 3.7 s and the three buttons grow in at 0, 0.2 and 0.4 s after it.
    expectMoments(
        seen, {{"Home_Button", 3.7f}, {"Replay_Button", 3.9f}, {"Next_Button", 4.1f}, {"touchable", 4.3f}});
    EXPECT_EQ(seen.count("Video_Button"), 0u);
    EXPECT_EQ(seen.count("video shakes"), 0u);
    tapWidget("Video_Button");  // hidden: nothing answers
    step();
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    EXPECT_EQ(GlobalData::shareGlobalData()->videoSourceTag, "");
    // A tap that nothing answers makes no tap sound either.
    EXPECT_EQ(plays("Tap_Button"), 0);
    tapWidget("Home_Button");  // the row answers
    step();
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()->getChildByName("rootlayer")), nullptr);
}

TEST_F(SettlementViewTest, TheBannersFollowTheLastButtonThePigsFirst) {
    struct BannerCase {
        int pig, collect, collectType;
        bool pigShown;
        // Negative when no collect banner may appear; the icon is then not looked at.
        float collectAfter;  // seconds after the buttons became touchable
        const char* icon;
    };
    const BannerCase cases[] = {
        {0, 1, 1, false, 0.0f, "AllRes/Picture/CommonActivity/CommonAcitivty44.png"},
        {3, 1, 2, true, 2.1f, "AllRes/Picture/CommonActivity/CommonAcitivty35.png"},
        {3, 0, 0, true, -1.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pig) + " " + std::to_string(c.collect));
        SettlementView* settlement = open(values(1, 7, c.pig, c.collect));
        ASSERT_NE(settlement, nullptr);
        // Set after the opening, so the icon must be chosen later, from the type stored at that
        // time: type 1 and type 2 lead to different pictures.
        GlobalData::shareGlobalData()->getComActData()["collecttype"] = c.collectType;
        Node* collect = node("CollectBg_Image");
        const float collectX = collect->getPositionX();
        ASSERT_TRUE(untilRevealBegins());
        std::vector<Probe> probes = revealProbes();
        // The banner is first shown 500 points right of collectX and slides 100 to the left, so it
        // is in place at collectX + 400; the extra 0.5 allows for rounding. The visibility check
        // matters because the hidden banner already satisfies the position.
        probes.emplace_back("collect in place", [collect, collectX] {
            return collect->isVisible() && collect->getPositionX() <= collectX + 400.5f;
        });
        const Moments seen = watch(probes, 9.0f);
        // The banners are timed from this moment. Without a pig banner the collect banner is in
        // place after 0.1 s; with one it first waits, 2.1 + 0.1 = 2.2 s in all.
        const float touchable = seen.at("touchable");
        // Compares two truth values, so one line covers both a banner that must come and one that
        // must not.
        EXPECT_EQ(seen.count("pig banner") == 1, c.pigShown);
        if (c.pigShown) {
            EXPECT_NEAR(seen.at("pig banner"), touchable, kFrameSlack);
            EXPECT_EQ(widget<TextAtlas>("PigNum_Label")->getString(), "+3");
            EXPECT_EQ(widget<TextBMFont>("PigDes")->getFntFile(), "Font_Common.fnt");
        }
        if (c.collectAfter < 0.0f) {
            EXPECT_EQ(seen.count("collect banner"), 0u);
        } else {
            EXPECT_NEAR(seen.at("collect banner"), touchable,
                        kFrameSlack);  // shown at once, off to the right
            // It waits for the pig banner, then slides 100 points in 0.1 s.
            EXPECT_NEAR(seen.at("collect in place"), touchable + c.collectAfter + 0.1f, kFrameSlack);
            EXPECT_EQ(widget<TextAtlas>("CollectNum_Label")->getString(), "+1");
            EXPECT_EQ(widget<ImageView>("CollectIcon")->getPictureName(), c.icon);
            // In, stayed and out: 1,000 points left of where it was shown.
            EXPECT_FLOAT_EQ(collect->getPositionX(), collectX - 500.0f);
            EXPECT_EQ(collect->getOpacity(), 0);
        }
        // Closes this case's view, so the next one opens with its own banners.
        UiManager::clearUI();
    }
}

// Takes the video button from ready through watched to greyed, then sends further reward reports.
// Those replay the tip but must not offer a second video.
TEST_F(SettlementViewTest, AReadyVideoIsWatchedOnceThenTheButtonGreysAndEveryRewardTipReplays) {
    // The shake needs all three answers: ads in the build, a video ready and the switch on. They
    // are given before open() because the button's picture is chosen while the view is built.
    hostAnswers("isIncludeAd", "()Z", true);
    hostAnswers("hasAwardAd", "(I)Z", true);
    hostAnswers("getswichState", "(I)Z", true);
    SettlementView* settlement = open(values(1));
    ASSERT_NE(settlement, nullptr);
    auto* video = widget<Button>("Video_Button");
    EXPECT_EQ(video->getNormalPicture(), "AllRes/Picture/Common/S53.png");
    EXPECT_EQ(video->getPressedPicture(), "");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S16.png");
    EXPECT_EQ(shown("TipNum_Label"), "+300");
    auto* tip = node("TipBg_Image");
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(untilRevealBegins());
    // For one star the row becomes touchable at 4.5 s, so 4.6 s is just past it.
    stepSeconds(4.6f);
    ASSERT_TRUE(video->isTouchEnabled());
    // Ready, ads and switch 4: three swings, a 2 s rest, again.
    bool swung = false;
    // Three seconds are longer than the 2 s rest, so some swing falls into the window wherever in
    // its cycle the shake stands.
    for (int frame = 0; frame < framesFor(3.0f); ++frame) {
        step();
        swung = swung || video->getRotation() != 0.0f;
    }
    EXPECT_TRUE(swung);

    tapWidget("Video_Button");
    EXPECT_EQ(GlobalData::shareGlobalData()->videoSourceTag, "settle");
    EXPECT_EQ(hostInts("showAwardAd"), (std::vector<std::vector<int>>{{7}}));
    // The level pays the video and reports it.
    int paid = kVideoGold;
    // The tap has so far only asked the host for a video; these events play the level's part once
    // it was watched. The amount travels as a pointer to a local variable, which is fine because
    // the handlers have finished when the dispatch returns, as the checks right below show.
    director()->getEventDispatcher()->dispatchCustomEvent("Event_FinishSettleAd");
    director()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &paid);
    EXPECT_FALSE(video->isTouchEnabled());
    // Stopping the shake in mid-swing could leave the button tilted, so both the running actions
    // and the rotation are checked.
    EXPECT_EQ(video->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(video->getRotation(), 0.0f);
    EXPECT_EQ(video->getNormalPicture(), "AllRes/Picture/Common/S54.png");
    EXPECT_EQ(widget<ImageView>("Video_Image")->getPictureName(), "AllRes/Picture/Common/S17.png");
    EXPECT_EQ(plays("voice/Coins_Buy"), 1);
    EXPECT_TRUE(tip->isVisible());
    step(30);
    EXPECT_GT(tip->getOpacity(), 200);  // the "tip" animation runs on the view's own layout
    // Longer than the rest between swings, so a shake that was only pausing would have started
    // again.
    stepSeconds(3.0f);
    EXPECT_EQ(video->getRotation(), 0.0f);  // no shake comes back
    tapWidget("Video_Button");
    EXPECT_EQ(hostInts("showAwardAd").size(), 1u);  // one reward per settlement

    // The tip, hidden at its animation's end, replays for each report with the text set at build.
    EXPECT_FALSE(tip->isVisible());
    pressKey(KeyCode::KEY_F4);  // the level's developer key reports 100
    EXPECT_TRUE(tip->isVisible());
    // In frames from the first report: the second comes at 40, and by 80 the first replay is over,
    // yet the tip must still show. The last check is at 105, 65 frames after the second report,
    // when that replay has ended too.
    step(40);
    int other = 7;
    director()->getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &other);
    step(40);  // the first replay's end does not hide the second
    EXPECT_TRUE(tip->isVisible());
    step(25);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(shown("TipNum_Label"), "+300");
    // One sound per report: the paid video, the developer key and the last event.
    EXPECT_EQ(plays("voice/Coins_Buy"), 3);
    EXPECT_EQ(UiManager::getUiCount(), 1);
}

// Whether a video is ready is settled when the view is built, so the button keeps to its prompt
// for the rest of this settlement.
TEST_F(SettlementViewTest, AVideoNotReadyAtBuildOnlyShowsItsPromptEvenOnceOneIs) {
    hostAnswers("isIncludeAd", "()Z", true);
    SettlementView* settlement = open(values(2));
    ASSERT_NE(settlement, nullptr);
    // Given after open(), so the host would now offer a video, but the view has already decided.
    hostAnswers("hasAwardAd", "(I)Z", true);
    ASSERT_TRUE(untilRevealBegins());
    stepSeconds(5.0f);
    ASSERT_TRUE(widget<Button>("Video_Button")->isTouchEnabled());
    const std::string prompt = UiManager::getStrByKey("text1056");
    // An empty prompt would match labels that hold no text and make the count below meaningless.
    ASSERT_FALSE(prompt.empty());
    // Counts labels directly under the running scene, where the prompt is put, rather than inside
    // the view.
    auto prompts = [this, &prompt] {
        int n = 0;
        for (Node* child : scene()->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getString() == prompt) ++n;
        }
        return n;
    };
    EXPECT_EQ(prompts(), 0);
    tapWidget("Video_Button");
    EXPECT_EQ(prompts(), 1);
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    EXPECT_EQ(GlobalData::shareGlobalData()->videoSourceTag, "");
    EXPECT_EQ(plays("Tap_Button"), 1);
}

TEST_F(SettlementViewTest, NextClosesIntoTheUpgradeStateHomeAndReplayLeaveAndBackDoesNothing) {
    struct ButtonCase {
        const char* button;
        int nextScene;  // -1: the view closes, the level stays
        const char* entryPage;
    };
    const ButtonCase cases[] = {
        {"Next_Button", -1, "lvpage"},
        {"Home_Button", 0, "lvpage"},
        {"Replay_Button", 1, "replaypage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        hostAnswers("hasNative", "()Z", false);
        SettlementView* settlement = open(values(3));
        ASSERT_NE(settlement, nullptr);
        ASSERT_TRUE(untilRevealBegins());
        // With three stars the row is touchable at 5.5 s, so the taps below come just after it.
        stepSeconds(5.6f);
        // The level ignores the back key in its settlement state, and the view is not one it closes.
        pressKey(KeyCode::KEY_BACK);
        step(15);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        EXPECT_EQ(level()->m_ngamestate, kGameStateFinish);

        // Taken before the tap and compared afterwards, since earlier cases in this loop may have
        // raised the same event.
        const int closes = eventCount("Event_ChangeFinishMenuState");
        // Music is started so that leaving has something to stop, and its id identifies that stop
        // in the recorded calls.
        AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
        const int music = AudioManager::shareManager()->getMusicId();
        ASSERT_NE(music, -1);
        AudioEngine::clearCalls();
        tapWidget(c.button);
        ASSERT_FALSE(AudioEngine::calls().empty());
        EXPECT_NE(AudioEngine::calls().back().file.find("Tap_Button"), std::string::npos);
        GlobalData* store = GlobalData::shareGlobalData();
        if (c.nextScene < 0) {
            // Closing takes some frames; the event it raises moves the level on to
            // kGameStateFinishMenu.
            step(15);
            EXPECT_EQ(eventCount("Event_ChangeFinishMenuState"), closes + 1);
            EXPECT_EQ(UiManager::isexistUI(SettlementView::kLayout), false);
            ASSERT_NE(level(), nullptr);
            EXPECT_EQ(level()->m_ngamestate, kGameStateFinishMenu);
        } else {
            // Every sound stops first.
            EXPECT_TRUE(AudioEngine::calls().front().operation == "stop" &&
                        AudioEngine::calls().front().id == music);
            EXPECT_EQ(store->nextSceneId, c.nextScene);
            EXPECT_EQ(store->levelEntryPage, c.entryPage);
            EXPECT_EQ(store->curChapterId, 2);
            // The loading scene runs from the next step on, while the stored target and entry page
            // are set by the tap itself.
            step();
            EXPECT_NE(dynamic_cast<LoadingScene*>(scene()->getChildByName("rootlayer")), nullptr);
            EXPECT_EQ(eventCount("Event_ChangeFinishMenuState"), closes);  // left, never closed
        }
        UiManager::clearUI();
    }
}

// The ad layout's differences from the plain one: separate labels for the chapter word and number,
// other bar pictures, a hidden banner, and a native ad requested when the reveal begins.
TEST_F(SettlementViewTest, TheAdLayoutPutsTheChapterNumberApartAndAsksForTheNativeAdOverItsArea) {
    hostAnswers("hasNative", "()Z", true);
    SettlementView* settlement = open(values(2, 7, 0, 0, 1));
    ASSERT_NE(settlement, nullptr);
    EXPECT_TRUE(settlement->isAdLayout());
    EXPECT_NE(node(SettlementView::kAdLayout), nullptr);
    EXPECT_EQ(hostCallCount("hideBanner"), 1u);
    EXPECT_GE(hostCallCount("hideNative"), 1u);
    EXPECT_EQ(widget<TextBMFont>("Chapter_Label")->getString(), UiManager::getStrByKey("text4"));
    EXPECT_EQ(shown("ChaperNum_Label"), "2");
    EXPECT_EQ(widget<ImageView>("ColourBar_Image")->getPictureName(), "AllRes/Picture/Common/S216.png");
    EXPECT_FALSE(node("Ad_Panel")->isVisible());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(widget<TextBMFont>("Prize_Label" + std::to_string(i))->getFntFile(), "Font_Common.fnt");
    // Nothing is requested while the view is still opening; the single request comes with the
    // reveal.
    EXPECT_EQ(hostCallCount("showNative"), 0u);
    ASSERT_TRUE(untilRevealBegins());
    const auto shownAds = hostInts("showNative");
    ASSERT_EQ(shownAds.size(), 1u);
    EXPECT_EQ(shownAds[0].back(), 3);
    // The first view has to go before the second open(), or the names looked up next could belong
    // to either.
    UiManager::clearUI();

    // Lost, on the ad layout.
    settlement = open(values(0, 7, 0, 0, 1));
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(widget<ImageView>("ColourBar_Image")->getPictureName(), "AllRes/Picture/Common/S215.png");
}

TEST_F(SettlementViewTest, ThePlainLayoutNamesTheChapterAndItsPrizes) {
    SettlementView* settlement = open(values(2, 7, 4, 1));
    ASSERT_NE(settlement, nullptr);
    // The view must hand back its arguments unchanged, in the order that values() gives them.
    EXPECT_EQ(settlement->getValues(), values(2, 7, 4, 1));
    EXPECT_FALSE(settlement->isAdLayout());
    EXPECT_EQ(hostCallCount("hideBanner"), 0u);
    EXPECT_EQ(widget<TextBMFont>("Chapter_Label")->getString(), UiManager::getStrByKey("text4") + "2");
    EXPECT_EQ(widget<ImageView>("PrizeIcon_Image3")->getPictureName(), "AllRes/Picture/Common/S43.png");
    // Checked by name, and the name is added to the failure message because the loop runs one
    // check for all of them.
    for (const char* label :
         {"Prize_Label1", "Prize_Label2", "Prize_Label3", "TotalGetGold_Label", "UserGold_Label"})
        EXPECT_EQ(widget<TextBMFont>(label)->getFntFile(), "Font_Common.fnt") << label;
    EXPECT_FALSE(node("TipBg_Image")->isVisible());
    // This settlement has both pig gems and a collect item, yet the banners stay hidden at first,
    // because they wait for the buttons.
    EXPECT_FALSE(node("PigBg_Image")->isVisible());
    EXPECT_FALSE(node("CollectBg_Image")->isVisible());
}

TEST_F(SettlementViewTest, AWidgetMissingFromTheLayoutIsLoggedAndTheRestStillPlays) {
    // A plain layout without star 3, the next button and the tips counter.
    LayoutBuilder layout(SettlementView::kLayout);
    // Registered under the plain layout's name, so open() builds this reduced version instead of
    // the full one.
    layout.size(600.0f, 400.0f);
    LayoutNodeBuilder bar = layout.image("ColourBar_Image").at(300.0f, 330.0f).size(400.0f, 80.0f);
    bar.image("Star_Image1").at(100.0f, 40.0f).size(60.0f, 60.0f);
    bar.image("Star_Image2").at(200.0f, 40.0f).size(60.0f, 60.0f);
    layout.button("Home_Button").at(230.0f, 40.0f).size(120.0f, 60.0f);
    layout.button("Replay_Button").at(370.0f, 40.0f).size(120.0f, 60.0f);
    // Leaves out 2, the tips counter, while the labels around it keep their usual numbers.
    for (int i : {1, 3, 4, 5})
        layout.atlas("PrizeNum_Label" + std::to_string(i), "9", "Number/figure1.png", 20, 28)
            .at(250.0f, 40.0f * i);
    layout.registerLayout();

    // The capture spans the opening and the whole reveal, so it also takes in widgets that are
    // first missed during the animation.
    Log::startCapture();
    SettlementView* settlement = open(values(3));
    ASSERT_NE(settlement, nullptr);
    ASSERT_TRUE(untilRevealBegins());
    stepSeconds(6.0f);
    const std::vector<std::string> lines = Log::stopCapture();
    for (const char* missing : {"Star_Image3", "Next_Button", "PrizeNum_Label2", "Bottom_Particle"}) {
        SCOPED_TRACE(missing);
        // One line must name both the layout and the widget; how many such lines there are is left
        // open.
        const bool logged = std::any_of(lines.begin(), lines.end(), [missing](const std::string& line) {
            return line.find(SettlementView::kLayout) != std::string::npos &&
                   line.find(missing) != std::string::npos;
        });
        EXPECT_TRUE(logged);
    }
    // Stars 1 and 2 came in; star 2's jitter, the last there is, let the two buttons in.
    EXPECT_EQ(plays("voice/Star_2"), 1);
    EXPECT_TRUE(widget<Button>("Replay_Button")->isTouchEnabled());
    EXPECT_EQ(shown("PrizeNum_Label3"), "450");
}

TEST_F(SettlementViewTest, TheAdAreaIsFilledFromTheHostsTextsAndALatePictureFindsNoView) {
    auto net = testing_support::FakeDownloadTransport::install();
    net->answer("http://ads/icon.png", pngBytes(64, 48));
    hostAnswers("hasNative", "()Z", true);
    SettlementView* settlement = open(values(1, 7, 0, 0, 1));
    ASSERT_NE(settlement, nullptr);
    // Builds one report from the host. The event key says whose ad it is, key2 to key6 carry icon,
    // logo, title, description and label, and "loading" in place of a value means there is nothing
    // to show for it yet.
    auto texts = [](const char* eventKey, const char* icon, const char* logo, const char* label) {
        return VariantMap{{"eventkey", eventKey}, {"key1", ""},         {"key2", icon}, {"key3", logo},
                          {"key4", "Title"},      {"key5", "Describe"}, {"key6", label}};
    };
    auto* title = widget<engine::Text>("Title_Text");
    settlement->updatenativead(texts("pause", "http://ads/icon.png", "loading", "x"));
    EXPECT_EQ(title->getString(), "");  // only the settlement's own ad ("end") is taken
    EXPECT_TRUE(net->requestedUrls().empty());

    settlement->updatenativead(texts("end", "http://ads/icon.png", "loading", "loading"));
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(widget<engine::Text>("Describe_Text")->getString(), "Describe");
    EXPECT_FALSE(widget<TextBMFont>("Ad_FontLabel")->isVisible());
    EXPECT_FALSE(widget<ImageView>("Adlogo_Image")->isVisible());
    EXPECT_EQ(net->requestedUrls(), (std::vector<std::string>{"http://ads/icon.png"}));
    EXPECT_TRUE(UrlManager::shareUrlManager()->isWaiting("endicon"));
    // The picture reaches the widget with the step after the release, so both are needed before
    // the check.
    net->releaseAll();
    step();
    EXPECT_TRUE(widget<ImageView>("Ad_Image")->hasPicture());

    // Closed before the picture arrives: nothing touches the view.
    settlement->updatenativead(texts("end", "http://ads/icon.png", "loading", "shown"));
    // The label was hidden by "loading" before; a real text brings it back, so hiding is not
    // final.
    EXPECT_TRUE(widget<TextBMFont>("Ad_FontLabel")->isVisible());
    UiManager::CloseUI(0.0f);
    step(30);
    EXPECT_FALSE(UiManager::isexistUI(SettlementView::kLayout));
    // The answer now arrives for a view that is gone. The entry it was waiting under must be
    // cleared all the same.
    net->releaseAll();
    step();
    EXPECT_FALSE(UrlManager::shareUrlManager()->isWaiting("endicon"));

    VariantMap lacking = texts("end", "loading", "loading", "loading");
    lacking.erase("key6");
    // The earlier view was closed above, so a new one is opened to take the report with a key left
    // out. Unlike "loading", an absent key throws.
    ASSERT_NE(open(values(1, 7, 0, 0, 1)), nullptr);
    EXPECT_THROW(view()->updatenativead(lacking), std::out_of_range);
}

TEST_F(SettlementViewTest, TheNextChapterIsChosenOnlyBeforeTheLast) {
    // No level or view is opened here: the function under test is static, and its results are read
    // from GlobalData.
    startGame();
    struct ChapterCase {
        // The index counts from 0 and the chapter from 1, so chapter 2 goes with index 1. From
        // chapter 1 the choice moves to chapter 2; from chapter 3, the last, the chapter stays and
        // the next scene is 0 instead of 1.
        int chapter;
        int nextScene, nextChapter, nextIndex;
    };
    // Shop 1 has chapters 1 to 3 in the test tables.
    const ChapterCase cases[] = {{1, 1, 2, 1}, {2, 1, 3, 2}, {3, 0, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Starts with "replaypage" as the entry page, so a change to "lvpage" can be seen, and so
        // can the last chapter leaving it alone.
        selectLevel(1, c.chapter, "replaypage");
        GlobalData* store = GlobalData::shareGlobalData();
        // -1 is not one of the expected scenes, so the value checked below must have been written
        // by the call.
        store->nextSceneId = -1;
        SettlementView::generateNextChapterData();
        EXPECT_EQ(store->nextSceneId, c.nextScene);
        EXPECT_EQ(store->curChapterId, c.nextChapter);
        EXPECT_EQ(store->curChapterIndex, c.nextIndex);
        EXPECT_EQ(store->levelEntryPage, c.nextScene == 1 ? "lvpage" : "replaypage");
    }
}

}  // namespace
