/*
 * Builds the layout of a level's scene from full-size panels stacked over each other and registers
 * it with the shop. A restaurant fills a LevelScene with its machines, may let bottomRightTrash
 * add the trash to it, and then passes it to levelScene. That order matters, because levelScene
 * copies the nodes it finds at the time of the call.
 */
#include "shops/LevelScene.h"

#include "Shop.h"

namespace sample_tree {

namespace {

const double kWidth = 1664;
const double kHeight = 768;
const char* const kDigits = "Number/figure1.png";
const char* const kEmptyStar = "AllRes/Picture/Gameshop/public/S147.png";

// first is the character the strip of digits starts with. "/" comes directly before "0" in
// character order, so the label that shows "0/0" has to start there, while ":" follows "9" and is
// reached from "0".
LayoutNode digits(const std::string& name, const std::string& text, const std::string& first) {
    return LayoutNode("TextAtlas", name)
        .set("text", Json(text))
        .set("charMap", Json(kDigits))
        .set("itemWidth", Json(20))
        .set("itemHeight", Json(28))
        .set("startChar", Json(first));
}

LayoutNode bar(const std::string& name, double width) {
    return LayoutNode("LoadingBar", name).size(width, 24).set("percent", Json(0));
}

// Its z of 20 keeps the display above "Drag_Panel", which has 10, so a dragged food passes beneath
// it.
LayoutNode headUp() {
    LayoutNode stars = bar("Gold_LoadingBar", 360);
    // The stars stand at 216, 288 and 360 on a bar 360 wide: three fifths, four fifths and the
    // end, the same shares chapterRow uses for "stargold". A change of the bar's width or of those
    // shares has to be made in both places.
    for (int n = 1; n <= 3; ++n)
        stars.child(image(slotName("Star_Image%d", n), kEmptyStar).at(144 + 72 * n, 12));
    return panel("Ui_Panel", kWidth, kHeight)
        .z(20)
        .children(
            {node("CustomerNode").at(180, 716).child(digits("Num_Label", "0", "0").at(40, 0)),
             node("ExpNode").at(420, 716).children(
                 {bar("Exp_LoadingBar", 220), LayoutNode("ImageView", "LV_Image").size(56, 56).at(-130, 0),
                  digits("Exp_Label", "0/0", "/"), digits("LV_Label", "1", "0").at(-130, 0)}),
             node("GoldNode").at(830, 716).children({stars, digits("GoldNum_Label", "0", "0").at(180, 0)}),
             node("TimerNode").at(1260, 716).child(digits("Timer_Label", "00:00", "0")),
             LayoutNode("Button", "Pause_Button").size(88, 88).at(1590, 700)});
}

}  // namespace

void levelScene(Shop& shop, const LevelScene& scene) {
    Layout layout;
    layout.key = scene.key;
    // Panels without a z of their own rely on their order here, so the machines come after the
    // customers, the coins and the counter.
    std::vector<LayoutNode> panels = {panel("Person_Panel", kWidth, kHeight),
                                      panel("Money_Panel", kWidth, kHeight)};
    if (!scene.operateBg.empty())
        panels.push_back(panel("OperateBg_Panel", kWidth, kHeight).children(scene.operateBg));
    panels.push_back(panel("Operation_Panel", kWidth, kHeight).children(scene.operation));
    panels.push_back(panel("Drag_Panel", kWidth, kHeight).z(10));
    panels.push_back(headUp());
    layout.root = node(scene.rootName).size(kWidth, kHeight).children(panels);
    // Views over the level dim the common sheet's panel and show the public sheet's pictures; the dragged
    // foods and dishes are the restaurant's own pictures.
    const std::string shopId = std::to_string(shop.id());
    // For shop 12 the third sheet is "AllRes/Picture/Gameshop/12/Gameshop12.plist". The assignment
    // replaces the whole list, so the scene's own sheets are appended after it.
    layout.codeSheets = {"AllRes/Picture/Common/Common.plist",
                         "AllRes/Picture/Gameshop/public/GameshopPublic.plist",
                         "AllRes/Picture/Gameshop/" + shopId + "/Gameshop" + shopId + ".plist",
                         "AllRes/Picture/Material/" + shopId + "/Material" + shopId + ".plist"};
    layout.codeSheets.insert(layout.codeSheets.end(), scene.codeSheets.begin(), scene.codeSheets.end());
    shop.layout(layout);
}

void bottomRightTrash(Shop& shop, LevelScene& scene, const std::string& folder, const std::string& openLid,
                      const std::string& closedLid) {
    shop.picture(folder + "Trash.png", 110, 90);
    shop.picture(folder + closedLid, 120, 40);
    // The open lid is only registered as a picture; the node below starts with the closed one.
    shop.picture(folder + openLid, 120, 60);
    scene.operation.push_back(image("Trash_Image", folder + "Trash.png").at(1580, 55));
    scene.operation.push_back(image("TrashCover_Image", folder + closedLid).at(1580, 110));
    // The panel spans 1520 to 1640 and 10 to 150, which covers both the trash (1525 to 1635, from
    // 10) and the closed lid (up to 130).
    scene.operation.push_back(panel("TrashClicked_Panel", 120, 140).at(1520, 10));
}

}  // namespace sample_tree
