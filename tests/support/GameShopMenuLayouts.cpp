/*
 * Builds the upgrade screen's four layouts in code, so that tests can open it without layout
 * files. Each function describes one widget tree and registers it under its file name as its last
 * step, once the tree is complete. The functions share no state, so their order doesn't matter.
 * Widget names are lookup keys and must keep their spelling, odd ones such as "UpGrate_Button"
 * included. Widgets without a size or position keep the builder's defaults.
 */
#include "support/GameShopMenuLayouts.h"

#include <string>

#include "engine/layout/LayoutBuilder.h"

namespace testing_support {

using namespace engine;

namespace {

// Adds a number label that starts as "0". The number labels of these layouts go through here, so
// they share one picture and the same 20 by 28 measures.
void digits(LayoutNodeBuilder parent, const char* name) {
    parent.atlas(name, "0", "Number/figure1.png", 20, 28);
}

// Positions are relative to the parent, so a widget's place on the screen is the sum of the
// offsets above it. Panels that hold others are anchored at (0, 0) to keep that sum simple:
// Left_Panel at (60, 100) puts its child at (120, 460) on the point (180, 560).
void registerScreen() {
    LayoutBuilder layout("GameShopMenu/GameShopMenu.csb");
    layout.size(1664.0f, 768.0f);
    LayoutNodeBuilder menu =
        layout.node("GameShopMenu").size(1664.0f, 768.0f).anchor(0.0f, 0.0f).at(0.0f, 0.0f);
    // The frame pictures share one centre, (950, 380). The middle one is 600 wide against 1000,
    // which leaves 200 free on either side.
    menu.image("Bg_Image").scale9(Rect(10.0f, 10.0f, 1.0f, 1.0f)).size(1000.0f, 560.0f).at(950.0f, 380.0f);
    menu.image("MiddleBg_Image")
        .scale9(Rect(10.0f, 10.0f, 1.0f, 1.0f))
        .size(600.0f, 494.0f)
        .at(950.0f, 380.0f);
    menu.image("Mask_Image").scale9(Rect(10.0f, 10.0f, 1.0f, 1.0f)).size(1000.0f, 560.0f).at(950.0f, 380.0f);
    menu.label("Title_FontLabel", "", "title.fnt").at(832.0f, 700.0f);
    menu.button("Main_Button").size(120.0f, 80.0f).at(200.0f, 80.0f);
    menu.button("Next_Button").size(160.0f, 80.0f).at(1450.0f, 80.0f);
    LayoutNodeBuilder left =
        menu.panel("Left_Panel").size(240.0f, 520.0f).anchor(0.0f, 0.0f).at(60.0f, 100.0f);
    for (int n = 1; n <= 4; ++n) {
        // The tabs are anchored at their middle and placed every 120 with a height of 110, which
        // leaves gaps of 10. The first lies at y 460 and the fourth at 460 - 360 = 100 within the
        // panel.
        LayoutNodeBuilder item = left.node("ShopMenuItem" + std::to_string(n))
                                     .size(220.0f, 110.0f)
                                     .anchor(0.5f, 0.5f)
                                     .at(120.0f, 460.0f - 120.0f * static_cast<float>(n - 1));
        // (110, 55) is half of the tab's 220 by 110, so the button and its picture sit on the
        // tab's centre.
        item.button("Item_Button").size(220.0f, 110.0f).at(110.0f, 55.0f);
        item.image("Item_Image").at(110.0f, 55.0f);
        item.image("Arrow_Image").at(210.0f, 55.0f);
        item.image("New_Image").size(30.0f, 30.0f).at(200.0f, 100.0f);
    }
    // Stays empty here. It has the 1100 by 520 size of the chapter list and the material panel,
    // which are layouts of their own.
    menu.node("Right_Panel").size(1100.0f, 520.0f).anchor(0.0f, 0.0f).at(400.0f, 100.0f);

    // The strip is 100 high and starts at 668, so it ends at the screen's top edge, 768.
    LayoutNodeBuilder navigation =
        layout.node("NavigationNode").size(1664.0f, 100.0f).anchor(0.0f, 0.0f).at(0.0f, 668.0f);
    LayoutNodeBuilder trophy =
        navigation.node("TrophyNavigation").size(200.0f, 100.0f).anchor(0.0f, 0.0f).at(200.0f, 0.0f);
    trophy.button("Trophy_Button").size(80.0f, 80.0f).at(100.0f, 52.0f);
    trophy.node("Trophy").size(60.0f, 60.0f).at(100.0f, 52.0f);
    // Hidden at first, together with the count it holds, since a child is not drawn while its
    // parent is invisible.
    LayoutNodeBuilder dot = trophy.image("RedDot_Image").size(30.0f, 30.0f).at(140.0f, 80.0f).visible(false);
    digits(dot, "UnRec_Label");
    LayoutNodeBuilder experience =
        navigation.node("ExpNode").size(300.0f, 100.0f).anchor(0.0f, 0.0f).at(450.0f, 0.0f);
    experience.loadingBar("Exp_LoadingBar").size(240.0f, 30.0f).at(150.0f, 50.0f);
    digits(experience, "Exp_Label");
    digits(experience, "LV_Label");
    // Each row gives the node's name, its icon's name and its label's name. The two nodes differ
    // in nothing else but their x.
    const char* const charges[][3] = {{"ChargeNode1", "Gold", "Gold_Label"},
                                      {"ChargeNode2", "Diamond", "Diamond_Label"}};
    float x = 800.0f;
    for (const auto& charge : charges) {
        LayoutNodeBuilder node =
            navigation.node(charge[0]).size(300.0f, 100.0f).anchor(0.0f, 0.0f).at(x, 0.0f);
        node.button("Add_Button").size(60.0f, 60.0f).at(100.0f, 52.0f);
        node.node(charge[1]).size(60.0f, 60.0f).at(20.0f, 52.0f);
        digits(node, charge[2]);
        // Nodes are 300 wide and 400 apart: the first covers 800 to 1100 and the second 1200 to
        // 1500, inside the 1664 of the strip.
        x += 400.0f;
    }
    layout.registerLayout();
}

// Registers two layouts, the list and one row for it. The row is 1000 wide, the same as the list
// view, so the two widths must change together.
void registerChapterList() {
    LayoutBuilder list("ShopMenu/ChapterMenu/ChapterList.csb");
    list.size(1100.0f, 520.0f);
    list.listView("Chapter_ListView").size(1000.0f, 400.0f).anchor(0.0f, 0.0f).at(50.0f, 60.0f);
    list.registerLayout();

    LayoutBuilder group("ShopMenu/ChapterMenu/ChapterGroup.csb");
    group.size(1000.0f, 150.0f);
    LayoutNodeBuilder row = group.panel("Group_Panel").size(1000.0f, 150.0f).anchor(0.0f, 0.0f);
    for (int j = 1; j <= 5; ++j) {
        // The name carries the place in the row, from 1 to 5. The buttons lie at x 110, 300, 490,
        // 680 and 870; with a width of 150 and a step of 190 there are 40 between neighbours.
        LayoutNodeBuilder button = row.button("Item_Button" + std::to_string(j))
                                       .size(150.0f, 150.0f)
                                       .at(110.0f + 190.0f * static_cast<float>(j - 1), 75.0f);
        button.image("Gift_Image", "AllRes/Picture/ShopMenu/NY75.png").at(130.0f, 130.0f);
        button.image("Collect_Image", "AllRes/Picture/CommonActivity/laid-out.png").at(20.0f, 130.0f);
        LayoutNodeBuilder frame =
            button.image("StarFrame_Image", "AllRes/Picture/ShopMenu/S74.png").at(75.0f, 20.0f);
        // The stars belong to the frame and not to the button, so their places 20, 40 and 60 count
        // from the frame's corner.
        for (int k = 1; k <= 3; ++k)
            frame.image("Star_Image" + std::to_string(k)).at(20.0f * static_cast<float>(k), 10.0f);
        button.image("Allstar_Image").at(75.0f, 140.0f);
        // Two separate digit pictures, 30 apart around the button's middle at x 75.
        button.image("Num_Image1").at(60.0f, 75.0f);
        button.image("Num_Image2").at(90.0f, 75.0f);
    }
    group.registerLayout();
}

// The list view is a child of the layout itself, while the other widgets hang below "Bg_Image" and
// move with it.
void registerMaterialPanel() {
    LayoutBuilder layout("GameShopMenu/GameMaterialMenu.csb");
    layout.size(1100.0f, 520.0f);
    layout.listView("Material_ListView").size(300.0f, 480.0f).anchor(0.0f, 0.0f).at(10.0f, 20.0f);
    LayoutNodeBuilder background = layout.image("Bg_Image").size(760.0f, 500.0f).at(700.0f, 260.0f);
    digits(background.image("ExpBg_Image").at(100.0f, 450.0f), "ExpNum_Label");
    LayoutNodeBuilder material = background.image("MaterialBg_Image").at(200.0f, 300.0f);
    material.image("Recommend_Image");
    material.label("Recommend_Label", "", "describe.fnt");
    material.particle("UpGrate_Particle");
    material.node("Material_Node");
    LayoutNodeBuilder upgrade = background.image("UpGradeBg_Image").at(200.0f, 100.0f);
    upgrade.loadingBar("UpGrade_LoadingBar");
    digits(upgrade, "LeftTime_Label");
    background.label("MaterialDescri_Label", "", "describe.fnt");
    LayoutNodeBuilder consume = background.panel("Consume_Panel").size(300.0f, 120.0f).at(500.0f, 60.0f);
    consume.image("Diamond_Image");
    consume.image("Gold_Image");
    digits(consume, "DiamondNum_Label");
    digits(consume, "GoldNum_Label");
    LayoutNodeBuilder button = consume.button("UpGrate_Button").size(200.0f, 80.0f);
    button.label("UpGrate_Label", "", "describe.fnt");
    button.image("Rocket_Image");
    LayoutNodeBuilder percents = background.node("AttirbutePercent_Panel").at(400.0f, 300.0f);
    // The three rows repeat the same child names, so a search for "Descri_Label" has to start from
    // its row. The row's own "Bg_Image" also shares its name with the panel's background.
    for (int k = 1; k <= 3; ++k) {
        LayoutNodeBuilder row = percents.node("Attributepercent" + std::to_string(k));
        row.label("Descri_Label", "", "describe.fnt");
        row.image("Icon_Image");
        LayoutNodeBuilder bar = row.image("Bg_Image");
        // The nine blocks start hidden, so a fresh row shows an empty bar until code turns blocks
        // on.
        for (int j = 1; j <= 9; ++j) bar.image("Block_Image" + std::to_string(j)).visible(false);
    }
    LayoutNodeBuilder attributes = background.node("Attirbute_Panel").at(400.0f, 300.0f);
    // These rows hold the two values as digits, where the percent rows above hold a bar of blocks.
    for (int k = 1; k <= 3; ++k) {
        LayoutNodeBuilder row = attributes.node("Attribute" + std::to_string(k));
        row.label("Descri_Label", "", "describe.fnt");
        digits(row, "Cur_Label");
        digits(row, "Change_Label");
        row.image("Color_Image");
        row.image("Icon_Image");
        row.image("Flag_Image");
    }
    layout.registerLayout();
}

void registerMaterialItem() {
    LayoutBuilder layout("ShopMenu/MaterialMenu/MaterialItem.csb");
    layout.size(223.0f, 90.0f);
    // (111.5, 45) is the middle of the 223 by 90 item, so the button covers it whole.
    LayoutNodeBuilder item = layout.button("Item_Button").size(223.0f, 90.0f).at(111.5f, 45.0f);
    item.image("Select_Image").visible(false);
    item.label("Item_Label", "", "describe.fnt");
    item.image("Lock_Image").visible(false);
    item.image("Hot_Image").size(30.0f, 30.0f).visible(false);
    // Each dot is a child of the frame with the same number, so hiding a frame hides its dot too.
    // The marks above start hidden, but the frames and dots do not.
    for (int k = 1; k <= 4; ++k)
        item.image("LvDot_Image" + std::to_string(k)).image("Dot_Image" + std::to_string(k));
    layout.registerLayout();
}

}  // namespace

void registerGameShopMenuLayouts() {
    registerScreen();
    registerChapterList();
    registerMaterialPanel();
    registerMaterialItem();
}

}  // namespace testing_support
