#pragma once

#include <string>

#include "level/machines/PlateStation.h"

// What the crab and the shrimp plates have in common: three plates opened one per owned level, each drawn
// smaller than the one before, sounding a food put on and a dish lifted. Each row adds its tutorial gate and
// its way with a base it cannot draw.
PlateRules seaSlaverRules(const std::string& layout, int basePlate);
