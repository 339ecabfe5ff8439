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
// - the oven 2104's chains 1293 (roasting, "ct" 0, the "wt" of roastWait) -> 1294 (done, "wt" 8) -> 1295
//   (burnt, "wt" 0), and 1297 ("wt" 10) -> 1298 ("wt" 8) -> 1299 ("wt" 0); 1300 ("wt" 8) of no origin's
//   pictures, whose next stage 1288 is the plates'. The wine 1285 of the dispenser 2101 (the "wt" of
//   wineWait) -> 1286, the full glass.
// - dishes: 1294 [1294], 1298 [1298], 5020 [1294, 1290], 5021 [1294, 1291], 5022 [1294, 1290, 1291],
//   5023 [1298, 1288], 5024 [1298, 1289] (no picture); a suite may leave rows out (keepsRow).
// - the candy machine 2102: "lv" {"time" 2, "num" 3}, {"time" 2, "num" 2}; the plates 2103: "lv"
//   {"time" 0, "num" 2}, {"time" 1, "num" 4}; the oven: {"time" 5, "num" 2}, {"time" 5, "num" 4}; the
//   dispenser: {"time" 2, "num" 2}, {"time" 2, "num" 3}. Everything owned at level 0.
class ChristmasStationTest : public StationTest {
protected:
    static constexpr int kChristmas = 14;
    static constexpr int kCandyMachine = 2102;
    static constexpr int kPlates = 2103;
    static constexpr int kCandy = 1287;
    static constexpr int kOven = 2104;
    static constexpr int kWineMachine = 2101;

    StationTables tables() const override;
    // The candy's "wt"; "" for a row without one.
    virtual std::string candyWait() const { return "7"; }
    virtual std::string roastWait() const { return "10"; }
    virtual std::string wineWait() const { return "6"; }
    virtual bool keepsRow(int /*dish*/) const { return true; }

    // The sounds started since the last clearing, in order.
    static std::vector<std::string> soundsPlayed();
};

}  // namespace events_test
