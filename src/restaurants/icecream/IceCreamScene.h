#pragma once

#include "level/StandInScene.h"

// The level scene of the ice-cream restaurant (shop 2).
class IceCreamScene : public StandInLevelScene<IceCreamScene> {
public:
    static constexpr const char* kClassName = "IceCreamScene";
};
