#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Layout.h"

namespace sample_tree {

class Shop;

// One stage of the food chain a cooking pan cooks: its id and its wait ("wt"; none for the last stage).
struct PanStage {
    int id;
    std::optional<double> wait;
};

// The foods a cooking pan turns one into the next: a row per stage, each going on to the next by "upid",
// its pictures "<prefix><id>_<level>.png" in Gameshop/<shop>/ for three levels. The stages after the first
// leave the pan in the player's hand, so each is a dish of itself with its picture layout; so is the first
// when rawIsPicked (a pan whose raw food can be lifted out too).
void panFoods(Shop& shop, int station, const std::string& prefix, const std::vector<PanStage>& stages,
              bool rawIsPicked = false);

// A piece of equipment of a cooking pan, upgradable over three levels: the seconds it takes off each wait
// ("time") and its slots ("num") by level; a pan heated by another reads only one of them.
struct PanEquipment {
    int id;
    const char* name;
    const char* chinese;
    int text;
    std::vector<int> times;
    std::vector<int> slotCounts;
};
void panEquipment(Shop& shop, const PanEquipment& equipment);

// Where a pan's slot stands in its layout.
struct PanSlotPlace {
    double x;
    double y;
};

// The panels every cooking pan's slots have: "LoadingBar_Panel" with "Cooked_LoadingBar%d",
// "Collision_Panel" with "Collision_Panel%d", "Paste_Panel" with the smoke "Smoke_Particle%d" and
// "Lock_Panel" with "Lock_Image%d" (none without a lock picture).
std::vector<LayoutNode> panSlotPanels(const std::vector<PanSlotPlace>& places, double width, double height,
                                      const std::string& barPicture, const std::string& lockPicture);
// A panel of one node per slot, named by the pattern, made by make(n, place).
LayoutNode panSlotPanel(const std::string& name, const std::vector<PanSlotPlace>& places, double width,
                        double height, const std::function<LayoutNode(int n, const PanSlotPlace&)>& make);
// The fry effect of a slot: a node carrying the picture the fry time line moves ("Oil_Image").
LayoutNode fryEffect(int n, const PanSlotPlace& place, const std::string& picture);

}  // namespace sample_tree
