/*
 * Writes the data and layout nodes that cooking pans share. panFoods registers a chain of foods,
 * where the order of the stages decides what turns into what, and panEquipment registers the
 * machine that cooks them. The slot functions register nothing: they return nodes for the caller's
 * layout, all placed relative to the same list of slot places, so moving one place moves its bar,
 * hit panel, smoke and lock together.
 */
#include "shops/PanParts.h"

#include "Shop.h"

namespace sample_tree {

namespace {

// One size serves the registered pictures and the picture layouts that refer to them, so the two
// cannot disagree.
const int kPictureWidth = 70;
const int kPictureHeight = 44;

}  // namespace

// Stages have to be listed in cooking order. With ids 10, 11 and 12, the row of 10 gets "upid" 11,
// that of 11 gets 12, and that of 12 gets none. An empty list adds nothing.
void panFoods(Shop& shop, int station, const std::string& prefix, const std::vector<PanStage>& stages,
              bool rawIsPicked) {
    const std::string folder = "AllRes/Picture/Gameshop/" + std::to_string(shop.id()) + "/";
    for (size_t k = 0; k < stages.size(); ++k) {
        const PanStage& stage = stages[k];
        Json img = Json::array();
        Json pieces = Json::array();
        for (int level = 1; level <= 3; ++level) {
            // Levels count from 1 in the names: prefix "pa" and id 11 give "pa11_1" to "pa11_3".
            // The food row's "img" takes the name with ".png", the picture layout's "pn" without
            // it.
            const std::string piece = prefix + std::to_string(stage.id) + "_" + std::to_string(level);
            shop.picture(folder + piece + ".png", kPictureWidth, kPictureHeight);
            img.push(Json::object({{"pic", piece + ".png"}}));
            pieces.push(Json::object(
                {{"pic",
                  Json::array({Json::object(
                      {{"pn", piece}, {"x", 0}, {"y", 0}, {"w", kPictureWidth}, {"h", kPictureHeight}})})}}));
        }
        Json row = Json::object({{"sid", shop.id()}, {"ID", stage.id}, {"did", station}, {"ct", 2}});
        // A stage without a wait gets no "wt" key at all, which differs from a wait of 0.
        if (stage.wait) row.set("wt", *stage.wait);
        if (k + 1 < stages.size()) row.set("upid", stages[k + 1].id);
        row.set("img", img);
        shop.row("food", row);
        // The skip comes after the food row, so a raw food that cannot be lifted out is still a
        // food of the pan, only without a dish and a picture layout.
        if (k == 0 && !rawIsPicked) continue;
        // The dish consists of the stage alone, so its id is both the dish and its single
        // ingredient.
        shop.row(
            "confihecheng",
            Json::object({{"sid", shop.id()}, {"psid", stage.id}, {"hecheng", Json::numbers({stage.id})}}));
        shop.pictureLayout(
            Json::object({{"mid", stage.id},
                          {"mw", kPictureWidth},
                          {"mh", kPictureHeight},
                          {"items", Json::array({Json::object({{"itemid", stage.id}, {"lv", pieces}})})}}));
    }
}

void panEquipment(Shop& shop, const PanEquipment& equipment) {
    Shop::Equipment machine;
    machine.id = equipment.id;
    machine.name = equipment.name;
    machine.text = equipment.text;
    machine.chinese = equipment.chinese;
    // times and slotCounts each need at least three entries, one a level. The costs rise as in
    // kitchenMachine: 0, then 800, then 1600 gold.
    for (int level = 0; level < 3; ++level)
        machine.levels.push_back({equipment.times[static_cast<size_t>(level)],
                                  equipment.slotCounts[static_cast<size_t>(level)], 800 * level, 3 * level,
                                  20 * level});
    shop.equipment(machine);
}

// Slots are numbered from 1 for their names while places is indexed from 0, hence n - 1: slot 1
// takes places[0]. The number of places alone decides how many nodes there are.
LayoutNode panSlotPanel(const std::string& name, const std::vector<PanSlotPlace>& places, double width,
                        double height, const std::function<LayoutNode(int n, const PanSlotPlace&)>& make) {
    return panel(name, width, height).children(slots(static_cast<int>(places.size()), [&](int n) {
        return make(n, places[static_cast<size_t>(n - 1)]);
    }));
}

std::vector<LayoutNode> panSlotPanels(const std::vector<PanSlotPlace>& places, double width, double height,
                                      const std::string& barPicture, const std::string& lockPicture) {
    std::vector<LayoutNode> panels = {
        panSlotPanel("LoadingBar_Panel", places, width, height,
                     [&](int n, const PanSlotPlace& at) {
                         return LayoutNode("LoadingBar", slotName("Cooked_LoadingBar%d", n))
                             .image(barPicture)
                             .size(64, 10)
                             .set("percent", 0)
                             .at(at.x, at.y - 40);
                     }),
        panSlotPanel("Collision_Panel", places, width, height,
                     [](int n, const PanSlotPlace& at) {
                         // A panel is placed by its lower-left corner, so the offset of 40 centres
                         // its width of 80 on the slot; it reaches from 35 below the place to 45
                         // above.
                         return panel(slotName("Collision_Panel%d", n), 80, 80).at(at.x - 40, at.y - 35);
                     }),
        panSlotPanel("Paste_Panel", places, width, height,
                     [](int n, const PanSlotPlace& at) {
                         // The smoke starts inactive, so a slot shows none until it is switched
                         // on.
                         return particle(slotName("Smoke_Particle%d", n), "Particle/MeatSmoke.plist", -1)
                             .set("active", false)
                             .at(at.x, at.y + 30);
                     }),
    };
    if (!lockPicture.empty())
        panels.push_back(
            panSlotPanel("Lock_Panel", places, width, height, [&](int n, const PanSlotPlace& at) {
                return image(slotName("Lock_Image%d", n), lockPicture).at(at.x, at.y);
            }));
    return panels;
}

// The picture sits at the origin of its own node, so a time line can move "Oil_Image" by the same
// values in every slot; only the node carries the place.
LayoutNode fryEffect(int n, const PanSlotPlace& place, const std::string& picture) {
    return node(slotName("MeatEffect%d", n)).at(place.x, place.y).children({image("Oil_Image", picture)});
}

}  // namespace sample_tree
