#pragma once

#include <initializer_list>
#include <vector>

#include "CustomerFixture.h"

// Waves and play on the customer fixture. Written over its tables:
// - roles 6 and 7 with "change" 0.3 (the example's figure and patience), besides 1 to 5 without "change";
// - shop 1 levels (chapter: what it is for), each of role 1 unless said, target 1000 without "stargold":
//   5 orders: waves [mx 1, op 3], [mx 2], [mx 1, gp 2], [mx 0]; entries 4002 (gp 1, companion 1013 at bp
//     100), 1079 (gp 2, companion 1013 at bp 0), 1020 (gp 2), 1030 (p 0);
//   6 filtered ("Filter" 1): one wave of mx 2; entries 4002, 1013, 1079 (companion 4002 at bp 100);
//   7 waves: [2 customers, wt 1, ti 2, stp 1, op 3], [1, wt 1.5, ti 0.5, stp 3], [1, wt 0.5, ti 1, stp 1];
//   8 a full room: 8 customers, wt and ti 0.1, stp 4;
//   9 quiet, 90 s: its customers come after 500 s (never in a test);
//   10 "role" [] ; 11 role 4, who cannot be made; 12 a wave of group 7, which no entry has; 13 a wave of
//     orders of up to 100000 foods, then one of up to 3; its one entry 4002;
// - "ChristmasMan": showpercent 30, LimitNum 3, duration 3 s;
// - the sounds of the spawner, the timer and the stars.
class WavesFixture : public CustomerFixture {
protected:
    enum Chapter {
        kOrders = 5,
        kFiltered = 6,
        kWaves = 7,
        kFullRoom = 8,
        kQuiet = 9,
        kEmptyRoles = 10,
        kUnmakeable = 11,
        kNoGroupEntry = 12,
        kLongOrders = 13
    };
    enum ChangeRole { kChoosy = 6, kChoosyToo = 7 };

    // One CommonMethod::getRand(from, to) that gives value.
    struct Draw {
        int value;
        int from;
        int to;
    };

    void beforeStart() override;

    // The raw draw that makes getRand(from, to) give value.
    static int rawFor(const Draw& draw);
    // The draws, in order, before the C generator takes over again.
    static void script(std::initializer_list<Draw> draws);
    static void script(const std::vector<Draw>& draws);

    // Enters the level and holds it in a state whose update does nothing: nothing spawns, nothing is
    // collected unless the test asks.
    testing_support::TestLevelScene* enterHeld(int chapter);
    // Enters the level and starts play (state 5; no tick yet).
    testing_support::TestLevelScene* enterPlaying(int chapter);

    static std::vector<int> ids(const engine::VariantList& list);
};
