#pragma once

#include <string>

#include "level/BaseGameScene.h"

namespace engine {
class Scene;
}

// The level scene of the hamburger restaurant (shop 1). So far it starts play when the target prompt has
// closed; its machines, touches and tutorial gates are still to come.
class HamburgerScene : public BaseGameScene {
public:
    static constexpr const char* kClassName = "HamburgerScene";

    // Null when the level cannot be built (the selected level has no row).
    static HamburgerScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    void registerEventDispatcher() override;
};
