#include "shops/ShelfLayout.h"

namespace sample_tree {

namespace {

const double kColumn = 100.0;
const double kHeight = 120.0;

double column(int n) {
    return kColumn * (n - 1) + kColumn / 2;
}

// The items, one per column, below the panel.
LayoutNode itemPanel(const std::vector<ShelfItemLayout>& items) {
    const int count = static_cast<int>(items.size());
    LayoutNode originals = panel("OriginalMaterial_Panel", kColumn * count, kHeight);
    originals.children(slots(count, [&](int n) {
        const ShelfItemLayout& item = items[static_cast<size_t>(n - 1)];
        if (item.picture.empty()) return node(item.node).at(column(n), kHeight / 2);
        return image(item.node, item.picture).at(column(n), kHeight / 2);
    }));
    return originals;
}

std::vector<LayoutNode> hitPanels(int count) {
    return slots(count, [](int n) {
        return panel(slotName("Collision_Panel%d", n), kColumn - 10, kHeight - 20).at(column(n) - 45, 10);
    });
}

}  // namespace

Layout shelfLayout(const std::string& key, const std::string& rootName,
                   const std::vector<ShelfItemLayout>& items, const std::string& coverPicture) {
    const int count = static_cast<int>(items.size());
    const double width = kColumn * count;
    Layout layout;
    layout.key = key;
    LayoutNode originals = itemPanel(items);
    originals.children(hitPanels(count));
    LayoutNode covers = panel("Cover_Panel", width, kHeight);
    covers.children(slots(count, [&](int n) {
        return image(slotName("Cover_Image%d", n), coverPicture).at(column(n), kHeight / 2);
    }));
    layout.root = node(rootName).size(width, kHeight).children({originals, covers});
    return layout;
}

Layout machineShelfLayout(const std::string& key, const std::string& rootName,
                          const std::vector<ShelfItemLayout>& items) {
    const int count = static_cast<int>(items.size());
    Layout layout;
    layout.key = key;
    layout.root =
        node(rootName)
            .size(kColumn * count, kHeight)
            .children({itemPanel(items),
                       panel("Collision_Panel", kColumn * count, kHeight).children(hitPanels(count))});
    return layout;
}

Layout itemLayout(const std::string& key, const std::string& picture) {
    Layout layout;
    layout.key = key;
    layout.root = node("Item").children({image("Item_Image", picture)});
    layout.animation("play", 0.5);
    layout.tracks.push_back({"Item_Image", "scale", {{0, Json(1)}, {15, Json(1.05)}, {30, Json(1)}}});
    return layout;
}

}  // namespace sample_tree
