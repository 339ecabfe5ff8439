/*
 * Gives each test a freshly reset engine and drives it by hand. SetUp composes the game, fixes the
 * clock and gives the director a view and an empty scene; after that, frames go through the
 * Director and input goes through the GLView. The accessors ask the Director anew at each call, so
 * they follow a scene change. The step and input helpers need the view and scene, so they belong
 * between SetUp and TearDown.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/base/DeviceClock.h"
#include "engine/base/EngineThread.h"
#include "engine/base/RandomSource.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/Event.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace testing_support {

using namespace engine;

void EngineTest::resetEngine() {
    // The registered singletons go first, while the file, thread, random and clock services they
    // may use are still in place.
    SingletonRegistry::resetAll();
    FileUtils::destroyInstance();
    EngineThread::reset();
    RandomSource::reset();
    DeviceClock::reset();
}

void EngineTest::SetUp() {
    // Resetting here as well as in TearDown keeps out state left by tests that do not use this
    // fixture.
    resetEngine();
    AppDelegate::composeGame();
    // This has to come after resetEngine, which resets the clock and would undo the fixed time.
    DeviceClock::setFixed(kStartTime);
    Director* director = Director::getInstance();
    GLView* view = GLView::createWithRect(AppDelegate::kWindowTitle,
                                          Rect(0.0f, 0.0f, kDesignWidth, kDesignHeight), 1.0f);
    director->setOpenGLView(view);
    // Frame and design resolution have the same size, so the scale is 1 and touch points need no
    // conversion.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(kFrame);
    director->runWithScene(Scene::create());
}

void EngineTest::TearDown() {
    resetEngine();
}

Director* EngineTest::director() const {
    return Director::getInstance();
}

GLView* EngineTest::glView() const {
    return Director::getInstance()->getOpenGLView();
}

Scene* EngineTest::scene() const {
    return Director::getInstance()->getRunningScene();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(kFrame);
}

int EngineTest::framesFor(float seconds) {
    // Rounds to the nearest frame: 0.33 s is 19.8 and gives 20 frames, while 0.008 s is 0.48 and
    // gives none.
    return static_cast<int>(std::lround(seconds * 60.0));
}

void EngineTest::stepSeconds(float seconds) {
    step(framesFor(seconds));
}

void EngineTest::touchBegan(const Vec2& point, int id) {
    glView()->handleTouch(EventTouch::EventCode::BEGAN, id, point);
}

void EngineTest::touchMoved(const Vec2& point, int id) {
    glView()->handleTouch(EventTouch::EventCode::MOVED, id, point);
}

void EngineTest::touchEnded(const Vec2& point, int id) {
    glView()->handleTouch(EventTouch::EventCode::ENDED, id, point);
}

void EngineTest::touchCancelled(const Vec2& point, int id) {
    glView()->handleTouch(EventTouch::EventCode::CANCELLED, id, point);
}

// No frame is stepped between the two events, so the press and the release fall into the same
// frame.
void EngineTest::tap(const Vec2& point, int id) {
    touchBegan(point, id);
    touchEnded(point, id);
}

void EngineTest::drag(const Vec2& from, const Vec2& to, int moves, int id) {
    touchBegan(from, id);
    for (int i = 1; i <= moves; ++i) {
        // The last move lands on the end point: from x 100 to 300 in 4 moves gives 150, 200, 250
        // and 300. With no moves the loop, and so the division, is skipped.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        touchMoved(Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t), id);
    }
    touchEnded(to, id);
}

void EngineTest::pressKey(KeyCode key) {
    keyDown(key);
    keyUp(key);
}

void EngineTest::keyDown(KeyCode key) {
    glView()->handleKey(key, true);
}

void EngineTest::keyUp(KeyCode key) {
    glView()->handleKey(key, false);
}

}  // namespace testing_support
