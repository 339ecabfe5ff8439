#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/AppDelegate.h"
#include "engine/base/Vec2.h"
#include "engine/events/KeyCode.h"

namespace engine {
class Director;
class GLView;
class Scene;
}  // namespace engine

namespace testing_support {

// A fresh engine for every test: every registered singleton reset, the game composed as launch composes it
// (AppDelegate::composeGame: every view in the catalogue), a 1664 x 768 frame with the game's design
// resolution, a fixed device clock, and an empty running scene. Time moves only through step() and
// stepSeconds(), in fixed 1/60 s frames; input goes through the GL view and the event dispatcher, as the
// host's would. Suites derive from it and add their own helpers (override SetUp and call this one first).
// The engine is torn down in TearDown, after the test body's locals are gone, and the running scene still
// gets its exit hooks then: whatever those hooks or listeners write to must be a fixture member.
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrame = AppDelegate::kFrameInterval;  // 0.016666668 in single precision
    static constexpr int64_t kStartTime = 1700000000;             // 2023-11-14 22:13:20 UTC
    static constexpr float kDesignWidth = AppDelegate::kDesignWidth;
    static constexpr float kDesignHeight = AppDelegate::kDesignHeight;

    // Resets every engine singleton (those registered with engine::SingletonRegistry included) and the
    // clock, random, engine-thread and file services.
    static void resetEngine();

protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const;
    engine::GLView* glView() const;
    // The empty scene made by SetUp (or the one running now, after a scene change).
    engine::Scene* scene() const;

    // Fixed frames of 1/60 s.
    void step(int frames = 1);
    // As many frames as the seconds make, rounded to the nearest frame.
    void stepSeconds(float seconds);
    static int framesFor(float seconds);

    // Touches in design coordinates, one finger (id 0 unless given).
    void touchBegan(const engine::Vec2& point, int id = 0);
    void touchMoved(const engine::Vec2& point, int id = 0);
    void touchEnded(const engine::Vec2& point, int id = 0);
    void touchCancelled(const engine::Vec2& point, int id = 0);
    void tap(const engine::Vec2& point, int id = 0);
    // Began at from, moves in equal steps, ended at to.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 4, int id = 0);
    // Press then release.
    void pressKey(engine::KeyCode key);
    void keyDown(engine::KeyCode key);
    void keyUp(engine::KeyCode key);
};

}  // namespace testing_support
