#pragma once

#include <string>

// The save store's sound effects (the coins and diamonds of a purchase), played by what the application
// registers at launch (AppDelegate::composeGame: its sound manager), so that the store needs nothing above
// it.
class StateSounds {
public:
    using Player = void (*)(const std::string& name);

    StateSounds() = delete;

    static void setPlayer(Player player);
    // Once, without looping; nothing (logged) before a player is registered.
    static void play(const std::string& name);
};
