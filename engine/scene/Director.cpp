/*
 * One lazily created object owns the scheduler, the action manager and the event dispatcher, and
 * holds references to the view, the running scene and the pending scene. replaceScene only parks a
 * scene in m_nextScene; applyNextScene, called from step, makes the swap and turns the pending
 * reference into the running one. Teardown goes through destroyInstance, which empties the scenes
 * and services while peekInstance still finds the director, so that destructors can reach the
 * dispatcher.
 */
#include "engine/scene/Director.h"

#include <chrono>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

namespace {
Director* s_director = nullptr;
}  // namespace

double Director::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Director* Director::getInstance() {
    if (!s_director) {
        s_director = new Director();
        SingletonRegistry::add("Director", &Director::destroyInstance);
    }
    return s_director;
}

Director* Director::peekInstance() {
    return s_director;
}

void Director::destroyInstance() {
    if (!s_director) return;
    Director* director = s_director;
    director->releaseScenes();
    // Objects let go of by the scenes may sit in the pool; they must go while the services still exist.
    AutoreleasePool::getInstance()->clear();
    director->m_actionManager->removeAllActions();
    director->m_eventDispatcher->removeAllEventListeners();
    director->m_scheduler->unscheduleAll();
    AutoreleasePool::getInstance()->clear();
    // Cleared before the delete, so that whatever is destroyed from here on gets null from
    // peekInstance and not a director that is partly gone.
    s_director = nullptr;
    delete director;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(new EventDispatcher()),
      m_frameClock(steadySeconds) {
    ActionManager* actions = m_actionManager;
    // The scheduler entry holds a bare pointer to the action manager, so the scheduler must not
    // update once the manager is deleted.
    m_scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions,
                                Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director() {
    delete m_actionManager;
    delete m_eventDispatcher;
    delete m_scheduler;
    releaseAndClear(m_glView);
}

void Director::releaseScenes() {
    releaseAndClear(m_nextScene);
    if (!m_runningScene) return;
    Scene* scene = m_runningScene;
    // Cleared before the hooks run, so that they see no running scene and a nested call returns
    // early.
    m_runningScene = nullptr;
    if (scene->isTransition()) {
        auto* transition = static_cast<TransitionFade*>(scene);
        // During a transition two scenes are live. The incoming one gets its exit hooks here,
        // while the transition through which it is reached still exists.
        transition->finish();
        Scene* in = transition->getInScene();
        in->onExitTransitionDidStart();
        in->onExit();
        in->cleanup();
    }
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::setOpenGLView(GLView* view) {
    assignRetained(m_glView, view);
}

Size Director::getWinSize() const {
    return m_glView ? m_glView->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return m_glView ? m_glView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return m_glView ? m_glView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_runningScene) {
        Log::warn("Director", "runWithScene with a scene already running: replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    if (scene->isTransition()) {
        m_runningScene = scene;
        static_cast<TransitionFade*>(scene)->start(nullptr);
        return;
    }
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // Retained before the old pending scene is released, so that asking twice for the same scene
    // cannot free it in between. Of several requests before the swap only the last one counts.
    scene->retain();
    releaseAndClear(m_nextScene);
    m_nextScene = scene;
}

// Needs a pending scene: next is used without a null test, and step calls this only while one is
// set.
void Director::applyNextScene() {
    Scene* next = m_nextScene;
    // Cleared before any hook runs. A hook that calls replaceScene thus sets a fresh pending
    // scene, which the loop in step picks up in the same frame.
    m_nextScene = nullptr;
    if (m_runningScene && m_runningScene->isTransition()) {
        // The transition hands over to its incoming scene (at its end, or at once when replaced early).
        auto* transition = static_cast<TransitionFade*>(m_runningScene);
        transition->finish();
        Scene* in = transition->getInScene();
        // This reference is for m_runningScene. It is taken first because releasing the transition
        // may drop another one.
        in->retain();
        m_runningScene = in;
        transition->onExit();
        transition->cleanup();
        transition->release();
        // The requested scene is already running as the incoming one, so the pending reference is
        // surplus and is given back.
        if (next == in) {
            next->release();
            return;
        }
    }
    Scene* old = m_runningScene;
    if (next->isTransition()) {
        m_runningScene = next;
        // On this path the director itself calls no exit hooks on the old scene and does not
        // release it; start receives it with that reference still held.
        static_cast<TransitionFade*>(next)->start(old);
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    m_runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    // The old scene lives until the new one has entered, so what it holds is still there during
    // the new scene's onEnter.
    if (old) old->release();
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    m_animating = true;
    m_lastFrameTime = m_frameClock();
    m_hasLastFrameTime = true;
}

void Director::setFrameClock(FrameClock clock) {
    m_frameClock = clock ? std::move(clock) : FrameClock(steadySeconds);
    // Readings of two different clocks cannot be subtracted, so the next mainLoop starts over with
    // a delta of 0.
    m_hasLastFrameTime = false;
}

void Director::mainLoop() {
    if (!m_animating) return;
    double now = m_frameClock();
    // Readings of 10.000 and then 10.016 give 0.016. The first reading has nothing before it and
    // gives 0, as does a clock that runs backwards.
    double dt = m_hasLastFrameTime ? now - m_lastFrameTime : 0.0;
    if (dt < 0.0) dt = 0.0;
    m_lastFrameTime = now;
    m_hasLastFrameTime = true;
    step(static_cast<float>(dt));
}

void Director::step(float dt) {
    // A step asked for from inside a step is ignored, so frames do not nest.
    if (!m_animating || m_stepping) return;
    // The thread that makes the frames is the engine thread, from the first frame on.
    EngineThread::bindIfUnbound();
    m_stepping = true;
    m_deltaTime = dt;
    ++m_totalFrames;  // during the step, the number of the frame being made
    // Queued work, such as texture completions, runs before the scheduler, so this frame's updates
    // already see its results.
    EngineThread::drain();
    m_scheduler->update(dt);
    // A change asked for during the frame (or since the last one) happens now, before the pool drains.
    while (m_nextScene) applyNextScene();
    // Lowered before the pool drains, so destructors run by the drain see isStepping as false.
    m_stepping = false;
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
