#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The advice splash the application starts with: its layout for two seconds, then a one-second fade into
// the title screen. It reads and writes no game data.
class AdviceScene : public engine::Layer {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 1.0f;

    static engine::Scene* createScene();
    static AdviceScene* create();
    bool init() override;
    std::string getDescription() const override { return "AdviceScene"; }
};
