#pragma once

#include "level/StandInScene.h"

// The level scene of the sushi restaurant (shop 4).
class SuShiScene : public StandInLevelScene<SuShiScene> {
public:
    static constexpr const char* kClassName = "SuShiScene";
};
