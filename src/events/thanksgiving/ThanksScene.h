#pragma once

#include "level/StandInScene.h"

// The Thanksgiving restaurant's level scene (shop 13), reached through next-scene id 2.
class ThanksScene : public StandInFixedScene<ThanksScene> {
public:
    static constexpr const char* kClassName = "ThanksScene";
    static constexpr const char* kLayoutPath = "Scene/ThanksGiving/ThanksGiving.csb";
};
