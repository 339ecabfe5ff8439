#pragma once

#include <string>

#include "level/machines/CookingPan.h"

// What the crab pots and the shrimp and corn pans have in common: three slots heated by another piece of
// equipment, records naming a material, bars of the seafood sheet, a status raised one stage at a time, a
// tick that goes on after a hand-on and shows each stage's change at once. Each pan adds its sounds, sizes
// and tutorial keys.
PanRules seaPanRules(const std::string& layout, int heater);
