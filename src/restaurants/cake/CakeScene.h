#pragma once

#include "level/StandInScene.h"

// The level scene of the cake shop (shop 8).
class CakeScene : public StandInLevelScene<CakeScene> {
public:
    static constexpr const char* kClassName = "CakeScene";
};
