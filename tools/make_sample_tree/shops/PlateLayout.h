#pragma once

#include <string>
#include <vector>

#include "Layout.h"

namespace sample_tree {

class Shop;

// The layout of a row of assembly plates: per plate a lock picture (lockName, "Lock_Image%d"), a food anchor
// (anchorName, "FoodNode%d") and a hit panel "Collision_Panel%d"; with a plate picture, "Plate_Image%d"
// carries the anchor.
struct PlateRow {
    std::string key;
    std::string rootName;
    int plates = 0;
    std::string plateImage;  // the plate picture's frame; empty: no plate pictures
    std::string lockImage;
    double column = 110.0;  // the width each plate takes
    std::string lockName = "Lock_Image%d";
    std::string anchorName = "FoodNode%d";
};
Layout plateLayout(const PlateRow& row);
// The same row with each plate's parts side by side at the plate's place rather than nested: all the plate
// pictures "PlateImage%d", then the anchors, the locks (none when lockImage is empty) and the hit panels.
Layout plateLayoutSideBySide(const PlateRow& row);

// The plates' machine row: "num" is the open plates of each owned level.
void plateStation(Shop& shop, int id, const std::string& name, int text, const std::string& chinese,
                  const std::vector<int>& openByLevel);

// A dish made on a plate, of foods in the order they land, with its own picture "dish<id>.png" drawn
// while the player owns each of them. With the plates' station, the dish has a food row too: it is dragged
// off its plate ("ct" 2), as a scene that reads the picked food's row needs.
void plateDish(Shop& shop, int dish, const std::vector<int>& foods, int station = 0);

}  // namespace sample_tree
