/*
 * Takes the application delegate through launch, trips to the background and size changes, then
 * checks the engine's singletons, the global data and the events posted on the way. The fixture
 * creates a fresh delegate before the test body but does not launch it, so a test that needs a
 * launched game calls applicationDidFinishLaunching itself. Events reach the tests through the
 * recorders of AppTest, which have to be registered before the call that posts them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AppTest.h"
#include "app/AppDelegate.h"
#include "app/AppEntry.h"
#include "app/AudioManager.h"
#include "app/GlobalSchedule.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

class AppDelegateTest : public app_test::AppTest {
protected:
    void SetUp() override {
        // Goes first, because its resetApp destroys any delegate; init then makes the one that
        // app() returns.
        AppTest::SetUp();
        AppEntry::init(nullptr);
        recordIntEvent("Event_GoBackGround");
        recordIntEvent("Event_GoForeGround");
        // Only counted: recordIntEvent would read the user data of each post as an int, which
        // countEvent never touches.
        countEvent(GlobalSchedule::kTimeUpdateEvent);
    }
    AppDelegate* app() { return AppEntry::getDelegate(); }
};

TEST_F(AppDelegateTest, StartUpAppendsTheFifteenSearchPathsInOrderAndFixesTheLanguage) {
    // Language and index start at values other than the expected ones, so the checks below prove
    // that launch overwrote them.
    GlobalData::shareGlobalData()->setcurLanguage("English");
    GlobalData::shareGlobalData()->setcurLanguageindex(3);
    m_host->answer("sdk/zemrik/GameUse", "getChineseType", "()I", HostValue(2));
    // Empty beforehand, so the comparison after launch covers the whole list and its order, not
    // just a part that launch added.
    ASSERT_TRUE(FileUtils::getInstance()->getSearchPaths().empty());

    EXPECT_TRUE(app()->applicationDidFinishLaunching());

    const std::vector<std::string> expected = {"res",
                                               "res/AdviceScene",
                                               "res/RegisterScene",
                                               "res/LoadingScene",
                                               "res/MainScene",
                                               "res/GameScene",
                                               "res/Material",
                                               "res/AllRes",
                                               "res/AllRes/Data",
                                               "res/AllRes/Fonts",
                                               "res/AllRes/Music",
                                               "res/AllRes/Partical",
                                               "res/AllRes/Picture",
                                               "res/AllRes/Spine",
                                               "res/AllRes/Fonts/zh"};
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), expected);
    EXPECT_EQ(GlobalData::shareGlobalData()->getcurLanguage(), "Chinese");
    EXPECT_EQ(GlobalData::shareGlobalData()->getcurLanguageindex(), 0);
    EXPECT_EQ(m_host->countOf("getChineseType"), 1u);  // asked, and the answer changes nothing
}

TEST_F(AppDelegateTest, StartUpKeepsTheHostsViewAndFitsTheDesignAreaToIt) {
    GLView* hostView = GLView::createWithRect("HostSurface", Rect(0.0f, 0.0f, 2048.0f, 1536.0f), 1.0f);
    director()->setOpenGLView(hostView);
    // A value launch has to replace, unlike the view set above, which it has to keep.
    director()->setAnimationInterval(0.5f);

    app()->applicationDidFinishLaunching();

    EXPECT_EQ(director()->getOpenGLView(), hostView);
    EXPECT_EQ(hostView->getDesignResolutionSize(), Size(1664.0f, 768.0f));
    // Without borders the larger factor wins: 2048 / 1664 is about 1.23 and 1536 / 768 is 2, so
    // the scale is 2. That leaves 2048 / 2 = 1024 points of the width visible, starting at (1664 -
    // 1024) / 2 = 320.
    EXPECT_EQ(hostView->getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    // One sixtieth of a second as a float, compared exactly.
    EXPECT_EQ(director()->getAnimationInterval(), 0.016666668f);
    // A 4:3 screen: the height fills it and only the middle 1024 points of the width show.
    EXPECT_FLOAT_EQ(hostView->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(director()->getVisibleOrigin().x, 320.0f);
    EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 1024.0f);
}

TEST_F(AppDelegateTest, StartUpWithoutAViewMakesTheGamesWindow) {
    // Takes away any view the director holds, so launch has to create one.
    director()->setOpenGLView(nullptr);
    app()->applicationDidFinishLaunching();
    GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Sizzlewick");
    EXPECT_EQ(view->getWindowRect(), Rect(0.0f, 0.0f, 1664.0f, 768.0f));
    EXPECT_EQ(view->getFrameZoomFactor(), 1.0f);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1664.0f, 768.0f));
}

TEST_F(AppDelegateTest, ContextAttributesAreHandedOverBeforeTheSurfaceExists) {
    app()->initGLContextAttrs();
    GLContextAttrs attrs = GLView::getGLContextAttrs();
    // Compared as lists, so a failure prints all seven values together; the order is red, green,
    // blue, alpha, depth, stencil, multisampling.
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits, attrs.multisamplingCount}),
              std::vector<int>({8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(AppDelegateTest, TheWayBackFromTheBackgroundTellsWhetherTheClockMovedOn) {
    struct AwayCase {
        const char* what;
        double away;
        int expected;
    };
    const AwayCase cases[] = {
        {"within the same second", 0.9, 1},
        {"a second later", 1.0, -1},
        {"an hour later", 3600.0, -1},
        {"clock set back", -600.0, 1},
    };
    // The fraction matters, since whole seconds are compared: .05 + 0.9 = .95 stays within the
    // same second and gives 1, while a full second more always reaches the next one and gives -1.
    // A clock set back has not moved on either, so it gives 1 as well.
    double now = 1700000000.05;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The source holds now by reference, so adding to now moves the device clock without
        // setting the source again.
        DeviceClock::setSource([&now] { return now; });
        app()->applicationDidEnterBackground();
        EXPECT_EQ(AppDelegate::lastBackgroundTime, static_cast<int64_t>(now));
        now += c.away;
        app()->applicationWillEnterForeground();
        EXPECT_EQ(intEvents("Event_GoForeGround").back(), c.expected);
        // Separates the rounds, so each starts from a time of its own.
        now += 5.0;
    }
    // Leaving posts -1 on each of the four trips, whatever the clock does afterwards.
    EXPECT_EQ(intEvents("Event_GoBackGround"), (std::vector<int>(4, -1)));
}

TEST_F(AppDelegateTest, BackgroundStopsTheFramesZeroesTheSessionAndPausesOnlyTheMusic) {
    addAsset("music/Main_BGM.mp3");
    addAsset("voice/Fry.ogg");
    AudioManager* audio = AudioManager::shareManager();
    audio->PlayBackgroundmusic("music/Main_BGM");
    int effect = audio->PlayVoiceEffect("voice/Fry", true);
    loadDefaultSave();
    // The first access starts the one-second tick. The save is loaded before it because the
    // per-second update needs the configuration groups that loadDefaultSave writes.
    GlobalSchedule::shareGlobalSchedule();
    stepSeconds(3.0f);
    ASSERT_EQ(GlobalData::shareGlobalData()->sessionPlaySeconds, 3.0f);

    app()->applicationDidEnterBackground();
    EXPECT_EQ(GlobalData::shareGlobalData()->sessionPlaySeconds, 0.0f);
    EXPECT_EQ(GlobalData::shareGlobalData()->secondsSinceLoad, 3.0f);
    EXPECT_EQ(AudioEngine::getState(audio->getMusicId()), AudioEngine::AudioState::Paused);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::Playing);
    EXPECT_FALSE(director()->isAnimating());
    // Ten seconds stepped while the frames are stopped must add no tick: the count stays at 3 here
    // and reaches 4 only with the one second after the return, when the session count has
    // restarted from 0.
    stepSeconds(10.0f);
    EXPECT_EQ(eventCount(GlobalSchedule::kTimeUpdateEvent), 3);

    app()->applicationWillEnterForeground();
    EXPECT_EQ(AudioEngine::getState(audio->getMusicId()), AudioEngine::AudioState::Playing);
    stepSeconds(1.0f);
    EXPECT_EQ(eventCount(GlobalSchedule::kTimeUpdateEvent), 4);
    EXPECT_EQ(GlobalData::shareGlobalData()->sessionPlaySeconds, 1.0f);
}

// Neither the save nor the schedule is touched first, so the two ticks can only come from a
// schedule that the trip itself started.
TEST_F(AppDelegateTest, ATripToTheBackgroundBeforeAnyLoadingStartsTheTick) {
    app()->applicationDidEnterBackground();
    app()->applicationWillEnterForeground();
    stepSeconds(2.0f);
    EXPECT_EQ(eventCount(GlobalSchedule::kTimeUpdateEvent), 2);
}

TEST_F(AppDelegateTest, BackgroundWaitsForQueuedSaveWrites) {
    // Captured by reference in the tasks, so they must be finished before the test returns; atomic
    // because the tasks run away from the test's thread.
    std::atomic<int> written{0};
    for (int i = 0; i < 3; ++i)
        TaskPool::getInstance()->enqueueIO([&written] {
            // Keeps the writes unfinished when the app goes to the background; a delegate that did
            // not wait would leave fewer than 3 written.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ++written;
        });
    app()->applicationDidEnterBackground();
    EXPECT_EQ(written.load(), 3);
    EXPECT_EQ(TaskPool::getInstance()->pending(), 0u);
}

TEST_F(AppDelegateTest, ASizeChangeRefitsTheDesignAreaToTheNewFrame) {
    app()->applicationDidFinishLaunching();
    app()->applicationScreenSizeChanged(1024, 768);
    GLView* view = director()->getOpenGLView();
    // The factors are now 1024 / 1664, about 0.62, and 768 / 768 = 1, so the scale is 1 and the
    // visible part is the same as on the 2048 x 1536 screen.
    EXPECT_EQ(view->getFrameSize(), Size(1024.0f, 768.0f));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1664.0f, 768.0f));
    // A 4:3 screen shows the middle 1024 points of the design width.
    EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 1024.0f);
    EXPECT_FLOAT_EQ(director()->getVisibleOrigin().x, 320.0f);
    EXPECT_EQ(app()->getScreenSizeInPixels(), Size(1024.0f, 768.0f));
}

TEST_F(AppDelegateTest, ASizeChangeWithoutAViewOnlyReachesTheEngine) {
    director()->setOpenGLView(nullptr);
    // With no view there is nothing to refit and none is made, yet the size is still kept for
    // getScreenSizeInPixels.
    app()->applicationScreenSizeChanged(800, 600);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(app()->getScreenSizeInPixels(), Size(800.0f, 600.0f));
}

TEST_F(AppDelegateTest, TheInitEntryLogsAndASecondCallReplacesTheDelegate) {
    // Removes the delegate that SetUp made, so the first init below starts from none.
    AppEntry::destroyDelegate();
    EXPECT_EQ(Application::getInstance(), nullptr);
    // Started before init, or the line that init logs would be missed.
    Log::startCapture();
    AppEntry::init(nullptr);
    AppDelegate* first = AppEntry::getDelegate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Application::getInstance(), first);
    EXPECT_TRUE(Log::capturedContains("main: "));

    AppEntry::init(nullptr);
    // From the second init on, first is just an address to compare, not an object to use.
    EXPECT_NE(AppEntry::getDelegate(), first);
    EXPECT_EQ(Application::getInstance(), AppEntry::getDelegate());
    Log::stopCapture();
}

}  // namespace
