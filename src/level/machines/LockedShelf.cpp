/*
 * Builds the rules and items of shelves with locks, leaving each shelf to supply its own layout,
 * panel, food ids and picture names.
 */
#include "level/machines/LockedShelf.h"

ShelfRules lockedShelfRules(const std::string& layout, const std::string& itemPanel) {
    ShelfRules rules;
    rules.layout = layout;
    rules.itemPanel = itemPanel;
    rules.collisionPanel = "Collision_Panel";
    rules.coverPanel = "Lock_Panel";
    rules.cover = "Lock_Image%d";
    rules.unownedWithoutSaveRow = true;
    return rules;
}

std::vector<std::string> levelLooks(const std::string& prefix, int first) {
    std::vector<std::string> looks;
    // The position is the level: first 4 gives names ending in "4.png", "5.png" and "6.png" for
    // levels 0 to 2.
    for (int level = 0; level < 3; ++level) looks.push_back(prefix + std::to_string(first + level) + ".png");
    return looks;
}

ShelfItem levelItem(int number, int foodId, const std::string& prefix, int first) {
    ShelfItem item = ShelfItem::numbered(number, foodId);
    item.looks = levelLooks(prefix, first);
    return item;
}
