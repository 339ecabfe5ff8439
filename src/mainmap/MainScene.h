#pragma once

#include "level/StandInScene.h"

namespace engine {
class Scene;
}

// The main map: its layout under "rootlayer" and, above it, the touch layer "touchlayer" that restarts the
// idle count on every touch that begins anywhere on the scene.
class MainScene : public StandInFixedScene<MainScene> {
public:
    static constexpr const char* kClassName = "MainScene";
    static constexpr const char* kLayoutPath = "MainScene.csb";

    static engine::Scene* createScene();
    void setuptouchlayer(engine::Scene* scene);
    void touchlayercallback() { m_nidletime = 0; }

private:
    int m_nidletime = 0;  // whole seconds without a touch
};
