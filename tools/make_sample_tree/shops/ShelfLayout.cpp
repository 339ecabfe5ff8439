/*
 * Builds shelf layouts from columns of one fixed size. Items, hit panels, covers and locks all
 * take their x from shelfColumn, which keeps them in line. A caller first gets each item's node
 * from shelfItemLooks, which also registers its pictures or small layouts, then passes the
 * collected items to shelfLayout or machineShelfLayout. Those two differ in their covers and in
 * which panel holds the hit panels.
 */
#include "shops/ShelfLayout.h"

#include "Shop.h"

namespace sample_tree {

namespace {

// Each hit panel is 90 by 100 and starts 45 left of the column's middle, so column 2, with its
// middle at 150, has its panel at 105.
std::vector<LayoutNode> hitPanels(int count) {
    return slots(count, [](int n) {
        return panel(slotName("Collision_Panel%d", n), kShelfColumn - 10, kShelfHeight - 20)
            .at(shelfColumn(n) - 45, 10);
    });
}

// The items, one per column, below the panel.
LayoutNode itemPanel(const std::vector<ShelfItemLayout>& items) {
    const int count = static_cast<int>(items.size());
    LayoutNode originals = shelfPanel("OriginalMaterial_Panel", count);
    // Slots count from 1 and the vector from 0.
    originals.children(slots(count, [&](int n) { return shelfItem(n, items[static_cast<size_t>(n - 1)]); }));
    return originals;
}

}  // namespace

// Column 1 gives 50 and column 3 gives 250; n = 0 would land left of the shelf.
double shelfColumn(int n) {
    return kShelfColumn * (n - 1) + kShelfColumn / 2;
}

// An empty picture is how shelfItemLooks marks a food that has a layout per level.
LayoutNode shelfItem(int n, const ShelfItemLayout& item) {
    if (item.picture.empty()) return node(item.node).at(shelfColumn(n), kShelfHeight / 2);
    return image(item.node, item.picture).at(shelfColumn(n), kShelfHeight / 2);
}

LayoutNode shelfItemImage(int n, const std::string& picture) {
    return shelfItem(n, {slotName("Material_Image%d", n), picture});
}

LayoutNode shelfPanel(const std::string& name, int columns) {
    return panel(name, kShelfColumn * columns, kShelfHeight);
}

LayoutNode shelfHitPanels(int count) {
    return shelfPanel("Collision_Panel", count).children(hitPanels(count));
}

// The panel spans all columns even when fewer are locked. A locks count above columns would put
// pictures past its edge.
LayoutNode shelfLocks(int columns, int locks, const std::string& picture) {
    return shelfPanel("Lock_Panel", columns).children(slots(locks, [&](int n) {
        return image(slotName("Lock_Image%d", n), picture).at(shelfColumn(n), kShelfHeight / 2);
    }));
}

Layout shelfLayout(const std::string& key, const std::string& rootName,
                   const std::vector<ShelfItemLayout>& items, const std::string& coverPicture) {
    const int count = static_cast<int>(items.size());
    Layout layout;
    layout.key = key;
    LayoutNode originals = itemPanel(items);
    // Here the hit panels join the items in "OriginalMaterial_Panel"; machineShelfLayout gives
    // them a panel of their own.
    originals.children(hitPanels(count));
    LayoutNode covers = shelfPanel("Cover_Panel", count);
    covers.children(slots(count, [&](int n) {
        return image(slotName("Cover_Image%d", n), coverPicture).at(shelfColumn(n), kShelfHeight / 2);
    }));
    layout.root = node(rootName).size(kShelfColumn * count, kShelfHeight).children({originals, covers});
    return layout;
}

Layout machineShelfLayout(const std::string& key, const std::string& rootName,
                          const std::vector<ShelfItemLayout>& items) {
    const int count = static_cast<int>(items.size());
    Layout layout;
    layout.key = key;
    layout.root = node(rootName)
                      .size(kShelfColumn * count, kShelfHeight)
                      .children({itemPanel(items), shelfHitPanels(count)});
    return layout;
}

// Clears pictures before filling it, so the caller always gets exactly three names, by level from
// 0, without the material folder.
ShelfItemLayout shelfItemLooks(Shop& shop, const ShelfLooks& looks, int n, int id, int first,
                               std::vector<std::string>& pictures) {
    const std::string number = std::to_string(n);
    const std::string food = std::to_string(id);
    pictures.clear();
    // With first 20 the names are "sf20.png" to "sf22.png"; with first 0 and id 1085,
    // "sf1085_1.png" to "sf1085_3.png". Zero is the marker for the second form, so it can't be a
    // picture number.
    for (int level = 0; level < 3; ++level)
        pictures.push_back(first ? looks.prefix + std::to_string(first + level) + ".png"
                                 : looks.prefix + food + "_" + std::to_string(level + 1) + ".png");
    if (first) {
        for (const std::string& picture : pictures) shop.picture(looks.material + picture, 90, 70);
        return {"Material_Image" + number, looks.material + pictures[0]};
    }
    // The level in the layout's key counts from 1, the index into pictures from 0.
    for (int level = 1; level <= 3; ++level)
        shop.layout(itemLayout(looks.layouts + food + "/" + std::to_string(level) + ".csb",
                               looks.material + pictures[static_cast<size_t>(level - 1)]));
    return {"Material_Node" + number, ""};
}

Layout itemLayout(const std::string& key, const std::string& picture) {
    Layout layout;
    layout.key = key;
    layout.root = node("Item").children({image("Item_Image", picture)});
    layout.animation("play", 0.5);
    // The scale starts and ends at 1, so the swell to 1.05 can repeat without a jump.
    layout.tracks.push_back({"Item_Image", "scale", {{0, Json(1)}, {15, Json(1.05)}, {30, Json(1)}}});
    return layout;
}

}  // namespace sample_tree
