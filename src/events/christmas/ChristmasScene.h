#pragma once

#include "level/StandInScene.h"

// The Christmas restaurant's level scene (shop 14), reached through next-scene id 4.
class ChristmasScene : public StandInFixedScene<ChristmasScene> {
public:
    static constexpr const char* kClassName = "ChristmasScene";
    static constexpr const char* kLayoutPath = "Scene/Christmas/Christmas.csb";
};
