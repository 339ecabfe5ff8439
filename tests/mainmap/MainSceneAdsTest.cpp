#include <string>
#include <vector>

#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "host/HostCallbacks.h"
#include "mainmap/MainScene.h"
#include "mainmap/MapOffersTest.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

const char* const kS195 = "AllRes/Picture/MainScene/S195.png";
const char* const kS196 = "AllRes/Picture/MainScene/S196.png";
const char* const kS233 = "AllRes/Picture/MainScene/S233.png";

// The sample tables: "mainmenuvideo" pays 200 gold a video and 50 an interstitial, "evaluate" 20 diamonds.
class MainSceneAdsTest : public mainmap_test::MapOffersTest {
protected:
    void SetUp() override {
        MapOffersTest::SetUp();
        hostAnswers("isIncludeAd", true);
    }

    int gold() const { return player().at("glod").asInt(); }
    int diamonds() const { return player().at("diamond").asInt(); }
    static int sounds(const std::string& name) { return soundsPlayed(name); }
    // The reward tips on the map now: their amounts and icons.
    std::vector<std::string> tips() const {
        std::vector<std::string> shown;
        for (Node* child : findNode("rootlayer")->getChildren()) {
            if (child->getName() != "AddRewardTip") continue;
            shown.push_back(find<TextAtlas>("Num_Label", child)->getString() + " " +
                            find<ImageView>("Icon_Image", child)->getPictureName());
        }
        return shown;
    }
    // The host's reports, as its exported functions hand them to the engine thread.
    void hostReports(void (*callback)()) {
        callback();
        step();
    }
};

TEST_F(MainSceneAdsTest, AWatchedVideoPaysOnceForTheRequestThatAskedForIt) {
    hostAnswers("hasAwardAd", true);
    ASSERT_NE(enterMap(), nullptr);
    const int before = gold();
    tapWidget("Video_Button");
    EXPECT_EQ(store()->videoSourceTag, "mainvideo");
    EXPECT_EQ(hostInts("hasAwardAd").front(), std::vector<int>{0});
    EXPECT_EQ(hostInts("showAwardAd"), (std::vector<std::vector<int>>{{1}}));

    const int coins = sounds("voice/Coins_Buy");
    hostReports(CpwatchVideoCallBack);
    hostReports(CpwatchVideoCallBack);  // a second report of the same video
    EXPECT_EQ(gold(), before + 200);
    EXPECT_EQ(store()->videoSourceTag, "");
    EXPECT_EQ(sounds("voice/Coins_Buy"), coins + 1);
    EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{200, 2}}));
    EXPECT_EQ(tips(), std::vector<std::string>{"+200 AllRes/Picture/Common/S121.png"});
    EXPECT_TRUE(findNode("Video_Button")->isVisible());
    EXPECT_EQ(findNode("Video_Button")->getNumberOfRunningActions(), 1);  // the pulse goes on, once

    // An interstitial clicked instead of the video pays its own amount, again once.
    tapWidget("Video_Button");
    hostReports(CpClickedInterstitialCallback);
    hostReports(CpClickedInterstitialCallback);
    EXPECT_EQ(gold(), before + 250);
    EXPECT_EQ(hostInts("bonus").back(), (std::vector<int>{50, 2}));
    drain();
    EXPECT_EQ(saveValue("select glod from userdata"), std::to_string(before + 250));
}

TEST_F(MainSceneAdsTest, WithoutAdvertisementsTheRewardStillPaysAndTheColumnClosesOverTheVideoButton) {
    hostAnswers("hasAwardAd", true);
    ASSERT_NE(enterMap(), nullptr);
    Node* video = findNode("Video_Button");
    const Vec2 videoSlot = video->getPosition();
    tapWidget("Video_Button");
    hostAnswers("isIncludeAd", false);
    const int before = gold();
    hostReports(CpwatchVideoCallBack);
    EXPECT_EQ(gold(), before + 200);
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(video->getNumberOfRunningActions(), 0);
    // The daily tasks' button, next in the column, moves up into the video's slot.
    EXPECT_EQ(findNode("DailyTask_Button")->getPosition(), videoSlot);
}

TEST_F(MainSceneAdsTest, WithoutAVideoReadyTheTapOnlyShowsTheMessage) {
    ASSERT_NE(enterMap(), nullptr);
    tapWidget("Video_Button");
    EXPECT_EQ(wavePrompts("text1056"), 1);
    EXPECT_TRUE(hostInts("showAwardAd").empty());
    EXPECT_EQ(store()->videoSourceTag, "");
    EXPECT_EQ(sounds("voice/Tap_Button"), 1);
}

TEST_F(MainSceneAdsTest, TheRatingRewardPaysOnlyTheFirstTimeAndTheButtonStaysGone) {
    hostSwitch(0, true);
    startGame();
    setColumn("userdata", "playtime", Variant(12));  // enough minutes for the rating button
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_TRUE(findNode("Evaluate_Button")->isVisible());
    tapWidget("Evaluate_Button");
    ASSERT_EQ(openPaths(), std::vector<std::string>{"Evaluate/Evaluate.csb"});

    const int before = diamonds();
    hostReports(CpevaluateCallback);
    step(30);
    EXPECT_EQ(diamonds(), before + 20);
    EXPECT_EQ(player().at("evaluate").asInt(), 1);
    EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{20, 3}}));
    EXPECT_EQ(sounds("voice/Diamends_Buy"), 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"+20 AllRes/Picture/Common/S123.png"});
    EXPECT_TRUE(openViews().empty());  // the rating prompt closed
    EXPECT_FALSE(findNode("Evaluate_Button")->isVisible());

    // The host reports the rating again while another view is open: nothing is paid or closed.
    tapWidget("Set_Button");
    hostReports(CpevaluateCallback);
    step(30);
    EXPECT_EQ(diamonds(), before + 20);
    EXPECT_EQ(hostInts("bonus").size(), 1u);
    EXPECT_EQ(sounds("voice/Diamends_Buy"), 1);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"SetView/SetView.csb"});

    drain();
    EXPECT_EQ(saveValue("select evaluate from userdata"), "1");
    EXPECT_EQ(saveValue("select diamond from userdata"), std::to_string(before + 20));
    restartGame();
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_FALSE(findNode("Evaluate_Button")->isVisible());
}

TEST_F(MainSceneAdsTest, TheNativeAdIsDrawnOverTheAirshipsFrameAndWithoutOneTheAirshipShowsItsOwnPicture) {
    hostAnswers("hasBanner", true);
    ASSERT_NE(enterMap(), nullptr);
    const size_t arrivalBanners = hostInts("showBanner").size();  // the arrival refreshed the ads once
    Node* frame = findNode("Ad_Panel");
    std::vector<ImageView*> pictures;
    for (const char* name : {"Ad_Image1", "Ad_Image2", "Ad_Image3"})
        pictures.push_back(find<ImageView>(name));

    // No native ad: the frame goes and the first picture stands alone.
    hostReports(CpCloseexit);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(pictures[0]->isVisible());
    EXPECT_EQ(pictures[0]->getPictureName(), kS233);
    EXPECT_FALSE(pictures[1]->isVisible());
    EXPECT_FALSE(pictures[2]->isVisible());
    EXPECT_TRUE(hostInts("showNative").empty());
    EXPECT_EQ(hostInts("showBanner").size(), arrivalBanners + 1);
    EXPECT_EQ(hostInts("showBanner").back(), std::vector<int>{1});

    // One arrives: drawn where the frame lies, the three pictures switch; the frame stays hidden.
    hostAnswers("hasNative", true);
    hostReports(CpCloseexit);
    const Vec2 at = CommonMethod::getWorldPoint(frame);
    std::vector<std::vector<float>> drawn;
    for (const RecordingHost::Call& call : m_host->calls()) {
        if (call.method.name != "showNative") continue;
        drawn.emplace_back();
        for (const HostValue& arg : call.args)
            drawn.back().push_back(arg.kind == HostValue::Kind::Int ? arg.i : arg.f);
    }
    // The fixture's frame is the design size, so the host's pixels are design points, y from the top.
    const Size size = frame->getContentSize();
    EXPECT_EQ(
        drawn,
        (std::vector<std::vector<float>>{{at.x, at.y + size.height - 768.0f, size.width, size.height, 1}}));
    EXPECT_FALSE(frame->isVisible());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_TRUE(pictures[i]->isVisible());
        EXPECT_EQ(pictures[i]->getPictureName(), i == 0 ? kS196 : kS195);
    }
    EXPECT_EQ(hostInts("showBanner").size(), arrivalBanners + 2);
}

}  // namespace
