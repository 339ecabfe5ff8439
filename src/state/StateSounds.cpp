#include "state/StateSounds.h"

#include "engine/base/Log.h"

namespace {

// Registered once by the application: no service state to reset between runs.
StateSounds::Player& registeredPlayer() {
    static StateSounds::Player player = nullptr;
    return player;
}

}  // namespace

void StateSounds::setPlayer(Player player) {
    registeredPlayer() = player;
}

void StateSounds::play(const std::string& name) {
    if (Player player = registeredPlayer()) {
        player(name);
        return;
    }
    engine::Log::warn("Sound", "no sound player registered: %s not played", name.c_str());
}
