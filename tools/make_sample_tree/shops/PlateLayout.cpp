/*
 * Builds the layouts for a row of assembly plates and writes the rows that go with them. Both
 * layout builders turn one PlateRow into a node tree and leave registering it to the caller, so a
 * shop can still add to the layout first. They share the helpers for column centres, locks and hit
 * panels, which keeps a plate's parts lined up. The station and dish functions write straight into
 * the Shop instead.
 */
#include "shops/PlateLayout.h"

#include "Shop.h"

namespace sample_tree {

namespace {

const double kHeight = 160.0;

// The x of a plate's middle, with n counted from 1: at a column of 150, plate 1 is centred on 75
// and plate 2 on 225.
double column(const PlateRow& row, int n) {
    return row.column * (n - 1) + row.column / 2;
}

// Each plate's hit panel is as wide as its column but for a margin.
std::vector<LayoutNode> hitPanels(const PlateRow& row) {
    // Half the margin falls on each side: a column of 150 gives a panel 140 wide, and the first
    // one starts at x 5, so neighbouring panels stay 10 apart.
    const double width = row.column - 10;
    return slots(row.plates, [&](int n) {
        return panel(slotName("Collision_Panel%d", n), width, kHeight - 10).at(column(row, n) - width / 2, 5);
    });
}

std::vector<LayoutNode> locks(const PlateRow& row) {
    return slots(row.plates, [&](int n) {
        return image(slotName(row.lockName, n), row.lockImage).at(column(row, n), 30);
    });
}

}  // namespace

Layout plateLayout(const PlateRow& row) {
    Layout layout;
    layout.key = row.key;
    // Each plate's picture is as wide as its column but for a margin; the anchor stands at its middle.
    const double width = row.column - 10;
    std::vector<LayoutNode> nodes;
    for (LayoutNode& plate : slots(row.plates, [&](int n) {
             LayoutNode anchor = node(slotName(row.anchorName, n));
             // Without a plate picture the anchor itself takes the plate's place in the row;
             // otherwise it becomes the picture's child and its position is relative to the
             // picture.
             if (row.plateImage.empty()) return anchor.at(column(row, n), 30);
             return image(slotName("Plate_Image%d", n), row.plateImage)
                 .at(column(row, n), 30)
                 .child(anchor.at(width / 2, 14));
         }))
        nodes.push_back(plate);
    // Locks follow the plates and hit panels come last, the same order as in the side-by-side
    // layout.
    for (LayoutNode& lock : locks(row)) nodes.push_back(lock);
    for (LayoutNode& hit : hitPanels(row)) nodes.push_back(hit);
    layout.root = node(row.rootName).size(row.column * row.plates, kHeight).children(nodes);
    return layout;
}

Layout plateLayoutSideBySide(const PlateRow& row) {
    Layout layout;
    layout.key = row.key;
    std::vector<LayoutNode> nodes;
    for (LayoutNode& plate : slots(row.plates, [&](int n) {
             return image(slotName("PlateImage%d", n), row.plateImage).at(column(row, n), 30);
         }))
        nodes.push_back(plate);
    // The anchors get the same coordinates as the pictures, since here they are siblings and
    // inherit no offset from them.
    for (LayoutNode& anchor :
         slots(row.plates, [&](int n) { return node(slotName(row.anchorName, n)).at(column(row, n), 30); }))
        nodes.push_back(anchor);
    if (!row.lockImage.empty())
        for (LayoutNode& lock : locks(row)) nodes.push_back(lock);
    for (LayoutNode& hit : hitPanels(row)) nodes.push_back(hit);
    layout.root = node(row.rootName).size(row.column * row.plates, kHeight).children(nodes);
    return layout;
}

void plateStation(Shop& shop, int id, const std::string& name, int text, const std::string& chinese,
                  const std::vector<int>& openByLevel) {
    Json levels = Json::array();
    for (size_t level = 0; level < openByLevel.size(); ++level) {
        // Upgrade costs and experience grow with the level's index: level 0 is free, level 1 has
        // 800, 3 and 20, level 2 has 1600, 6 and 40.
        const int step = static_cast<int>(level);
        levels.push(Json::object({{"time", 0},
                                  {"num", openByLevel[level]},
                                  {"sg", 800 * step},
                                  {"sd", 3 * step},
                                  {"exp", 20 * step}}));
    }
    shop.row("facility", Json::object({{"sid", shop.id()},
                                       {"ID", id},
                                       {"name", name},
                                       {"key", "text" + std::to_string(text)},
                                       {"plv", 1},
                                       {"lv", levels}}));
    shop.text(text, chinese, name);
}

void plateDish(Shop& shop, int dish, const std::vector<int>& foods, int station) {
    // Station 0 means that the caller writes the food row itself, as the pizza plates do to name
    // the oven as "did" and add a "wt".
    if (station != 0)
        shop.row("food", Json::object({{"sid", shop.id()}, {"ID", dish}, {"did", station}, {"ct", 2}}));
    const std::string picture = "dish" + std::to_string(dish);
    shop.picture("AllRes/Picture/Gameshop/" + std::to_string(shop.id()) + "/" + picture + ".png", 120, 100);
    shop.row("confihecheng",
             Json::object({{"sid", shop.id()}, {"psid", dish}, {"hecheng", Json::numbers(foods)}}));
    // The first food carries the dish's one picture; the others have no drawing of their own, they are
    // there to be owned.
    Json items = Json::array();
    for (size_t i = 0; i < foods.size(); ++i) {
        Json drawings = Json::array();
        // Only index 0 gets a drawing, so the order of foods matters; an empty list would leave
        // the dish with no picture in its layout.
        if (i == 0)
            drawings.push(Json::object(
                {{"pic", Json::array({Json::object(
                             {{"pn", picture}, {"x", 0}, {"y", 0}, {"w", 120}, {"h", 100}})})}}));
        items.push(Json::object({{"itemid", foods[i]}, {"lv", drawings}}));
    }
    shop.pictureLayout(Json::object({{"mid", dish}, {"mw", 120}, {"mh", 100}, {"items", items}}));
}

}  // namespace sample_tree
