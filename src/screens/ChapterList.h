#pragma once

#include <functional>

namespace engine {
class Button;
class ListView;
class Node;
}  // namespace engine

// A restaurant's level list as the restaurant menu and the upgrade screen show it: rows of five level
// buttons with their two digits, New Year and collect marks, stars and locks. The restaurant's first level
// is always open; showing it open for the first time saves it so. The list scrolls to the last row holding
// an opened level not yet won.
class ChapterList {
public:
    static constexpr const char* kLayout = "ShopMenu/ChapterMenu/ChapterList.csb";
    static constexpr const char* kGroupLayout = "ShopMenu/ChapterMenu/ChapterGroup.csb";
    static constexpr int kRowLength = 5;
    // Rows that fit the list: shorter lists keep their top in view.
    static constexpr int kRowsShown = 3;

    using Tap = std::function<void(engine::Button* level)>;

    ChapterList() = delete;

    // Fills "Chapter_ListView" of panel (a loaded kLayout) with the restaurant's levels; a level button's tag
    // is its chapter id, its user object its position. Null when the layout lacks the list or its rows.
    static engine::ListView* fill(engine::Node* panel, int shopId, const Tap& onTap);
    // The saved "starlv" of a level; a level without its save row counts as locked.
    static int starsOf(int shopId, int chapterId);
    // A locked level wobbles and takes no touch until its wobble has ended.
    static void wobbleLocked(engine::Button* level);
    // How far down (percent) a list of that many rows scrolls to show the row.
    static float scrollPercent(int row, int rows);
};
