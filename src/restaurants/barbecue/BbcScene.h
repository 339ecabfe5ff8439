#pragma once

#include "level/StandInScene.h"

// The level scene of the barbecue restaurant (shop 11).
class BbcScene : public StandInLevelScene<BbcScene> {
public:
    static constexpr const char* kClassName = "BbcScene";
};
