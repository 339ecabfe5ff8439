// One frame of the main map built from the sample tree (fourteen buildings on the wheel, its spotlights,
// houses and trees, the buttons, the stars and the cars) while a finger drags the wheel: the move's turn of
// the wheel and its rings, then the director's step with the visibility check that the turn sets off.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "BenchWorld.h"
#include "engine/events/Touch.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"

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
        GlobalData* store = startBenchWorld(m_folder.path());
        Director* director = Director::getInstance();
        // A player past the first level's tutorial who has seen today's arrival pop-ups: nothing covers the
        // wheel, so the drags turn it.
        if (VariantMap* guide = store->getGuideDataById(0, 0)) (*guide)["status"] = 1;
        const int64_t now = DeviceClock::now();
        GlobalData::setStoredMoment(store->getPlayerData(), "signtime", now);
        for (const char* shown :
             {"Taskshowtime", "ThanksGameshowtime", "ChristmasGameshowtime", "OpenNewYearshowtime",
              "ThanksActivityshowtime", "ChristmasActivityshowtime", "NewYearActivityshowtime",
              "Failshowtime", "Discountshowtime", "Newshowtime", "Dailyshowtime"})
            GlobalData::setStoredMoment(store->getActivityData(), shown, now);

        director->runWithScene(MainScene::createScene());
        for (int i = 0; i < 60; ++i) director->step(kFrame);
        TaskPool::getInstance()->drain();
    }
    ~MapWorld() {
        Director::getInstance()->getOpenGLView()->handleTouch(EventTouch::EventCode::ENDED, 0, m_finger);
        endBenchWorld();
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
    if (CircleShop::getCurDegree() == degreeBefore) state.SkipWithError("the drag did not turn the wheel");
    state.counters["buildings"] =
        static_cast<double>(DataManager::shareDataManager()->getMainConfigItemData("shops")->size());
}
BENCHMARK(BM_MainMapFrameWhileDragging)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
