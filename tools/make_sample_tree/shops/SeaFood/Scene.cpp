#include <string>

#include "Shop.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/5/";

// The head-up widgets every level shows: customers left, the player's level and experience, the gold bar
// with its three stars, the timer and the pause button.
LayoutNode headUp() {
    auto digits = [](const std::string& name, const std::string& text, const std::string& first) {
        return LayoutNode("TextAtlas", name)
            .set("text", text)
            .set("charMap", "Number/figure1.png")
            .set("itemWidth", 20)
            .set("itemHeight", 28)
            .set("startChar", first);
    };
    LayoutNode bar = LayoutNode("LoadingBar", "Gold_LoadingBar").size(360, 24).set("percent", 0);
    bar.children(slots(3, [](int n) {
        return image(slotName("Star_Image%d", n), "AllRes/Picture/Gameshop/public/S147.png")
            .at(144 + 72 * n, 12);
    }));
    return panel("Ui_Panel", 1664, 768)
        .z(20)
        .children(
            {node("CustomerNode").at(180, 716).children({digits("Num_Label", "0", "0").at(40, 0)}),
             node("ExpNode").at(420, 716).children(
                 {LayoutNode("LoadingBar", "Exp_LoadingBar").size(220, 24).set("percent", 0),
                  LayoutNode("ImageView", "LV_Image").size(56, 56).at(-130, 0),
                  digits("Exp_Label", "0/0", "/"), digits("LV_Label", "1", "0").at(-130, 0)}),
             node("GoldNode").at(830, 716).children({bar, digits("GoldNum_Label", "0", "0").at(180, 0)}),
             node("TimerNode").at(1260, 716).children({digits("Timer_Label", "00:00", "0")}),
             LayoutNode("Button", "Pause_Button").size(88, 88).at(1590, 700)});
}

}  // namespace

// The customers sit along y 435; the machines fill the two rows below them. The bottom row holds the
// shelves, the two rows of plates and the pudding maker; the row above it the crab pots, the shrimp and corn
// pans, the juice machine and the trash.
void describeSeaFoodScene(Shop& shop) {
    const std::string gameshop = kGameshop;
    for (const char* picture : {"sf100.png", "sf101.png", "sf102.png"})
        shop.picture(gameshop + picture, 80, 100);
    LayoutNode shelves =
        panel("OperateBg_Panel", 1664, 768)
            .children({node("SeaAccessoriesL_Node").at(0, 10), node("SeaAccessoriesR_Node").at(300, 10)});
    LayoutNode operation =
        panel("Operation_Panel", 1664, 768)
            .children({node("CrabSlaver_Node").at(600, 0), node("ShrimpSlaver_Node").at(930, 0),
                       node("CakesMachine_Node").at(1264, 0), node("CrabFryingPan_Node").at(0, 190),
                       node("ShrimpFryingPan_Node").at(380, 190), node("CornFryingPan_Node").at(740, 190),
                       node("Juicer_Node").at(1100, 190),
                       image("Trash_Image", gameshop + "sf100.png").at(1624, 250),
                       image("TrashCover_Image", gameshop + "sf101.png").at(1624, 300),
                       panel("TrashClicked_Panel", 80, 140).at(1584, 190)});
    Layout scene;
    scene.key = "Scene/SeaFood/SeaFoodScene.csb";
    scene.root = node("SeaFoodScene")
                     .size(1664, 768)
                     .children({panel("Person_Panel", 1664, 768), panel("Money_Panel", 1664, 768), shelves,
                                operation, panel("Drag_Panel", 1664, 768).z(10), headUp()});
    // Views over the level dim the common sheet's panel and show the public sheet's pictures; the dragged
    // foods and dishes are the restaurant's own pictures.
    scene.codeSheets = {
        "AllRes/Picture/Common/Common.plist", "AllRes/Picture/Gameshop/public/GameshopPublic.plist",
        "AllRes/Picture/Gameshop/5/Gameshop5.plist", "AllRes/Picture/Material/5/Material5.plist"};
    shop.layout(scene);
}

}  // namespace sample_tree
