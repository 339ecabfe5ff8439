#pragma once

#include <string>
#include <vector>

#include "Layout.h"

namespace sample_tree {

class Shop;

// A restaurant's level scene: the panels and head-up widgets every level finds in its layout (customers,
// coin piles, machines, the dragged food, the head-up display with its pause button), with the
// restaurant's own nodes. operateBg: the children of "OperateBg_Panel", the counter behind the machines
// (none: no such panel); operation: the children of "Operation_Panel".
struct LevelScene {
    std::string key;
    std::string rootName;
    std::vector<LayoutNode> operateBg;
    std::vector<LayoutNode> operation;
    // Sheets of pictures the scene's code shows besides the common and the restaurant's own.
    std::vector<std::string> codeSheets;
};
void levelScene(Shop& shop, const LevelScene& scene);

// The trash most scenes stand at the bottom right, added to the scene's operation panel: "Trash_Image" (the
// restaurant's "Trash.png" of folder) under the lid "TrashCover_Image", closed, and the panel
// "TrashClicked_Panel" a tap or a drop hits. The lid's open (120 x 60) and closed (120 x 40) frames of folder
// and the trash picture become the shop's pictures.
void bottomRightTrash(Shop& shop, LevelScene& scene, const std::string& folder, const std::string& openLid,
                      const std::string& closedLid);

}  // namespace sample_tree
