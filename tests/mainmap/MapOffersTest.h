#pragma once

#include <string>

#include "support/MainMapTest.h"
#include "ui/ViewArgs.h"

namespace mainmap_test {

// The main map with the offer tables at their full row counts and goal texts that show their targets:
// - "FailRechargePack" 6 rows (diamonds 72, 144, 360, 80, 160, 400), "PreferentialRechargePack" 3 (gold and
//   diamonds 60000 + 300, 0 + 30, 0 + 0), "DailyRechargePack" 3 (90, 180, 450), "ChristmasActivity" 4
//   (30000 + 300, 0 + 30, 0 + 0, 500 gold without a diamond key), "NewYearActivity" 3 (30000 + 300, 0 + 30,
//   0 + 0), "RedeemCode" 2 (500 + 20, 0 + 20), "PigStorage" 2 (targets 300 and 120), "sprintactivity" 3;
//   "dorbuygold" and "dorbuydiamond" 7 each (give 1000 k and 10 k, extra 100 k and 1 k for k = 1 to 7),
//   "yiyuan" one row of 60 diamonds and no gold.
// - Texts: "text1012" to "text1017", "text1043" to "text1046" and "text1049" to "text1051" are "<key> %d";
// the
//   countdown keys "text1018", "text1025" and "text1032" are bitmap-font texts "<key>".
class MapOffersTest : public testing_support::MainMapTest {
protected:
    void SetUp() override;

    // The first discount opening of this month began a minute ago and runs on; the second is far ahead.
    void openDiscountNow();
    // A stored moment, as the save keeps it.
    void setMoment(const std::string& table, const std::string& column, int64_t moment);

    // The entry of the common prize view's list.
    static engine::Variant prize(int type, int amount);
};

}  // namespace mainmap_test
