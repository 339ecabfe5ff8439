#pragma once

#include "PanFixture.h"

// The seafood pans on the sample tree's layouts and skeletons. Equipment 2042, 2043 and 2044, which heat
// them, take 2 s off each wait at level 0 and 3 s at level 1 (their last); the corn pan's own level says 1 s.
// Each pan's foods (PanFoods) wait 10 s raw, 10 s cooked, 1 s when quick: the crab's from 1100, the
// shrimp's from 1200, the corn's from 1300. Food 1091, whose level picks the pot, is owned at level 0.
class SeafoodPanTest : public PanTest {
protected:
    static constexpr int kSeafood = 5;

    StationTables tables() const override;
};
