#include <string>

#include "StartTest.h"
#include "app/LoadingScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace app_start {
namespace {

using namespace engine;

// Each sheet left out in turn: its preload still reports, and the first start ends on the main map.
TEST_F(StartTest, AMissingPreloadSheetDoesNotHoldUpTheFirstStart) {
    const auto& sheets = LoadingScene::preloadTextures();
    for (size_t missing = 0; missing < sheets.size(); ++missing) {
        SCOPED_TRACE(sheets[missing]);
        useOwnAssets();
        for (size_t i = 0; i < sheets.size(); ++i) {
            const std::string file = assets().file(std::string("res/") + sheets[i]);
            // Removed explicitly, so the sheet is absent whatever the asset folder held before.
            if (i == missing)
                FileUtils::getInstance()->removeFile(file);
            else
                writeAsset(std::string("res/") + sheets[i], pngBytes(64, 64));
        }
        firstStartInline();
        EXPECT_EQ(sceneClass(), "MainScene");
        // Shows that the sheet really was missing and not found under another path.
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(
                      FileUtils::getInstance()->fullPathForFilename(sheets[missing])),
                  nullptr);
        // Clears the texture cache between turns: sheet 1, loaded while sheet 0 was missing, would
        // otherwise still be cached in its own turn.
        restartProcess();
    }
}

// The skeleton warm-up waits for its sheet, and a missing skeleton file is only not cached.
TEST_F(StartTest, TheBuildingsSkeletonsAreReadOnceTheirSheetHasArrived) {
    useOwnAssets();
    for (const char* sheet : LoadingScene::preloadTextures())
        writeAsset(std::string("res/") + sheet, pngBytes(8, 8));
    const std::string skeleton =
        R"({"bounds": [0, 0, 10, 10], "animations": [{"name": "jiesuo", "duration": 1}]})";
    // File kuai1 is cached as "shop1", and so on. Number 12 is left out on purpose, and no light
    // skeleton is written, for the two negative checks below.
    for (int n = 1; n <= 11; ++n)
        writeAsset("res/AllRes/Spine/shops/kuai" + std::to_string(n) + ".json", skeleton);
    firstStartInline();
    SkeletonDataCache* cache = SkeletonDataCache::getInstance();
    for (int n = 1; n <= 11; ++n) EXPECT_TRUE(cache->hasSkeletonData("shop" + std::to_string(n))) << n;
    EXPECT_FALSE(cache->hasSkeletonData("shop12"));
    EXPECT_FALSE(cache->hasSkeletonData("light1"));
    EXPECT_EQ(sceneClass(), "MainScene");
}

}  // namespace
}  // namespace app_start
