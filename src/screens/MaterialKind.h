#pragma once

#include <string>

#include "engine/base/Variant.h"

// The result of a kind's recommendation: the item to upgrade next (-1 none) and its position in the
// kind's shown list (0 when none).
struct MaterialRecommendation {
    int id = -1;
    int position = 0;
};

// One kind of a restaurant's upgradable items, by the material tab that shows it: 1 foods, 2 machines,
// 3 decorations (the tab's number minus one on both menus that show them).
struct MaterialKind {
    int theme;
    const char* word;       // the save store's kind word: "food", "equip", "interior"
    const char* table;      // the configuration table: "food", "facility", "adorn"
    const char* saveTable;  // the save table: "fooddata", "equipmentdata", "interiordata"
    int statisticSubtype;

    // Null for a number that names no material tab.
    static const MaterialKind* ofTheme(int theme);
    // Null for another word.
    static const MaterialKind* ofWord(const std::string& word);

    // Every item of the restaurant in table order, and those whose "sflag" is nonzero or absent; null when
    // the restaurant has none.
    const engine::VariantList* allIds(int shopId) const;
    const engine::VariantList* shownIds(int shopId) const;
    const engine::VariantMap* config(int shopId, int id) const;
    engine::VariantMap* saved(int shopId, int id) const;
    // The saved "materiallv"; an item without a save row counts as not owned (-1).
    int savedLevel(int shopId, int id) const;

    // The owned item of the lowest level, then of the lowest "plv", then the later one; none when that item
    // cannot rise any more. A kind without shown items has none (and is logged).
    MaterialRecommendation recommend(int shopId) const;
};
