#pragma once

namespace sample_tree {

// Where the sushi scene places its machines (each node's position in "Operation_Panel", which covers the
// whole 1664 x 768 design area) and the points of the tutorial's hints that follow from them. The
// machines' own layouts give the offsets: a shelf item is 100 wide, a station's hit panel lies at (5, 50)
// of it and its Make button at (65, 25), a tray slot is 130 wide, a warmer slot 110.
namespace sushi_places {

struct Point {
    int x;
    int y;
};

constexpr Point kShelf{150, 0};
constexpr Point kStations{700, 140};
constexpr Point kKeepHot{1000, 200};
constexpr Point kWarmer{1420, 200};
constexpr Point kBottleTray{1100, 10};
constexpr Point kDessert{1320, 20};
constexpr Point kMenu{200, 220};  // the recipe book's button, 120 x 120
constexpr int kMenuSize = 120;
constexpr Point kTrash{10, 10};  // the trash's drop zone, 120 x 140
constexpr int kTrashWidth = 120;
constexpr int kTrashHeight = 140;

// The centre of shelf item n (1 to 9).
constexpr Point shelfItem(int n) {
    return {kShelf.x + 100 * (n - 1) + 50, kShelf.y + 60};
}
// The centre of station 1's hit panel and of its Make button.
constexpr Point kStationOne{kStations.x + 65, kStations.y + 130};
constexpr Point kMakeOne{kStations.x + 65, kStations.y + 25};
constexpr Point kTrayOne{kKeepHot.x + 65, kKeepHot.y + 70};
constexpr Point kWarmerOne{kWarmer.x + 55, kWarmer.y + 65};
constexpr Point kBottles{kBottleTray.x + 100, kBottleTray.y + 80};
constexpr Point kTrashCentre{kTrash.x + kTrashWidth / 2, kTrash.y + kTrashHeight / 2};
constexpr Point kMenuCentre{kMenu.x + kMenuSize / 2, kMenu.y + kMenuSize / 2};
// The tutorial's customer stands at the second seat.
constexpr Point kGuidedCustomer{700, 560};

}  // namespace sushi_places

}  // namespace sample_tree
