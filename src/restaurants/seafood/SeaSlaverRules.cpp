/*
 * Builds the plate rules that both seafood plate rows start from, with the same base food on all
 * three plates.
 */
#include "restaurants/seafood/SeaSlaverRules.h"

PlateRules seaSlaverRules(const std::string& layout, int basePlate) {
    PlateRules rules;
    rules.layout = layout;
    rules.plates = 3;
    rules.plateImage.clear();
    rules.openPerLevel = 1;
    rules.openAtLevelZero = 1;
    rules.baseFoods = {basePlate, basePlate, basePlate};
    // Each scale is 0.95 of the one before: 0.95 * 0.95 = 0.9025.
    rules.scales = {1.0f, 0.95f, 0.9025f};
    rules.addSound = "voice/In_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    return rules;
}
