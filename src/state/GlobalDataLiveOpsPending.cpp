#include "state/GlobalData.h"

// The calendar's parts that are not written yet; each leaves the game state as it is until it is.
void GlobalData::setupNotification() {}
void GlobalData::checkNotification() {}
void GlobalData::initComActTimeData() {}
