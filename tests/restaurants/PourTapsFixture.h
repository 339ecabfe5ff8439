#pragma once

#include <string>
#include <vector>

#include "StationFixture.h"

namespace engine {
class SkeletonAnimation;
}

// A row of taps tested alone, on layouts and skeletons of the suite's own: each layout level n holds
// n + 1 taps (the equipment's "num") unless a suite states another count, 100 points apart, with the nodes a
// member names; "time" is 2 at every level unless a suite states its own. Sounds last 10 s.
class PourTapsTest : public StationTest {
protected:
    struct Taps {
        int shop = 0;
        int equipment = 0;
        int food = 0;
        std::string layout;    // below res/GameScene/, "%d" the level + 1
        std::string rootName;  // the layout's root
        bool flowNodes = true;
        std::vector<std::string> tapPictures;  // "Dot_Image%d": one a tap, in Material/<shop>/dot.png
        std::vector<std::string> pictures;     // one a layout, in Material/<shop>/rest.png
        std::string skeleton;                  // below res/AllRes/Spine/, "%d" the food's level + 1
        std::vector<std::string> sounds;       // "voice/Add_Cola"
        int layoutTaps = 0;                    // taps of every level's layout; 0: the level's "num"
    };
    virtual Taps taps() const = 0;
    // The food row (a JSON object) and each level's "time".
    virtual std::string foodRow() const = 0;
    virtual std::vector<int> times() const { return {2, 2}; }
    // The taps ("num") of a level.
    virtual int tapsAt(int level) const { return level + 1; }
    // The length of the pour of skeleton 1, 2, ... (the food's level + 1); the skeleton after the last is
    // missing.
    virtual std::vector<double> pours() const { return {2.0, 2.5, 0.5, 0.0}; }
    // The animations of a skeleton whose pour lasts that long (JSON list entries).
    virtual std::string animations(double pour) const = 0;

    StationTables tables() const override;

    // The layout of a level with count taps.
    std::string layoutOf(int count) const;

    // The tap's record's key as a float.
    static float recordFloat(const engine::VariantList& records, int tap, const char* key);
    static int recordInt(const engine::VariantList& records, int tap, const char* key);
};

// The tables with the sample tree's layouts and skeletons (files below res/) in place of a suite's own.
void useSampleTree(StationTables& tables, const std::vector<std::string>& sampleFiles);
