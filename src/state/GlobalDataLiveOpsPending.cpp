#include "state/GlobalData.h"

// The calendar's parts that are not written yet; each leaves the game state as it is until it is.
void GlobalData::initColActTimeData() {}
void GlobalData::initSprintActTimeData() {}
void GlobalData::updateColActData() {}
void GlobalData::updateSprActData() {}
void GlobalData::checkColActNumData() {}
