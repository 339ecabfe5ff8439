#include "state/GlobalData.h"

// Every loading's finishing step calls these; the live-operations calendar gives them their work.
void GlobalData::setupNotification() {}
void GlobalData::updateActivityData() {}
void GlobalData::updateRegisterData() {}
void GlobalData::initComActTimeData() {}
