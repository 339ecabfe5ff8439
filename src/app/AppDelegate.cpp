/*
 * Carries the application from launch through its trips to the background and back. Launch
 * connects the callbacks between the folders first, then prepares the view, the frame rate, the
 * search paths and the language, and runs the first scene last, since that scene relies on all of
 * them. The background and foreground handlers work as a pair through lastBackgroundTime, and both
 * tell the rest of the game through GlobalSchedule's synchronous events.
 */
#include "app/AppDelegate.h"

#include <chrono>
#include <string>

#include "app/AdviceScene.h"
#include "app/AudioManager.h"
#include "app/GlobalSchedule.h"
#include "app/ViewCatalogue.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "host/HostCallbacks.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "state/StateSounds.h"
#include "ui/ViewRegistry.h"

using namespace engine;

int64_t AppDelegate::lastBackgroundTime = 0;

// Built at the first call and shared by later ones, so the returned reference stays good after the
// call.
const std::vector<std::string>& AppDelegate::searchPaths() {
    static const std::vector<std::string> paths = {
        "res",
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
    };
    return paths;
}

// Colour takes 4 x 8 = 32 bits, depth and stencil together 24 + 8 = 32, and a sample count of 0
// asks for no multisampling.
void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    GLView::setGLContextAttrs(attrs);
}

namespace {

// The audio id is dropped, so a caller of this hook cannot stop its own sound; AudioManager still
// holds the id for its group calls.
void playEffect(const std::string& name) {
    AudioManager::shareManager()->PlayVoiceEffect(name, false);
}

// Looks the schedule up at each post, so one that was destroyed and made again is still reached.
void postValue(const std::string& name, int value) {
    GlobalSchedule::shareGlobalSchedule()->pushevent(name, value);
}

// Listeners get a pointer to the caller's own map, which has to live only until this call returns.
void postTexts(const std::string& name, const EventTextMap& texts) {
    GlobalSchedule::shareGlobalSchedule()->pusheventmap(name, texts);
}

}  // namespace

void AppDelegate::composeGame() {
    ViewCatalogue::registerViews();
    ViewRegistry::setSoundPlayer(&playEffect);
    StateSounds::setPlayer(&playEffect);
    HostCallbacks::setPosts(&postValue, &postTexts);
}

bool AppDelegate::applicationDidFinishLaunching() {
    composeGame();
    Director* director = Director::getInstance();
    // On the device the host has made the view already; only a host without one gets ours.
    if (!director->getOpenGLView()) {
        GLView* view =
            GLView::createWithRect(kWindowTitle, Rect(0.0f, 0.0f, kDesignWidth, kDesignHeight), 1.0f);
        director->setOpenGLView(view);
    }
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(kFrameInterval);

    FileUtils* files = FileUtils::getInstance();
    // Must come before the first scene: AdviceScene asks for its layout by bare file name and
    // depends on these folders to find it.
    for (const std::string& path : searchPaths()) files->addSearchPath(path);

    initLanguage();
    director->runWithScene(AdviceScene::createScene());
    return true;
}

void AppDelegate::initLanguage() {
    // The host's Chinese variant is asked for and not used: the texts are always the simplified ones.
    SDKManager::getChineseType();
    FileUtils::getInstance()->addSearchPath(kLanguageFontPath);
    GlobalData* data = GlobalData::shareGlobalData();
    data->setcurLanguage("Chinese");
    data->setcurLanguageindex(0);
}

// The event's listeners run inside pushevent, so any save writes they queue are already in the
// pool when the drain at the end waits for it. The drain therefore has to stay last.
void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    GlobalData::shareGlobalData()->sessionPlaySeconds = 0.0f;
    AudioManager::shareManager()->PauseBackgroundMusic();
    GlobalSchedule::shareGlobalSchedule()->pushevent("Event_GoBackGround", -1);
    lastBackgroundTime = DateUtils::getCurrentTime();
    // The system may end a process in the background without warning: let queued save writes reach the disk.
    if (!TaskPool::getInstance()->drain(std::chrono::milliseconds(kBackgroundDrainMilliseconds)))
        Log::warn("main", "going to the background with %zu save writes still queued",
                  TaskPool::getInstance()->pending());
}

// The event's value tells listeners whether time has passed: leaving at 1000 and returning at 1030
// posts -1, while returning at 1000 or at 990 posts 1.
void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioManager::shareManager()->ResumeBackgroundMusic();
    int64_t now = DateUtils::getCurrentTime();
    // Coming back within the same second, or to a clock that was set back, counts as no time away.
    GlobalSchedule::shareGlobalSchedule()->pushevent("Event_GoForeGround", now > lastBackgroundTime ? -1 : 1);
}

void AppDelegate::applicationScreenSizeChanged(int width, int height) {
    Application::applicationScreenSizeChanged(width, height);
    GLView* view = Director::getInstance()->getOpenGLView();
    // A size change may be reported while there is no view; the base class has had it by then and
    // nothing more is done.
    if (!view) return;
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The design size itself never changes, so layouts keep their coordinates; it is set again
    // after the new frame size so that the fit is worked out from that size.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
}
