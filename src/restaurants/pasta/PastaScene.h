#pragma once

#include "level/StandInScene.h"

// The level scene of the pasta restaurant (shop 6).
class PastaScene : public StandInLevelScene<PastaScene> {
public:
    static constexpr const char* kClassName = "PastaScene";
};
