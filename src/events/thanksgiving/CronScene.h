#pragma once

#include "level/StandInScene.h"

// The corn mini-game, reached through next-scene id 3.
class CronScene : public StandInFixedScene<CronScene> {
public:
    static constexpr const char* kClassName = "CronScene";
    static constexpr const char* kLayoutPath = "Scene/CornScene/CornScene.csb";
};
