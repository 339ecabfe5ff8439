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

// The pieces every shelf layout is built of: the items stand one per column, 100 wide and 120 high.
constexpr double kShelfColumn = 100.0;
constexpr double kShelfHeight = 120.0;
// The middle of column n (from 1).
double shelfColumn(int n);
// Item n's node at the middle of its column: an image with a picture, else a plain node.
LayoutNode shelfItem(int n, const ShelfItemLayout& item);
// Item n's picture "Material_Image%d" at the middle of its column.
LayoutNode shelfItemImage(int n, const std::string& picture);
// A panel as large as a shelf of that many columns.
LayoutNode shelfPanel(const std::string& name, int columns);
// The "Collision_Panel" of a shelf of count items: one hit panel "Collision_Panel%d" per column, as wide
// as the column but for a margin.
LayoutNode shelfHitPanels(int count);
// The "Lock_Panel" of a shelf of that many columns: a lock picture "Lock_Image%d" over each of the first
// locks columns.
LayoutNode shelfLocks(int columns, int locks, const std::string& picture);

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
