#pragma once

#include "level/StandInScene.h"

// The level scene of the Chinese restaurant (shop 10).
class ChineseFoodScene : public StandInLevelScene<ChineseFoodScene> {
public:
    static constexpr const char* kClassName = "ChineseFoodScene";
};
