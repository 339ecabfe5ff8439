#include <string>

#include "Shop.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kThanks = "AllRes/Picture/ThankGiving/";

std::string thanks(const char* name) {
    return kThanks + std::string(name);
}

constexpr int kRows = 4;          // one grain panel per row
constexpr int kGrainsPerRow = 6;  // touching each other, so a swipe along a row meets every grain
constexpr double kGrain = 40.0;

// A row of the cob: the panel at its height in the model, its grains side by side from its left end.
LayoutNode grainRow(int row) {
    const double y = (row - 1) * kGrain;
    return node("Panel" + std::to_string(row))
        .at(-kGrain * (kGrainsPerRow - 1) / 2, y)
        .children(slots(kGrainsPerRow, [](int n) {
            return image("Grain_Image" + std::to_string(n), thanks("Thg41.png"))
                .size(kGrain, kGrain)
                .at((n - 1) * kGrain, 0);
        }));
}

}  // namespace

// The corn game's screen: the cob in the middle, under the path of the tutorial hand from (692, 242) to
// (909, 573), its four rows of grains from y 347 to 467 and x 700 to 900; the time bar with the count and
// the diamonds' burst at the top; the pause button at the top right; six celebration particles round the
// cob.
void describeCornGame(Shop& shop) {
    shop.picture(thanks("Thg40.png"), 280, 200);
    shop.picture(thanks("Thg41.png"), 40, 40);
    shop.picture(thanks("Thg42.png"), 620, 60);
    shop.picture(thanks("Thg43.png"), 600, 40);
    Layout layout;
    layout.key = "Scene/CornScene/CornScene.csb";
    std::vector<LayoutNode> children = {
        node("Corn_Node")
            .at(800, 347)
            .children({image("Cob_Image", thanks("Thg40.png")).at(0, 60),
                       node("CornModel").children({grainRow(1), grainRow(2), grainRow(3), grainRow(4)})}),
        image("LoadingBg_Image", thanks("Thg42.png"))
            .at(832, 700)
            .children({LayoutNode("LoadingBar", "LoadingBar")
                           .image(thanks("Thg43.png"))
                           .size(600, 40)
                           .at(310, 30)
                           .set("percent", Json(100)),
                       LayoutNode("TextAtlas", "Cur_Label")
                           .set("text", Json("0"))
                           .set("charMap", Json("AllRes/Picture/Number/figure11.png"))
                           .set("itemWidth", Json(24))
                           .set("itemHeight", Json(26))
                           .set("startChar", Json("0"))
                           .at(310, 30),
                       particle("Diamond_Particle", "AllRes/Partical/double.plist", 0.5).at(580, 30)}),
        LayoutNode("Button", "Pause_Button").size(88, 88).at(1590, 700)};
    const double around[6][2] = {{560, 300}, {560, 450}, {560, 600}, {1040, 300}, {1040, 450}, {1040, 600}};
    for (int n = 1; n <= 6; ++n)
        children.push_back(particle(slotName("FinishParticle_%d", n), "AllRes/Partical/caidai_1.plist", -1)
                               .at(around[n - 1][0], around[n - 1][1]));
    layout.root = node("CornScene").size(1664, 768).children(children);
    shop.layout(layout);
    // The touch burst on each grain, which the code makes itself.
    shop.particleFile("AllRes/Partical/particle_shouzhi.plist", 0.3);
    shop.sound("voice/corn_fall_single", 0.3);
    shop.sound("voice/corn_refresh1", 0.8);
    shop.music(60.0, "corn_game");
    shop.text(847, "剥玉米", "Husk the corn!");
    shop.text(848, "在玉米粒上滑动，剥完一根玉米加时间。",
              "Swipe over the grains; every cob husked gives you more time.");
}

}  // namespace sample_tree
