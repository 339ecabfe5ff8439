#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// Runs the scene and moves time. Time moves only through step(dt): tests pass a fixed delta; a host running
// in real time calls mainLoop(), which measures the delta on the frame clock.
//
// A frame (step): the engine-thread queue is drained, the scheduler runs (the action manager first, then the
// per-frame updates of nodes and services, then the interval callbacks), a pending scene change takes
// effect, and the autorelease pool is drained. While frames are stopped a step does nothing.
//
// Scene changes: runWithScene enters the first scene at once. replaceScene takes effect at the end of the
// current step (when called during one) or of the next step: the old scene gets onExitTransitionDidStart,
// onExit and cleanup, then the new one onEnter and onEnterTransitionDidFinish. With a TransitionFade the
// transition is the running scene for its duration (see TransitionFade for the hooks each scene gets).
class Director {
public:
    using FrameClock = std::function<double()>;

    static Director* getInstance();
    // The director if one exists; never creates one (destructors use it during a reset).
    static Director* peekInstance();
    static void destroyInstance();

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }

    // --- View
    GLView* getOpenGLView() const { return m_glView; }
    void setOpenGLView(GLView* view);
    // The design resolution (the frame size before one is set; zero without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(float interval) { m_animationInterval = interval; }
    float getAnimationInterval() const { return m_animationInterval; }

    // --- Scenes
    Scene* getRunningScene() const { return m_runningScene; }
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    bool hasPendingScene() const { return m_nextScene != nullptr; }

    // --- Frames
    void stopAnimation();
    // Restarts the frame clock: time spent stopped is never counted.
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    void step(float dt);
    // The game asks for the application to end; the host ends its run when it sees the request. Frames go
    // on until then.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }
    // One frame in real time: dt is the frame clock's time since the previous frame (or since the restart).
    void mainLoop();
    // Seconds on a monotonic clock; the default is steadySeconds.
    void setFrameClock(FrameClock clock);
    // The system's steady clock in seconds, for measures of real time (never game time).
    static double steadySeconds();

    float getDeltaTime() const { return m_deltaTime; }
    // Frames stepped so far; during a step, the number of the frame being stepped (the first is 1).
    uint64_t getTotalFrames() const { return m_totalFrames; }
    bool isStepping() const { return m_stepping; }

private:
    Director();
    ~Director();
    void applyNextScene();
    void releaseScenes();

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    GLView* m_glView = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;

    float m_animationInterval = 1.0f / 60.0f;
    bool m_animating = true;
    bool m_stepping = false;
    bool m_endRequested = false;
    float m_deltaTime = 0.0f;
    uint64_t m_totalFrames = 0;

    FrameClock m_frameClock;
    double m_lastFrameTime = 0.0;
    bool m_hasLastFrameTime = false;
};

}  // namespace engine
