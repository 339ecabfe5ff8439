/*
 * Fills one rule set shared by the seafood pans, leaving sounds, sizes and tutorial keys for each
 * pan to add to the returned copy.
 */
#include "restaurants/seafood/SeaPanRules.h"

PanRules seaPanRules(const std::string& layout, int heater) {
    PanRules rules;
    rules.layout = layout;
    rules.firstStageBar = "AllRes/Picture/Material/%d/sf86.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/sf85.png";
    // Copies the path set above, so it must stay below that assignment.
    rules.burntStageBar = rules.firstStageBar;
    rules.smoothBars = true;
    rules.slots = 3;
    rules.foodKey = "materialid";
    rules.statusKey = "Materialstatus";
    rules.timeEquipment = heater;
    rules.ownTime = false;
    rules.statusFromOldStatus = true;
    rules.endTickAfterHandOn = false;
    rules.everyTickLook = false;
    return rules;
}
