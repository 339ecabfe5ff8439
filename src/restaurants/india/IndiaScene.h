#pragma once

#include "level/StandInScene.h"

// The level scene of the Indian restaurant (shop 12).
class IndiaScene : public StandInLevelScene<IndiaScene> {
public:
    static constexpr const char* kClassName = "IndiaScene";
};
