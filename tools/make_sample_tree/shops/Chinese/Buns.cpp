#include <string>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"

namespace sample_tree {

namespace {

const char* const kGameshop = "AllRes/Picture/Gameshop/10/";
const char* const kMaterial = "AllRes/Picture/Material/10/";
const double kWidth = 240.0;
const double kColumn = 75.0;

std::string chmaterial(int n) {
    return kMaterial + std::string("chmaterial") + std::to_string(n) + ".png";
}

// One layout for every level: the steamer, its bar, one hit panel over the three baskets, each with its
// picture (an empty basket until a bun is done) and the steam a finished bun gives off.
Layout makerLayout() {
    Layout layout;
    layout.key = "Scene/ChineseFood/ChMeatClipBuns/ChMeatClipBuns.csb";
    LayoutNode root = node("ChMeatClipBuns").size(kWidth, 160);
    root.child(image("Machine_Image", kGameshop + std::string("Steamer.png")).at(kWidth / 2, 70));
    root.child(LayoutNode("LoadingBar", "LoadingBar1")
                   .image(kGameshop + std::string("chfequ4.png"))
                   .size(60, 10)
                   .set("percent", 0)
                   .at(kWidth / 2, 150));
    root.children(slots(3, [](int n) {
        return image(slotName("Material_Image%d", n), chmaterial(4)).at(45 + kColumn * (n - 1), 60);
    }));
    root.children(slots(3, [](int n) {
        return particle(slotName("Particle%d", n), "Particle/BunSteam.plist", 1.0)
            .at(45 + kColumn * (n - 1), 90);
    }));
    root.child(panel("Collision_Panel", kWidth - 10, 130).at(5, 10));
    layout.root = root;
    return layout;
}

}  // namespace

void describeChineseBuns(Shop& shop) {
    // "num" says two at level 0: the maker has three baskets whatever it says.
    shop.equipment({kChineseBunMaker,
                    "Meat-bun maker",
                    shop.textBlock() + kChineseMachineTexts + 2,
                    "肉夹馍机",
                    {{0, 2, 0, 0, 0}, {2, 3, 900, 3, 20}, {4, 5, 1800, 6, 40}}});
    shop.layout(makerLayout());
    shop.picture(kGameshop + std::string("Steamer.png"), 230, 120);
    for (int n = 4; n <= 9; ++n) shop.picture(chmaterial(n), 60, 45);
    Shop::Ingredient bun = {1222,
                            "Meat bun",
                            chineseFoodText(shop, 1222),
                            "肉夹馍",
                            kChineseBunMaker,
                            2,
                            {"ch1222_1.png", "ch1222_2.png", "ch1222_3.png"},
                            {5, 6, 7},
                            60,
                            45};
    bun.wait = 10;
    shop.ingredient(bun);
    shop.sound("voice/cooked_seafood", 2.0);
    shop.sound("voice/foodripe1", 0.5);
    shop.sound("voice/Takeup_Cake", 0.5);
}

}  // namespace sample_tree
