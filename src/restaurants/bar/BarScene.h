#pragma once

#include "level/StandInScene.h"

// The level scene of the bar (shop 7).
class BarScene : public StandInLevelScene<BarScene> {
public:
    static constexpr const char* kClassName = "BarScene";
};
