#pragma once

#include "level/StandInScene.h"

// The level scene of the hamburger restaurant (shop 1).
class HamburgerScene : public StandInLevelScene<HamburgerScene> {
public:
    static constexpr const char* kClassName = "HamburgerScene";
};
