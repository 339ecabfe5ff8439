#pragma once

#include <string>

#include "StationFixture.h"

// The sushi restaurant's stations and shelves on the sample tree's layouts and sheets, over tables of the
// fixture's own, every food and machine owned at level 0.
//
// Foods: the nine ingredients 1070 to 1078 (1072 the base), the dessert 1079 and the failed dish 4425.
// Dishes on their way: 4460 [1072, 1075] turns into 4418, 4461 [1072, 1075, 1073] into 4419 (which has no
// picture), 4462 [1072, 1071] into 4416, 4463 [1072, 1077] has no "upid". Finished dishes 4416, 4418 and
// 4425 are drawn from the base's piece. Stations 2027: "lv" {"time" 10, "num" 2}, {"time" 2, "num" 3},
// {"time" 1, "num" 3}; dessert shelf 2029: "num" 2, 3, 4.
class SushiStationTest : public StationTest {
protected:
    static constexpr int kSushi = 4;

    StationTables tables() const override;
    // The composition table's rows (a JSON list), which a suite may change.
    virtual std::string composeRows() const;

    // The level (shop 4, chapter 1) has a tutorial not yet done, which runs at the key.
    void runTutorial(const std::string& key);
};
