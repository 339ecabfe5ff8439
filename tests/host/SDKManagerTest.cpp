// The facade: advertisement readiness and pacing, the native placeholder in screen pixels, the server
// values with their defaults, and no purchase while offline.
#include "HostTest.h"
#include "engine/platform/host/HostValue.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Label.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "host/CallJavaHelper.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

namespace host_test {
namespace {

using namespace engine;

// The recording host has only the methods a test gives it. ready() registers a question with its
// answer and exists() a method without a result, and a later ready() for the same method replaces
// the answer in the middle of a test.
class SDKManagerTest : public HostTest {
protected:
    void ready(const char* method, const char* signature, bool isReady) {
        m_host->answer(CallJavaHelper::kGameUseClass, method, signature, HostValue(isReady));
    }
    void exists(const char* classPath, const char* method, const char* signature) {
        m_host->answer(classPath, method, signature);
    }
    // Needed wherever a test expects that nothing was shown: countOf() leaves out requests for
    // methods the host does not have, so without this a count of 0 would prove nothing.
    void showsExist() {
        for (const char* method : {"showInterstitial", "showFullVideo", "showBanner", "showAwardAd"})
            exists(CallJavaHelper::kGameUseClass, method, "(I)V");
    }
    // Reads the first argument as an int, so it also serves calls such as pay, but not one whose
    // first argument is a text.
    std::vector<int> placementsOf(const std::string& method) const {
        std::vector<int> placements;
        for (const auto& call : m_host->callsTo(method)) placements.push_back(call.args.at(0).i);
        return placements;
    }
    // Labels added to the running scene (the floating prompts).
    std::vector<Label*> sceneLabels() const {
        std::vector<Label*> labels;
        // Only direct children of the scene are looked at; a label nested inside another node
        // would not be counted.
        for (Node* child : scene()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
        return labels;
    }
};

// Wins 2 and 4 of the five ask the host and show the video with placement 0. This holds only if
// the win counter starts afresh for each test.
TEST_F(SDKManagerTest, EverySecondWonLevelOffersTheFullScreenVideo) {
    showsExist();
    ready("hasFullVideo", "()Z", true);
    std::vector<bool> answers;
    for (int win = 1; win <= 5; ++win) answers.push_back(SDKManager::iswinshow());
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(placementsOf("showFullVideo"), (std::vector<int>{0, 0}));
    EXPECT_EQ(m_host->countOf("hasFullVideo"), 2u) << "odd wins do not even ask";
}

// The answer tells whether it was the advertisement's turn, not whether one ran: the second win
// gives true although the host had no video and got no request to show one.
TEST_F(SDKManagerTest, AnEvenWinWithoutAReadyVideoStillCountsAsShown) {
    showsExist();
    ready("hasFullVideo", "()Z", false);
    EXPECT_FALSE(SDKManager::iswinshow());
    EXPECT_TRUE(SDKManager::iswinshow());
    EXPECT_EQ(m_host->countOf("showFullVideo"), 0u);
}

// A lost level uses the full screen video with placement 1 and a pause the interstitial with
// placement 8. Both return true with or without a ready advertisement; readiness only decides
// whether the show request goes out, so the counts stay at 2 in the second half.
TEST_F(SDKManagerTest, LostLevelsAndPauseDialogsOfferTheirAdvertisementEveryTimeWithoutCounting) {
    showsExist();
    ready("hasFullVideo", "()Z", true);
    ready("hasInterstitial", "()Z", true);
    EXPECT_TRUE(SDKManager::isfailshow());
    EXPECT_TRUE(SDKManager::isfailshow());
    EXPECT_TRUE(SDKManager::ispauseshow());
    EXPECT_TRUE(SDKManager::ispauseshow());
    EXPECT_EQ(placementsOf("showFullVideo"), (std::vector<int>{1, 1}));
    EXPECT_EQ(placementsOf("showInterstitial"), (std::vector<int>{8, 8}));
    EXPECT_FALSE(SDKManager::iswinshow()) << "the win counter was not touched";

    ready("hasFullVideo", "()Z", false);
    ready("hasInterstitial", "()Z", false);
    EXPECT_TRUE(SDKManager::isfailshow());
    EXPECT_TRUE(SDKManager::ispauseshow());
    EXPECT_EQ(m_host->countOf("showFullVideo"), 2u);
    EXPECT_EQ(m_host->countOf("showInterstitial"), 2u);
}

// A rewarded video is asked about with its placement, yet the show request follows even when the
// answer is false. Interstitials and banners are held back by the same answer.
TEST_F(SDKManagerTest, InterstitialsAndBannersShowOnlyWhenReadyRewardedVideosAlways) {
    showsExist();
    ready("hasInterstitial", "()Z", false);
    ready("hasBanner", "()Z", false);
    ready("hasAwardAd", "(I)Z", false);
    SDKManager::showInterstitial(3);
    SDKManager::showBanner(1);
    SDKManager::showAwardAd(0);
    EXPECT_EQ(placementsOf("showInterstitial"), std::vector<int>{});
    EXPECT_EQ(placementsOf("showBanner"), std::vector<int>{});
    EXPECT_EQ(placementsOf("hasAwardAd"), std::vector<int>{0});
    EXPECT_EQ(placementsOf("showAwardAd"), std::vector<int>{0});

    ready("hasInterstitial", "()Z", true);
    ready("hasBanner", "()Z", true);
    // Uses 6 where the refused request used 3, so the list also shows that a refused request is
    // forgotten and not made up for once an advertisement is ready.
    SDKManager::showInterstitial(6);
    SDKManager::showBanner(1);
    EXPECT_EQ(placementsOf("showInterstitial"), std::vector<int>{6});
    EXPECT_EQ(placementsOf("showBanner"), std::vector<int>{1});
}

// An answer of -1 counts as no answer and gives the defaults 10, 12 and 10 for kinds 0, 1 and 2,
// the same as a host without the method. Any kind outside these three gives -1 and never reaches
// the host.
TEST_F(SDKManagerTest, ServerValuesAreAskedOncePerKindAndDefaultWithoutAnAnswer) {
    struct Case {
        const char* host;  // what the host does
        int answer;
        int expected[3];
    };
    const Case cases[] = {
        {"answers -1", -1, {10, 12, 10}},
        {"answers 25", 25, {25, 25, 25}},
        {"has no such method", 0, {10, 12, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // The values are kept after the first question, so without this reset the second case
        // would still see the defaults of the first.
        SDKManager::reset();
        m_host->clearCalls();
        m_host->remove(CallJavaHelper::kGameUseClass, "getServerConfig", "(I)I");
        // The description also steers the case: with this one text the method stays removed, so
        // the wording here and in the table must match.
        if (std::string(c.host) != "has no such method")
            m_host->answer(CallJavaHelper::kGameUseClass, "getServerConfig", "(I)I", HostValue(c.answer));
        // Nine reads lead to three calls. That holds for the missing method too, so a failed
        // question is remembered and not repeated.
        for (int round = 0; round < 3; ++round)
            for (int kind = 0; kind < 3; ++kind)
                EXPECT_EQ(SDKManager::getServerConfig(kind), c.expected[kind]);
        EXPECT_EQ(m_host->calls().size(), 3u) << "once per kind";
        EXPECT_EQ(SDKManager::getServerConfig(5), -1);
        EXPECT_EQ(SDKManager::getServerConfig(-1), -1);
        EXPECT_EQ(m_host->calls().size(), 3u) << "other kinds are not asked";
    }
}

// Both methods exist on the host, so the zero counts come from the network check alone. Each
// refused request adds its own prompt, which makes two.
TEST_F(SDKManagerTest, APurchaseOrARedeemCodeWhileOfflineIsRefusedWithTheNetworkPrompt) {
    loadGame();
    GlobalData::shareGlobalData()->setcurLanguage("English");
    exists(CallJavaHelper::kPayManagerClass, "pay", "(I)V");
    exists(CallJavaHelper::kPayManagerClass, "UseRedeemCode", "(Ljava/lang/String;)V");
    ready("isNetworkAvalible", "()Z", false);

    SDKManager::PayItem(3);
    SDKManager::UseRedeemCode("FRIES");
    EXPECT_EQ(m_host->countOf("pay"), 0u);
    EXPECT_EQ(m_host->countOf("UseRedeemCode"), 0u);
    const std::vector<Label*> prompts = sceneLabels();
    ASSERT_EQ(prompts.size(), 2u);
    for (Label* prompt : prompts) {
        EXPECT_EQ(prompt->getString(), "No network connection, please check your settings");
        EXPECT_EQ(prompt->getFontName(), "Font_Common.fnt");
    }

    // The network is asked about again on each request, so the new answer works at once. No frame
    // runs in between and the two old prompts are still in the scene; a count of 2 therefore means
    // that no third one was added.
    ready("isNetworkAvalible", "()Z", true);
    SDKManager::PayItem(3);
    SDKManager::UseRedeemCode("FRIES");
    EXPECT_EQ(placementsOf("pay"), std::vector<int>{3});
    ASSERT_EQ(m_host->countOf("UseRedeemCode"), 1u);
    EXPECT_EQ(m_host->callsTo("UseRedeemCode")[0].args.at(0).text, "FRIES");
    EXPECT_EQ(sceneLabels().size(), 2u);
}

TEST_F(SDKManagerTest, TheNativePlaceholderIsConvertedToScreenPixels) {
    exists(CallJavaHelper::kGameUseClass, "showNative", "(FFFFI)V");
    ready("hasNative", "()Z", true);
    struct Case {
        float frameWidth, frameHeight;
        HostArgs expected;
    };
    // With g = 2 the design is 768 points high. The 300 x 150 box at (100, 200) becomes 600 x 300
    // pixels, and its top edge lies 768 - 200 - 150 = 418 points below the top, sent as -836. On
    // the 4:3 frame (1664 - 1024) / 2 = 320 points are cut off on the left, so x is (100 - 320) *
    // 2 = -440; on the wide frame nothing is cut off and x is 200.
    const Case cases[] = {
        // 4:3: only 1024 of the 1664 design points are visible, g = 2.
        {2048,
         1536,
         {HostValue(-440.0f), HostValue(-836.0f), HostValue(600.0f), HostValue(300.0f), HostValue(3)}},
        // The whole design width is visible.
        {3328,
         1536,
         {HostValue(200.0f), HostValue(-836.0f), HostValue(600.0f), HostValue(300.0f), HostValue(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        m_host->clearCalls();
        glView()->setFrameSize(c.frameWidth, c.frameHeight);
        // Set again after each frame size, so that the scale and the visible part belong to the
        // new frame.
        glView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
        SDKManager::showNative(100.0f, 200.0f, 300.0f, 150.0f, 3);
        ASSERT_EQ(m_host->countOf("showNative"), 1u);
        EXPECT_EQ(m_host->callsTo("showNative")[0].args, c.expected);
    }

    m_host->clearCalls();
    ready("hasNative", "()Z", false);
    SDKManager::showNative(100.0f, 200.0f, 300.0f, 150.0f, 3);
    EXPECT_EQ(m_host->countOf("showNative"), 0u);
}

// Writes the spending in cents straight into the player data. The test settles only that a new
// player has not spent enough and that 600 cents is enough, not where the limit lies.
TEST_F(SDKManagerTest, APlayerWhoHasPaidIsCostedEnough) {
    GlobalData* store = loadGame();
    EXPECT_FALSE(SDKManager::iscostedEnough());
    store->getPlayerData()["costdollar"] = 600;
    EXPECT_TRUE(SDKManager::iscostedEnough());
}

}  // namespace
}  // namespace host_test
