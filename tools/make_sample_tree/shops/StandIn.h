#pragma once

#include <string>

namespace sample_tree {

class Shop;

// What a restaurant's levels load before its own scene and dishes are described: a scene layout of the
// level's size under the scene's name, three foods of one station, two dishes of them and three levels
// that order them. A restaurant drops it piece by piece as its own parts take over.
void standInScene(Shop& shop, const std::string& key, const std::string& rootName);
void standInRows(Shop& shop);
// The stand-in rows' one station, where a restaurant's foods go until the station their scene names is
// described.
int standInStation(const Shop& shop);

}  // namespace sample_tree
