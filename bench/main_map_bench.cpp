// One frame of the main map built from the sample tree (fourteen buildings on the wheel, its spotlights,
// houses and trees, the buttons, the stars and the cars) while a finger drags the wheel: the move's turn of
// the wheel and its rings, then the director's step with the visibility check that the turn sets off.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "LoadingWaves.h"
#include "app/AppDelegate.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

constexpr float kFrame = AppDelegate::kFrameInterval;
// Where a finger takes the top building, and how far it goes each frame: right, then back left.
const Vec2 kGrip(832.0f, 555.0f);
constexpr float kStride = 6.0f;
constexpr int kStridesOneWay = 40;

class MapWorld {
public:
    MapWorld() {
        Log::setQuiet(true);
        SingletonRegistry::resetAll();
        FileUtils* files = FileUtils::getInstance();
        files->setAssetRoot(std::string(SW_SOURCE_DIR) + "/assets");
        for (const std::string& path : AppDelegate::searchPaths()) files->addSearchPath(path);
        files->setWritablePath(m_folder.path());
        DeviceClock::setFixed(DateUtils::GetStampTime(2026, 3, 1, 10, 0, 0));
        WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);

        Director* director = Director::getInstance();
        GLView* view = GLView::createWithRect(
            "bench", Rect(0.0f, 0.0f, AppDelegate::kDesignWidth, AppDelegate::kDesignHeight), 1.0f);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight,
                                      ResolutionPolicy::NO_BORDER);
        director->setAnimationInterval(kFrame);

        // Made here, on this thread, as the loading scene makes them before its workers start.
        DataManager::shareDataManager();
        GlobalData* store = GlobalData::shareGlobalData();
        runLoadingWaves();
        LoadingScene::updateFinishData();
        // A player past the first level's tutorial, whose drags turn the wheel.
        if (VariantMap* guide = store->getGuideDataById(0, 0)) (*guide)["status"] = 1;

        director->runWithScene(MainScene::createScene());
        for (int i = 0; i < 60; ++i) director->step(kFrame);
        TaskPool::getInstance()->drain();
    }
    ~MapWorld() {
        Director::getInstance()->getOpenGLView()->handleTouch(EventTouch::EventCode::ENDED, 0, m_finger);
        Director::getInstance()->runWithScene(Scene::create());
        Director::getInstance()->step(kFrame);
        TaskPool::destroyInstance();
        DBUtil::closeDB();
        SingletonRegistry::resetAll();
    }

    void grip() {
        m_finger = kGrip;
        Director::getInstance()->getOpenGLView()->handleTouch(EventTouch::EventCode::BEGAN, 0, m_finger);
    }
    // One frame of the drag.
    void frame() {
        m_finger.x += m_stride;
        if (++m_strides == kStridesOneWay) {
            m_strides = 0;
            m_stride = -m_stride;
        }
        Director* director = Director::getInstance();
        director->getOpenGLView()->handleTouch(EventTouch::EventCode::MOVED, 0, m_finger);
        director->step(kFrame);
    }

private:
    BenchFolder m_folder{"main-map-bench"};
    Vec2 m_finger = kGrip;
    float m_stride = kStride;
    int m_strides = 0;
};

void BM_MainMapFrameWhileDragging(benchmark::State& state) {
    MapWorld world;
    world.grip();
    for (int i = 0; i < 2 * kStridesOneWay; ++i) world.frame();  // warm up: every schedule under way
    const int degreeBefore = CircleShop::getCurDegree();
    for (auto _ : state) world.frame();
    state.counters["wheel_moved"] = CircleShop::getCurDegree() != degreeBefore ? 1 : 0;
    state.counters["buildings"] =
        static_cast<double>(DataManager::shareDataManager()->getMainConfigItemData("shops")->size());
}
BENCHMARK(BM_MainMapFrameWhileDragging)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
