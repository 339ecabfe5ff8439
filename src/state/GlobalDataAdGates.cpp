#include "data/ConfigValue.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

bool GlobalData::timeEnoughshowAd() {
    // The server value already stands at its default (10 minutes) when the host has none.
    const int minutes = ConfigValue::require(getPlayerData(), "playtime", "userdata").asInt();
    return minutes >= SDKManager::getServerConfig(0);
}
