#pragma once

#include "level/StandInScene.h"

// The level scene of the western restaurant (shop 3).
class WesternFoodScene : public StandInLevelScene<WesternFoodScene> {
public:
    static constexpr const char* kClassName = "WesternFoodScene";
};
