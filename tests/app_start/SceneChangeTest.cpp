#include <string>

#include "StartTest.h"
#include "app/LoadingScene.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextBMFont.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace app_start {
namespace {

using namespace engine;

constexpr const char* kGameUse = "sdk/zemrik/GameUse";

// A scene change: the loading reads the data file of the restaurant about to be played, and of nothing else.
TEST_F(StartTest, ASceneChangeReadsTheRestaurantsDataFileOnlyForARestaurant) {
    useOwnAssets();
    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    LoadingScene::LoadData1(0);  // the configuration tables, as the first start reads them
    // Broken files, so that every read leaves its file's name in the log.
    for (int shop = 1; shop <= 14; ++shop)
        writeAsset("Data/" + std::to_string(shop) + "/" + std::to_string(shop) + ".json", "{");

    struct ReadCase {
        int nextSceneId, shopId;
        bool reads;
    };
    const ReadCase kCases[] = {
        {0, 1, false}, {1, 2, true},   {2, 13, true}, {3, -1, false},
        {4, 14, true}, {1, -1, false}, {5, 3, false}, {-1, 4, false},
    };
    GlobalData* data = GlobalData::shareGlobalData();
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nextSceneId) + " " + std::to_string(c.shopId));
        data->nextSceneId = c.nextSceneId;
        data->curShopId = c.shopId;
        replaceWithLoading(kLoadingSceneChange);
        Log::startCapture();
        step(2);  // the loading enters, then starts its workers
        const bool read = Log::capturedContains("Data/" + std::to_string(c.shopId) + "/");
        Log::stopCapture();
        EXPECT_EQ(read, c.reads);
        ASSERT_NE(loading(), nullptr);
        EXPECT_EQ(loading()->getProgressTarget(), 100.0f);
    }
}

// The bar moves at its type's speed and never faster than the work: even instant work takes 5 s
// (100 % at 20 % per second), or about 6.7 s with a native advertisement (15 % per second). Then the
// factory's scene replaces the loading, and the host's native advertisement goes with it.
TEST_F(StartTest, ASceneChangeTakesItsTypesTimeAndEndsInTheFactorysScene) {
    firstStartInline();
    m_host->answer(kGameUse, "hasNative", "()Z", HostValue(true));
    m_host->answer(kGameUse, "showNative", "(FFFFI)V");
    m_host->answer(kGameUse, "hideNative", "()V");

    struct SpeedCase {
        int type;
        int nextSceneId, shopId, chapterId;
        int frames;  // from the frame the workers start to the one that replaces the loading
        const char* next;
        size_t natives;  // native advertisements shown over the loading
        // The loading's hiding of the native advertisement, the main map's, a level's and the corn game's as
        // they leave, and that of the sign-in the map opens for a new player.
        size_t hides;
    };
    const SpeedCase kCases[] = {
        {kLoadingSceneChange, 1, 10, 1, 301, "ChineseFoodScene", 0, 2},
        {kLoadingSceneChangeWithAd, 3, -1, -1, 401, "CronScene", 1, 2},  // after the level
        {kLoadingSceneChange, 0, -1, -1, 301, "MainScene", 0, 3},        // after the corn game
    };
    GlobalData* data = GlobalData::shareGlobalData();
    for (const SpeedCase& c : kCases) {
        SCOPED_TRACE(c.next);
        m_host->clearCalls();
        data->nextSceneId = c.nextSceneId;
        data->curShopId = c.shopId;
        data->curChapterId = c.chapterId;
        replaceWithLoading(c.type);
        step();
        ASSERT_NE(loading(), nullptr);
        EXPECT_EQ(m_host->countOf("showNative"), c.natives);
        int frames = 0;
        while (loading() && frames < 1000) {
            step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(sceneClass(), c.next);
        EXPECT_EQ(m_host->countOf("hideNative"), c.hides);
    }
}

// Slow workers: the bar runs at its speed while it is behind the reported share and may pass it within a
// frame; only the finishing step waits until every worker has reported.
TEST_F(StartTest, WithSlowWorkersTheBarRunsPastTheReportedShareAndTheEndWaitsForThemAll) {
    firstStartInline();
    WorkerLauncher::setMode(WorkerLauncher::Mode::Held);
    GlobalData::shareGlobalData()->nextSceneId = 0;
    replaceWithLoading(kLoadingSceneChange);
    step(2);  // the loading enters, then starts its workers, which wait
    LoadingScene* scene = loading();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(WorkerLauncher::held(), 5u);
    director()->step(1.0f);
    EXPECT_EQ(scene->getBarPercent(), 0.0f);  // nothing reported, nothing shown

    ASSERT_EQ(WorkerLauncher::runHeld(1), 1u);
    EXPECT_EQ(scene->getProgressTarget(), 20.0f);
    step();
    const float before = scene->getBarPercent();
    director()->step(1.0f);
    EXPECT_FLOAT_EQ(scene->getBarPercent(), before + 20.0f);  // 20 points in one frame, past the share
    EXPECT_GT(scene->getBarPercent(), scene->getProgressTarget());
    director()->step(1.0f);
    EXPECT_FLOAT_EQ(scene->getBarPercent(), before + 20.0f);  // ahead of the share: it waits

    ASSERT_EQ(WorkerLauncher::runHeld(3), 3u);
    director()->step(5.0f);  // a very long frame reaches 100, but one worker has not reported
    EXPECT_EQ(scene->getBarPercent(), 100.0f);
    step(60);
    ASSERT_EQ(loading(), scene);
    EXPECT_FALSE(scene->isFinished());

    ASSERT_EQ(WorkerLauncher::runHeld(), 1u);
    step(2);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(sceneClass(), "MainScene");
}

TEST_F(StartTest, ASceneChangeShowsATipOrTheServiceNoticeAndTurnsItsPictureOnlyWithoutAnAdvertisement) {
    // A language table whose seven tips each say which one they are.
    useOwnAssets();
    std::string language = "[";
    for (int row = 1; row <= 978; ++row) {
        std::string text = "tip " + std::to_string(row);
        language += std::string(row > 1 ? "," : "") + "{\"name\": \"text" + std::to_string(row) +
                    "\", \"Type\": \"describe\", \"Chinese\": \"" + text + "\", \"English\": \"" + text +
                    "\"}";
    }
    writeAsset("Language.json", language + "]");
    firstStartInline();
    struct TipCase {
        int type;
        bool serviceSwitch;
        bool tipShown, noticeShown, landShown;
        float landDegreesAfterOneSecond;
    };
    const TipCase kCases[] = {
        {kLoadingSceneChange, false, true, false, true, 10.0f},
        {kLoadingSceneChange, true, false, true, true, 10.0f},
        {kLoadingSceneChangeWithAd, false, true, false, false, 0.0f},
    };
    for (const TipCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.serviceSwitch ? " switch on" : " switch off"));
        m_host->answer(kGameUse, "getswichState", "(I)Z", HostValue(c.serviceSwitch));
        // getRand(0, 6) gives 3: "text975"
        RandomSource::script({static_cast<int>(3.5 / 7.0 * 2147483648.0)});
        LoadingScene* layer = replaceWithLoading(c.type);
        ASSERT_NE(layer, nullptr);
        step();
        auto* tip = dynamic_cast<TextBMFont*>(UiManager::GetChildByName(layer, "Tip_Label"));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->isVisible(), c.tipShown);
        EXPECT_EQ(tip->getString(), "tip 975");
        EXPECT_EQ(tip->getFntFile(), "describe.fnt");
        EXPECT_EQ(UiManager::GetChildByName(layer, "KeFu_Tip")->isVisible(), c.noticeShown);
        Node* land = UiManager::GetChildByName(layer, "Land_Image");
        EXPECT_EQ(land->isVisible(), c.landShown);
        stepSeconds(1.0f);
        EXPECT_NEAR(land->getRotation(), c.landDegreesAfterOneSecond, 0.01f);
        while (loading()) step();
    }
}

}  // namespace
}  // namespace app_start
