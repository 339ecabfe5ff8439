#pragma once

#include "level/StandInScene.h"

// The level scene of the seafood restaurant (shop 5).
class SeaFoodScene : public StandInLevelScene<SeaFoodScene> {
public:
    static constexpr const char* kClassName = "SeaFoodScene";
};
