#pragma once

// What the player's level of a station gives it, read once when the station is built: the level
// ("materiallv" of the save row, below 0 not owned), the index of the equipment's "lv" entry that serves it
// and that entry's "time" and "num"; all -1 when not owned.
struct EquipmentLevel {
    // The keys of the entry a station reads; a key it reads must be there, the other stays -1.
    enum class Keys { TimeAndNum, Time, Num };

    int level = -1;
    int entry = -1;
    float time = -1.0f;
    int num = -1;

    bool owned() const { return level >= 0; }
    // "time" as whole seconds, for the stations that count whole seconds (the int range's end past it).
    int seconds() const;

    // The save row and the configuration row must exist and hold the keys: a missing one is the fatal
    // missing-key error. A level past the end of "lv" takes the last entry.
    static EquipmentLevel read(int shopId, int equipmentId, Keys keys = Keys::TimeAndNum);
};
