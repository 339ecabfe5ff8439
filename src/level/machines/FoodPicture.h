#pragma once

#include "engine/base/Variant.h"

namespace engine {
class ImageView;
}

// A food's picture in a station slot: the "img" list of the food row holds one entry per ingredient level,
// each a picture name ("pic") and an optional scale ("pics", 1 when absent).
class FoodPicture {
public:
    FoodPicture() = delete;

    // The common sheet's picture of nothing, which a free slot shows.
    static constexpr const char* kEmpty = "AllRes/Picture/Common/null.png";
    // A free slot's picture: the empty one, hidden, tagged -1.
    static engine::ImageView* emptySlot();

    // The player's level of a food ("materiallv" of its save row, required).
    static int foodLevel(int shopId, int foodId);
    // The player's level of the food's raw material.
    static int ingredientLevel(int shopId, int foodId);
    // The entry at that level, or null when the level is outside the list.
    static const engine::VariantMap* entryAt(const engine::VariantList& entries, int level);
    // "AllRes/Picture/<folder>/<shop>/<pic>" as the picture's sprite frame, at the entry's scale: the
    // station pictures are in "Gameshop", the finished portions in "Material".
    static void show(engine::ImageView* picture, int shopId, const engine::VariantMap& entry,
                     const char* folder = "Gameshop");
    // Whether the entry's sprite frame is there to be shown.
    static bool canShow(int shopId, const engine::VariantMap& entry, const char* folder = "Gameshop");
};
