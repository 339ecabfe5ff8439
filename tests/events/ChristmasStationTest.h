#pragma once

#include <string>
#include <vector>

#include "restaurants/StationFixture.h"

namespace events_test {

// The Christmas machines alone, over shop-14 tables of the fixture's own and the sample tree's layouts,
// sheet and skeleton:
// - shelf foods 1288 to 1291 (toppings, "ct" 2) and 1292, 1296 (roasts, "ct" 1, on to the oven 2104);
//   the roasts' done stages 1294 and 1298, the plates' bases; candy 1287 of the candy machine 2102 with
//   the "wt" of candyWait (none: no "wt"); a food 1030 of shop 2.
// - dishes: 1294 [1294], 1298 [1298], 5020 [1294, 1290], 5021 [1294, 1291], 5022 [1294, 1290, 1291],
//   5023 [1298, 1288], 5024 [1298, 1289] (no picture); a suite may leave rows out (keepsRow).
// - the candy machine 2102: "lv" {"time" 2, "num" 3}, {"time" 2, "num" 2}; the plates 2103: "lv"
//   {"time" 0, "num" 2}, {"time" 1, "num" 4}. Everything owned at level 0.
class ChristmasStationTest : public StationTest {
protected:
    static constexpr int kChristmas = 14;
    static constexpr int kCandyMachine = 2102;
    static constexpr int kPlates = 2103;
    static constexpr int kCandy = 1287;

    StationTables tables() const override;
    // The candy's "wt"; "" for a row without one.
    virtual std::string candyWait() const { return "7"; }
    virtual bool keepsRow(int /*dish*/) const { return true; }

    // The sounds started since the last clearing, in order.
    static std::vector<std::string> soundsPlayed();
};

}  // namespace events_test
