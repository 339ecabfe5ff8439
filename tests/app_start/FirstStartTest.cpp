/*
 * Drives the start of the game frame by frame, from the splash through the title screen and the
 * loading to the main map, and checks what it leaves in memory, on disk, in the log and in the
 * caches. FirstStartTest adds the way to the loading scene; from there runLoadingToTheEnd takes a
 * test to the map. A later start follows restartProcess, which keeps the writable folder, so
 * objects of the earlier start are fetched again after it. The task pool is drained before the
 * database is read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "StartTest.h"
#include "app/LoadingScene.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Widget.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace app_start {
namespace {

using namespace engine;

constexpr const char* kPayManager = "sdk/zemrik/PayManager";

// During a fade the running scene is the transition itself, while sceneClass() already names the
// incoming scene. A test that needs the new scene in place has to check both.
bool fading(Scene* scene) {
    return dynamic_cast<TransitionFade*>(scene) != nullptr;
}

// Gives the number of lines when nothing matches, so a missing line counts as later than any line
// found.
size_t lineOf(const std::vector<std::string>& lines, const std::string& fragment) {
    auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
    return found == lines.end() ? lines.size() : static_cast<size_t>(found - lines.begin());
}

// Looks through the calls recorded so far, not only those of the last step, so a sound once played
// keeps answering true.
bool played(const std::string& fragment) {
    const auto& calls = AudioEngine::calls();
    return std::any_of(calls.begin(), calls.end(), [&](const AudioEngine::Call& call) {
        return call.operation == "play" && call.file.find(fragment) != std::string::npos;
    });
}

class FirstStartTest : public StartTest {
protected:
    void tapNamed(const std::string& name) {
        Node* widget = UiManager::GetChildByName(rootLayer(), name);
        // The assertion leaves only this helper; the calling test goes on and fails at its own
        // next check.
        ASSERT_NE(widget, nullptr) << name;
        Rect box = widget->getWorldBoundingBox();
        tap(Vec2(box.getMidX(), box.getMidY()));
    }

    // From launch to the loading scene, through the splash and the title screen's play button.
    void startToTheLoading() {
        launch();
        // The fade has to be over as well, since the class name changes when it begins. The limit
        // of 600 frames, 10 s at 60 a second, turns a start that hangs into a failure.
        for (int frame = 0; frame < 600 && (fading(scene()) || sceneClass() != "RegisterScene"); ++frame)
            step();
        tapNamed("Play_Button");
        // The tap only asks for the change of scene; the loading is there after the next frame.
        step();
    }
};

TEST_F(FirstStartTest, SplashTitleAndLoadingLeadToTheMainMapOnAnEmptyFolder) {
    // What the game's state was at the moment of the restore call. The finishing step changes some
    // of it right afterwards, so it cannot be checked once the loading has ended.
    struct AtRestore {
        bool called = false, dataLoaded = false, firstPlay = false, firstLoad = false;
        std::string scene;
    } atRestore;
    m_host->on(kPayManager, "checkPayRestore", "()V", [&](const HostArgs&) {
        UserDefault* settings = UserDefault::getInstance();
        atRestore = {true, GlobalData::shareGlobalData()->isDataLoaded,
                     settings->getBoolForKey("firstplay", true), settings->getBoolForKey("isfirstload", true),
                     sceneClass()};
        // A planted value: only a reset that comes after the restore can bring it down to the 1.0
        // allowed at the end.
        GlobalData::shareGlobalData()->secondsSinceLoad = 7.0f;  // reset again later in the same step
        return HostValue();
    });
    ASSERT_FALSE(saveFileExists());
    Log::startCapture();

    launch();
    EXPECT_EQ(sceneClass(), "AdviceScene");
    // The two steps bracket the splash's 2 s: at 1.95 s it still stands, at 2.05 s the fade has
    // begun.
    stepSeconds(1.95f);
    EXPECT_FALSE(fading(scene()));
    stepSeconds(0.1f);
    ASSERT_TRUE(fading(scene()));
    EXPECT_EQ(sceneClass(), "RegisterScene");
    stepSeconds(1.0f);
    ASSERT_FALSE(fading(scene()));
    EXPECT_EQ(sceneClass(), "RegisterScene");
    EXPECT_FALSE(UiManager::GetChildByName(rootLayer(), "AgePanel")->isVisible());
    // Without this check, finding the music among the calls after the loading would not show that
    // it started later than the title screen.
    EXPECT_FALSE(played("Main_BGM"));  // the title screen starts no music

    tapNamed("Play_Button");
    EXPECT_TRUE(played("voice/Tap_Button"));
    step();
    ASSERT_TRUE(fading(scene()));
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(loading()->getLoadingType(), kLoadingFirstStart);
    stepSeconds(1.0f);
    ASSERT_FALSE(fading(scene()));
    pressKey(KeyCode::KEY_BACK);
    ASSERT_NE(loading(), nullptr);  // the back key does nothing while loading
    EXPECT_FALSE(loading()->isFinished());

    ASSERT_TRUE(runLoadingToTheEnd());
    EXPECT_EQ(m_framesOverTarget, 0);
    EXPECT_TRUE(played("Main_BGM"));

    // The waves in their order: tables and database, then the indexes, then the save.
    std::vector<std::string> lines = Log::stopCapture();
    // Tables and database belong to the same wave and may finish in either order, so they are not
    // compared with each other.
    const size_t tables = lineOf(lines, "Loading: configuration tables read");
    const size_t database = lineOf(lines, "Loading: save database ready");
    const size_t indexes = lineOf(lines, "Loading: configuration indexes built");
    const size_t save = lineOf(lines, "Loading: save loaded into memory");
    // This one check covers all four lines. With 40 lines captured, a missing "tables" would be
    // 40, and 40 is not below any index; the comparisons below then fail.
    ASSERT_LT(save, lines.size());
    EXPECT_LT(tables, indexes);
    EXPECT_LT(database, indexes);
    EXPECT_LT(indexes, save);

    // The finishing step: the data is marked loaded before the restore, the first run and the settings flag
    // after it, and the next scene is built last.
    ASSERT_TRUE(atRestore.called);
    EXPECT_EQ(m_host->countOf("checkPayRestore"), 1u);
    EXPECT_TRUE(atRestore.dataLoaded);
    EXPECT_TRUE(atRestore.firstPlay);
    EXPECT_TRUE(atRestore.firstLoad);
    EXPECT_EQ(atRestore.scene, "LoadingScene");
    GlobalData* data = GlobalData::shareGlobalData();
    EXPECT_TRUE(data->isDataLoaded);
    // Reset after the restore; the one-second tick may already have counted once in the finishing frame,
    // since the loading waves end on worker threads after a varying number of frames.
    EXPECT_LE(data->secondsSinceLoad, 1.0f);
    // The default is true, so false can only come from a stored value; a key never written would
    // fail here.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("firstplay", true));
    // A second object on the same file reads what was written to disk, not what the shared
    // instance holds in memory.
    EXPECT_FALSE(UserDefault(m_writable.file(UserDefault::kFileName)).getBoolForKey("isfirstload", true));

    EXPECT_EQ(sceneClass(), "MainScene");
    Node* touchLayer = scene()->getChildByName("touchlayer");
    ASSERT_NE(touchLayer, nullptr);
    EXPECT_EQ(touchLayer->getDescription(), "TouchLayer");

    // The save on disk holds the default rows, the same as memory.
    ASSERT_TRUE(TaskPool::getInstance()->drain());
    ASSERT_TRUE(saveFileExists());
    EXPECT_EQ(dbValue("select count(*) from userdata where id = 1"), "1");
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(dbValue("select count(*) from shopdata"), std::to_string(shops->size()));
    EXPECT_EQ(dbValue("select count(*) from shopdata"), std::to_string(data->shopRows.size()));
    EXPECT_EQ(dbValue("select count(*) from chapterdata"), std::to_string(data->chapterRows.size()));
    EXPECT_EQ(dbValue("select count(*) from fooddata"), std::to_string(data->foodRows.size()));
    // Equal counts would also hold for 0 rows on both sides, so the tables must not be empty.
    EXPECT_GT(data->chapterRows.size(), 0u);
    EXPECT_GT(data->foodRows.size(), 0u);

    // The warm-ups of the preloads: the menu's sheet filtered smoothly, the skeletons read.
    TextureCache* textures = TextureCache::getInstance();
    const auto& sheets = LoadingScene::preloadTextures();
    for (size_t i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(sheets[i]);
        Texture2D* texture =
            textures->getTextureForKey(FileUtils::getInstance()->fullPathForFilename(sheets[i]));
        ASSERT_NE(texture, nullptr);
        // Only the third sheet, index 2, has its filter switched, and just once; the others keep
        // the filter they were loaded with.
        EXPECT_EQ(texture->getFilterSwitchCount(), i == 2 ? 1 : 0);
    }
    SkeletonDataCache* skeletons = SkeletonDataCache::getInstance();
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(skeletons->hasSkeletonData("shop" + std::to_string(n))) << n;
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(skeletons->hasSkeletonData("light" + std::to_string(n))) << n;
}

TEST_F(FirstStartTest, TheFirstStartShowsTheUnpackingNoticeAndALaterOneTheLayoutsTip) {
    startToTheLoading();
    ASSERT_NE(loading(), nullptr);
    auto* tip = dynamic_cast<Widget*>(UiManager::GetChildByName(loading(), "Tip_Label"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getColor(), Color3B(255, 0, 0));
    EXPECT_FALSE(UiManager::GetChildByName(loading(), "KeFu_Tip")->isVisible());
    // A whole blink lasts 1.2 s, from 255 down to 50 and back, so the two checks fall on its
    // turning points.
    stepSeconds(0.6f);  // blinking: down to 50 in 0.6 s
    EXPECT_NEAR(tip->getOpacity(), 50, 2);
    stepSeconds(0.6f);
    EXPECT_NEAR(tip->getOpacity(), 255, 2);
    ASSERT_TRUE(runLoadingToTheEnd());

    restartProcess();
    startToTheLoading();
    ASSERT_NE(loading(), nullptr);
    // The loading of the second start is a new scene, so the label has to be looked up again.
    tip = dynamic_cast<Widget*>(UiManager::GetChildByName(loading(), "Tip_Label"));
    EXPECT_TRUE(tip->isVisible());  // the host's switch 2 is off
    EXPECT_EQ(tip->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(tip->getOpacity(), 255);
}

TEST_F(FirstStartTest, ASecondStartLoadsTheSaveAndChangesNoProgress) {
    startToTheLoading();
    ASSERT_TRUE(runLoadingToTheEnd());
    GlobalData* data = GlobalData::shareGlobalData();
    // Progress that differs from the default rows. If the save held only defaults, a second start
    // that wrote them afresh would pass unnoticed.
    ASSERT_TRUE(data->updateUserData(250, 3, 0));
    data->FlushUserData(true);
    (*data->getChapterDatabyid(1, 1))["starlv"] = engine::Variant(3);
    data->FlushChapterData(1, 1, true);
    // A write still queued could land after the rows are copied below and look like a change made
    // by the second start.
    ASSERT_TRUE(TaskPool::getInstance()->drain());

    const char* const kProgressTables[] = {"userdata",    "shopdata",      "chapterdata",
                                           "fooddata",    "equipmentdata", "interiordata",
                                           "achievedata", "achievevalue",  "guidedata"};
    // By table, row and column; the first index runs in step with kProgressTables.
    std::vector<std::vector<std::vector<std::string>>> before;
    for (const char* table : kProgressTables) before.push_back(dbRows(std::string("select * from ") + table));
    // Kept as a plain number, because the data object is fetched anew after the restart.
    const int gold = data->getPlayerData()["glod"].asInt();

    restartProcess();
    // Without the file the next start would be another first start, and the comparison would mean
    // nothing.
    ASSERT_TRUE(saveFileExists());
    startToTheLoading();
    ASSERT_TRUE(runLoadingToTheEnd());
    ASSERT_TRUE(TaskPool::getInstance()->drain());

    data = GlobalData::shareGlobalData();
    EXPECT_EQ(sceneClass(), "MainScene");
    EXPECT_EQ(data->getPlayerData()["glod"].asInt(), gold);
    EXPECT_EQ((*data->getChapterDatabyid(1, 1))["starlv"].asInt(), 3);
    for (size_t i = 0; i < std::size(kProgressTables); ++i) {
        SCOPED_TRACE(kProgressTables[i]);
        // Every column of every row is compared, so one changed value in any of these tables fails
        // under that table's name.
        EXPECT_EQ(dbRows(std::string("select * from ") + kProgressTables[i]), before[i]);
    }
}

}  // namespace
}  // namespace app_start
