#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineThread.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class DirectorTest : public EngineTest {
protected:
    int frame() const { return static_cast<int>(director()->getTotalFrames()); }

    // Outlives the test body: the scenes still log while the fixture tears the director down.
    std::vector<std::string> m_log;
};

// A scene that logs its hooks with the frame they came in, and ticks every 0.5 s from its entry.
class LoggingScene : public Scene {
public:
    LoggingScene(std::vector<std::string>* log, std::string name, bool* destroyed)
        : m_log(log), m_name(std::move(name)), m_destroyed(destroyed) {}
    static LoggingScene* create(std::vector<std::string>* log, const std::string& name,
                                bool* destroyed = nullptr) {
        auto* scene = new LoggingScene(log, name, destroyed);
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~LoggingScene() override {
        if (m_destroyed) *m_destroyed = true;
    }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
        schedule([this](float) { note("tick"); }, 0.5f, "tick");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }

private:
    void note(const std::string& what) {
        m_log->push_back(m_name + " " + what + " @" +
                         std::to_string(Director::getInstance()->getTotalFrames()));
    }

    std::vector<std::string>* m_log;
    std::string m_name;
    bool* m_destroyed;
};

TEST_F(DirectorTest, VisibleAreaFollowsTheNoBorderPolicy) {
    struct Case {
        float frameWidth, frameHeight;
        Size visible;
        Vec2 origin;
        float scale;
    };
    const Case cases[] = {
        {2048, 1536, {1024, 768}, {320, 0}, 2.0f},  // 4:3: the sides are cropped
        {1664, 768, {1664, 768}, {0, 0}, 1.0f},     // the design area itself
        {1280, 960, {1024, 768}, {320, 0}, 1.25f},
        {3328, 1536, {1664, 768}, {0, 0}, 2.0f},  // the same shape, larger
        {1664, 1536, {832, 768}, {416, 0}, 2.0f},
        {3328, 768, {1664, 384}, {0, 192}, 2.0f},  // wider than the design: top and bottom cropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameWidth << " x " << c.frameHeight);
        glView()->setFrameSize(c.frameWidth, c.frameHeight);
        EXPECT_EQ(glView()->getScaleX(), c.scale);
        EXPECT_EQ(director()->getVisibleSize(), c.visible);
        EXPECT_EQ(director()->getVisibleOrigin(), c.origin);
        EXPECT_EQ(director()->getWinSize(), Size(1664, 768));
    }
    // A host touch at the frame's top-left corner is the visible area's top-left corner.
    glView()->setFrameSize(2048, 1536);
    EXPECT_EQ(glView()->convertFramePointToDesign(Vec2(0, 0)), Vec2(320, 768));
    EXPECT_EQ(glView()->convertFramePointToDesign(Vec2(1024, 768)), Vec2(832, 384));
}

TEST_F(DirectorTest, ViewIsMadeWithTitleAndRectangle) {
    GLView* view = GLView::createWithRect("Sizzlewick", Rect(0, 0, 1664, 768), 1.0f);
    EXPECT_EQ(view->getViewName(), "Sizzlewick");
    EXPECT_EQ(view->getFrameSize(), Size(1664, 768));
    EXPECT_EQ(view->getFrameZoomFactor(), 1.0f);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1664, 768));  // before a design resolution is set
    director()->setAnimationInterval(1.0f / 60.0f);
    EXPECT_EQ(director()->getAnimationInterval(), 0.016666668f);
}

TEST_F(DirectorTest, ReplaceAtOnceSwapsScenesAtTheEndOfTheStep) {
    std::vector<std::string>& log = m_log;
    bool oldDestroyed = false;
    director()->replaceScene(LoggingScene::create(&log, "old", &oldDestroyed));
    step();
    ASSERT_EQ(log, std::vector<std::string>({"old enter @1", "old entered @1"}));
    log.clear();

    auto* next = LoggingScene::create(&log, "new");
    director()->replaceScene(next);
    EXPECT_NE(director()->getRunningScene(), next);  // not before the step
    step(31);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(oldDestroyed);
    // Its 0.5 s tick counts from the frame after the one it entered in.
    EXPECT_EQ(log, std::vector<std::string>({"old leaving @2", "old exit @2", "old cleanup @2",
                                             "new enter @2", "new entered @2", "new tick @32"}));
}

TEST_F(DirectorTest, FadeKeepsBothScenesRunningAndTheDispatcherOff) {
    std::vector<std::string>& log = m_log;
    director()->replaceScene(LoggingScene::create(&log, "out"));
    step();
    log.clear();
    int heard = 0;
    director()->getEventDispatcher()->addCustomEventListener("Event_TimeUpdate",
                                                             [&](EventCustom*) { ++heard; });

    auto* in = LoggingScene::create(&log, "in");
    director()->replaceScene(TransitionFade::create(1.0f, in));
    step();  // frame 1: the transition takes over at the end of it
    auto* transition = dynamic_cast<TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    director()->getEventDispatcher()->dispatchCustomEvent("Event_TimeUpdate");
    EXPECT_EQ(heard, 0);

    step(29);
    EXPECT_FALSE(in->isVisible());  // the first half shows the outgoing scene under the curtain
    step(1);
    EXPECT_TRUE(in->isVisible());
    EXPECT_GE(transition->getCurtainOpacity(), 250);  // the curtain is closed at the middle
    step(29);                                         // frame 61
    EXPECT_EQ(director()->getRunningScene(), transition);
    step(1);  // frame 62: 1.0 s after the switch
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    director()->getEventDispatcher()->dispatchCustomEvent("Event_TimeUpdate");
    EXPECT_EQ(heard, 1);

    EXPECT_EQ(log, std::vector<std::string>({"out leaving @2", "in enter @2",  // the fade starts
                                             "out tick @31",  // the outgoing scene still runs
                                             "in tick @32",   // and the incoming already does
                                             "out tick @61", "out exit @62", "out cleanup @62",
                                             "in entered @62", "in tick @62"}));
}

TEST_F(DirectorTest, RestartedFramesDoNotCountTheStoppedTime) {
    double now = 100.0;
    director()->setFrameClock([&] { return now; });
    std::vector<float> elapsed;
    Node* target = Node::create();
    target->retain();
    director()->getScheduler()->scheduleUpdate([&](float dt) { elapsed.push_back(dt); }, target, 0, false);
    int ticks = 0;
    director()->getScheduler()->schedule([&](float) { ++ticks; }, target, 1.0f, false, "tick");

    director()->startAnimation();
    now += 0.5;
    director()->mainLoop();
    director()->stopAnimation();
    now += 3600.0;  // an hour in the background
    director()->mainLoop();
    director()->step(1.0f);  // no frames while stopped, even when asked for one
    director()->startAnimation();
    now += 0.25;
    director()->mainLoop();
    now += 0.25;
    director()->mainLoop();

    ASSERT_EQ(elapsed.size(), 3u);
    EXPECT_FLOAT_EQ(elapsed[0], 0.5f);
    EXPECT_FLOAT_EQ(elapsed[1], 0.25f);
    EXPECT_FLOAT_EQ(elapsed[2], 0.25f);
    EXPECT_EQ(ticks, 1);  // 0.5 + 0.25 + 0.25 s of running time
    director()->getScheduler()->unscheduleAllForTarget(target);
    target->release();
}

TEST_F(DirectorTest, AStepDrainsTheEngineQueueFirstAndThePoolLast) {
    std::vector<std::string> log;
    Node* target = Node::create();
    target->retain();
    director()->getScheduler()->scheduleUpdate([&](float) { log.push_back("update"); }, target, 0, false);
    std::thread worker([&] { EngineThread::perform([&] { log.push_back("queued"); }); });
    worker.join();

    Node* loose = Node::create();  // autoreleased, owned by nobody else
    loose->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(loose));
    step();
    EXPECT_EQ(log, std::vector<std::string>({"queued", "update"}));
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(loose));
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    loose->release();
    director()->getScheduler()->unscheduleAllForTarget(target);
    target->release();
}

TEST_F(DirectorTest, ReplacingDuringAFadeEndsTheFadeFirst) {
    std::vector<std::string>& log = m_log;
    director()->replaceScene(LoggingScene::create(&log, "out"));
    step();
    auto* in = LoggingScene::create(&log, "in");
    director()->replaceScene(TransitionFade::create(1.0f, in));
    step(10);
    log.clear();
    // The incoming scene finishes its work before the fade is over, as a quick loading scene would.
    director()->replaceScene(LoggingScene::create(&log, "next"));
    step();
    EXPECT_EQ(log, std::vector<std::string>({"out exit @12", "out cleanup @12", "in entered @12",
                                             "in leaving @12", "in exit @12", "in cleanup @12",
                                             "next enter @12", "next entered @12"}));
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(director()->getRunningScene()->isTransition());
}

}  // namespace
