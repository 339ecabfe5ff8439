#include <string>
#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"
#include "shops/EventViews.h"

namespace sample_tree {

namespace {

const char* const kChristmas = "AllRes/Picture/Christmas/";
const char* const kChristmasSheet = "AllRes/Picture/Christmas/14/Christmas14.plist";
// The replay badge shows the Thanksgiving event's pictures, which only the code names.
const char* const kThanksSheet = "AllRes/Picture/ThankGiving/13/ThankGiving13.plist";
const char* const kDigitSheet = "AllRes/Picture/Number/figure11.png";

std::string christmas(const char* name) {
    return kChristmas + std::string(name);
}

LayoutNode digits(const std::string& name, const char* first) {
    return LayoutNode("TextAtlas", name)
        .set("text", Json("0"))
        .set("charMap", Json(kDigitSheet))
        .set("itemWidth", Json(24))
        .set("itemHeight", Json(26))
        .set("startChar", Json(first));
}

// The start prompt: its title and text, the close button and Start with the tries.
Layout startPrompt() {
    Layout layout;
    layout.key = "Christmas/ChmGamePrompt.csb";
    layout.codeSheets = {kChristmasSheet};
    layout.root = node("ChmGamePrompt")
                      .size(800, 480)
                      .anchor(0.5, 0.5)
                      .children({background(800, 480), label("Title_Label", "title.fnt").at(400, 430),
                                 label("Describe_Label", "describe.fnt").at(400, 280),
                                 button("Close_Button", common("S222.png"), 70, 70).at(765, 445),
                                 badgeButton("Start_Button", "Start_Image", common("S18.png"), "ChmBg_Image",
                                             christmas("Chm57.png"), "ChmNum_Label")
                                     .at(400, 90)});
    return layout;
}

// The pack offer: the title picture and four packs in a row, each with its amount, its discount or (the
// first) the purchases left, and its buy button with the price; the first also shows its gold.
Layout packOffer() {
    Layout layout;
    layout.key = "Christmas/ChmActivityPrompt.csb";
    std::vector<LayoutNode> children = {background(1100, 560),
                                        image("Title_Image", christmas("Chm86.png")).at(550, 510),
                                        button("Close_Button", common("S222.png"), 70, 70).at(1065, 525)};
    for (int n = 1; n <= 4; ++n) {
        std::vector<LayoutNode> pack = {
            image("Show_Image1", common("S122.png"))
                .at(120, 330)
                .children({image("Diamond_Image1", common(n == 4 ? "S121.png" : "S123.png")).at(25, 28),
                           digits("Num_Label1", "0").at(110, 28)}),
            digits("Tip_Label", "-").at(120, 170),
            button("Recharge_Button", common("S128.png"), 180, 70)
                .at(120, 60)
                .children({image("Dollar_Image", common("S166.png")).at(30, 35),
                           digits("DollarNum_Label", ".").at(110, 35)})};
        if (n == 1)
            pack.push_back(image("Show_Image2", common("S122.png"))
                               .at(120, 250)
                               .children({image("Gold_Image2", common("S121.png")).at(25, 28),
                                          digits("Num_Label2", "0").at(110, 28)}));
        children.push_back(image("ItemBg_Image" + std::to_string(n), common("S221.png"))
                               .size(240, 400)
                               .at(150 + 265 * (n - 1), 250)
                               .children(pack));
    }
    layout.root = node("ChmActivityPrompt").size(1100, 560).anchor(0.5, 0.5).children(children);
    return layout;
}

// The pause menu: title, close, both sound rows, then main, replay with today's tries and resume.
Layout pauseMenu() {
    Layout layout;
    layout.key = "ChmPauseView/ChmPauseView.csb";
    layout.codeSheets = {kThanksSheet};
    std::vector<LayoutNode> children = pauseMenuHead();
    children.push_back(button("MainScene_Button", common("S58.png"), 180, 90).at(200, 110));
    children.push_back(badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "ThanksBg_Image",
                                   common("S59.png"), "ThanksNum_Label")
                           .at(450, 110));
    children.push_back(button("Resume_Button", common("S60.png"), 180, 90).at(700, 110));
    layout.root = node("ChmPauseView").size(900, 600).anchor(0.5, 0.5).children(children);
    return layout;
}

// The result screen: the star bar with its three stars (the ad layout's stars under the root), the level,
// the four result rows, the video, home and replay buttons (replay with today's tries), the reward banner
// with its "tip" animation and the bottom particle; the ad layout also has its ad panel.
Layout settlement(bool ad) {
    Layout layout;
    layout.key =
        ad ? "ChmSettlementView/ChmSettlementView_Ad.csb" : "ChmSettlementView/ChmSettlementView.csb";
    layout.codeSheets = {kThanksSheet};
    // The stars at their place on the bar, or for the ad layout where the bar stands on the root.
    const double barX = ad ? 250 : 0;
    const double barY = ad ? 530 : 0;
    std::vector<LayoutNode> stars;
    for (int n = 1; n <= 3; ++n)
        stars.push_back(image("Star_Image" + std::to_string(n), common("S14.png"))
                            .at(barX + 110 + 150 * (n - 1), barY + (n == 2 ? 72 : 60)));
    LayoutNode bar = image("ColourBar_Image", common(ad ? "S216.png" : "S26.png")).at(500, 560);
    std::vector<LayoutNode> children = {background(1000, 640)};
    if (ad) {
        children.push_back(bar);
        children.insert(children.end(), stars.begin(), stars.end());
        children.push_back(digits("ChaperNum_Label", "0").at(580, 470));
        children.push_back(panel("Ad_Panel", 300, 200).at(650, 150));
    } else {
        children.push_back(bar.children(stars));
    }
    children.push_back(label("Chapter_Label", "title.fnt").at(500, 470));
    for (int n = 1; n <= 4; ++n) {
        const std::string row = std::to_string(n);
        const double y = 400 - 60 * (n - 1);
        children.push_back(label(("Prize_Label" + row).c_str(), "describe.fnt").at(200, y));
        if (ad)
            children.push_back(panel("Prize_Panel" + row, 70, 56).at(760, y));
        else
            children.push_back(image("PrizeBg_Image" + row, common("S44.png"))
                                   .at(760, y)
                                   .children({image("PrizeIcon_Image" + row, common("S42.png")).at(35, 28)}));
        children.push_back(digits("PrizeNum_Label" + row, "0").at(450, y));
    }
    children.push_back(button("Video_Button", common("S53.png"), 220, 90)
                           .at(130, 50)
                           .children({image("Video_Image", common("S16.png")).at(50, 40),
                                      digits("VideoNum_Label", "+").at(135, 40)}));
    children.push_back(button("Home_Button", common("S58.png"), 200, 90).at(370, 50));
    children.push_back(badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "ThanksBg_Image",
                                   common("S59.png"), "ThanksNum_Label")
                           .at(610, 50));
    children.push_back(image("TipBg_Image", common("S122.png"))
                           .at(130, 130)
                           .children({image("TipIcon_Image", common("S121.png")).at(40, 28),
                                      digits("TipNum_Label", "+").at(115, 28)}));
    children.push_back(LayoutNode("Particle", "Bottom_Particle").set("duration", Json(-1)).at(500, 0));
    layout.root = node(ad ? "ChmSettlementView_Ad" : "ChmSettlementView")
                      .size(1000, 640)
                      .anchor(0.5, 0.5)
                      .children(children);
    layout.animations = {{"tip", 0, 60}};
    layout.tracks = {
        {"TipBg_Image",
         "position",
         {{0, Json::array({Json(130), Json(110)})}, {60, Json::array({Json(130), Json(170)})}}},
        {"TipBg_Image", "opacity", {{0, Json(0)}, {10, Json(255)}, {45, Json(255)}, {60, Json(0)}}}};
    return layout;
}

}  // namespace

void describeChristmasViews(Shop& shop) {
    // The event's pictures the views show by code: the badge with and without tries, the pack titles.
    for (const char* name : {"Chm57.png", "Chm98.png"}) shop.picture(christmas(name), 40, 40);
    for (const char* name : {"Chm83.png", "Chm84.png", "Chm85.png", "Chm86.png", "Chm87.png"})
        shop.picture(christmas(name), 300, 60);
    shop.layout(startPrompt());
    shop.layout(packOffer());
    shop.layout(pauseMenu());
    shop.layout(settlement(false));
    shop.layout(settlement(true));
    shop.text(867, "钻石", "Diamonds");
    shop.text(868, "每天都有几次机会经营圣诞餐厅，每颗星星换两颗钻石。",
              "Run the Christmas restaurant a few times a day; every star earns two diamonds.");
}

}  // namespace sample_tree
