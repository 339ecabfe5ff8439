#pragma once

#include <string>
#include <vector>

#include "Layout.h"

namespace sample_tree {

class Shop;

// The layout of a supply shelf: item nodes and hit panels "Collision_Panel%d" in "OriginalMaterial_Panel",
// covers "Cover_Image%d" in "Cover_Panel", one column per item.
struct ShelfItemLayout {
    std::string node;     // "Material_Image1", or a plain node "Material_Node3" that carries a layout
    std::string picture;  // the level-0 picture of an image item; empty for a plain node
};

Layout shelfLayout(const std::string& key, const std::string& rootName,
                   const std::vector<ShelfItemLayout>& items, const std::string& coverPicture);

// The layout of a shelf of the machine map: item nodes in "OriginalMaterial_Panel", their hit panels
// "Collision_Panel%d" in a "Collision_Panel" of their own, no covers; one column per item.
Layout machineShelfLayout(const std::string& key, const std::string& rootName,
                          const std::vector<ShelfItemLayout>& items);

// What a shelf item n (from 1) shows by owned level, with its node in the shelf's layout. With a first
// number: the pictures "<prefix><first + level>.png" of the material folder (90 x 70), on an image; without:
// "<prefix><id>_<level + 1>.png", each carried by the item layout "<layouts><id>/<level + 1>.csb", on a
// plain node. The pictures' names by level go to pictures.
struct ShelfLooks {
    std::string material;  // "AllRes/Picture/Material/5/"
    std::string prefix;    // "sf"
    std::string layouts;   // "GameScene/Scene/SeaFood/SeaAccessoriesL/"
};
ShelfItemLayout shelfItemLooks(Shop& shop, const ShelfLooks& looks, int n, int id, int first,
                               std::vector<std::string>& pictures);

// A small layout an item node carries for one owned level: one picture and an animation "play".
Layout itemLayout(const std::string& key, const std::string& picture);

}  // namespace sample_tree
