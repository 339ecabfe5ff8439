#pragma once

#include <string>
#include <vector>

#include "level/machines/SupplyShelf.h"

// The rules of a shelf whose items' hit panels stand in "Collision_Panel" and whose locks are
// "Lock_Image<n>" in "Lock_Panel"; a food without its save row stays locked. itemPanel holds the items
// (empty: the layout's root).
ShelfRules lockedShelfRules(const std::string& layout, const std::string& itemPanel);

// The looks of a shelf item at levels 0, 1 and 2: the pictures "<prefix><first>.png" and the next two.
std::vector<std::string> levelLooks(const std::string& prefix, int first);

// Shelf item number from 1 ("Material_Image<number>") holding the food, with the level looks from
// "<prefix><first>.png".
ShelfItem levelItem(int number, int foodId, const std::string& prefix, int first);
