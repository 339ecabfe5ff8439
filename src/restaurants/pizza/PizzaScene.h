#pragma once

#include "level/StandInScene.h"

// The level scene of the pizza restaurant (shop 9).
class PizzaScene : public StandInLevelScene<PizzaScene> {
public:
    static constexpr const char* kClassName = "PizzaScene";
};
