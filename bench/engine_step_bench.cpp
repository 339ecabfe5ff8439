// One director step of a busy scene: 2,000 nodes, each running a repeating sequence of actions, and a few
// hundred event listeners registered (a tenth of them hearing a custom event posted every frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kListeners = 300;

void buildScene(int& heard) {
    Director* director = Director::getInstance();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1664, 768), 1.0f);
    director->setOpenGLView(view);
    view->setDesignResolutionSize(1664, 768, ResolutionPolicy::NO_BORDER);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    EventDispatcher* dispatcher = director->getEventDispatcher();

    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setContentSize(Size(40, 40));
        node->setPosition(static_cast<float>(i % 40) * 40.0f, static_cast<float>(i / 40) * 15.0f);
        layer->addChild(node, i % 3);
        float offset = static_cast<float>(i % 7) * 0.01f;
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.25f + offset, Vec2(10, 0)), ScaleTo::create(0.2f, 1.2f),
                             FadeTo::create(0.1f, 128), DelayTime::create(0.05f), CallFunc::create([] {}),
                             MoveBy::create(0.25f, Vec2(-10, 0)),
                             EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f)), FadeTo::create(0.1f, 255))));
        if (i % (kNodes / kListeners) == 0) {
            if ((i / (kNodes / kListeners)) % 2 == 0) {
                auto* touch = EventListenerTouchOneByOne::create();
                touch->onTouchBegan = [](Touch*, Event*) { return false; };
                dispatcher->addEventListenerWithSceneGraphPriority(touch, node);
            } else {
                dispatcher->addEventListenerWithSceneGraphPriority(
                    EventListenerCustom::create("Event_Tick", [&heard](EventCustom*) { ++heard; }), node);
            }
        }
    }
}

void BM_EngineStep(benchmark::State& state) {
    SingletonRegistry::resetAll();
    int heard = 0;
    buildScene(heard);
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    for (int i = 0; i < 60; ++i) director->step(1.0f / 60.0f);  // warm up: every sequence under way
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
        dispatcher->dispatchCustomEvent("Event_Tick");
    }
    state.counters["listeners heard"] = benchmark::Counter(heard, benchmark::Counter::kAvgIterations);
    state.counters["running actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    SingletonRegistry::resetAll();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
