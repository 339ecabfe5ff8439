/*
 * Builds the seven dialogs round the two event games: two start prompts, the pack offer, two pause
 * menus and two result screens. Each builder returns a Layout by value, and describeThanksViews
 * registers the layouts with the Shop, along with pictures and texts. A button that starts a game
 * carries a badge named after that game wherever it appears: ThanksBg_Image with ThanksNum_Label,
 * or CornBg_Image with CornNum_Label. Roots are anchored at their middle, yet their children are
 * still measured from the root's lower-left corner.
 */
#include <string>

#include "Shop.h"
#include "shops/EventViews.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

const char* const kThanks = "AllRes/Picture/ThankGiving/";
const char* const kThanksSheet = "AllRes/Picture/ThankGiving/13/ThankGiving13.plist";

// Unlike the picture helpers in Machines.cpp, this one expects the extension in the name.
std::string thanks(const char* name) {
    return kThanks + std::string(name);
}

LayoutNode digits(const char* name, const char* text, const char* sheet, int width, int height,
                  const char* first) {
    // A TextAtlas finds a character's cell by its distance from startChar: with "0" as the first,
    // "3" is the fourth cell. Width and height are the size of one cell, so they have to fit the
    // sheet, or the digits are cut in the wrong places.
    return LayoutNode("TextAtlas", name)
        .set("text", Json(text))
        .set("charMap", Json(sheet))
        .set("itemWidth", Json(width))
        .set("itemHeight", Json(height))
        .set("startChar", Json(first));
}

// A start prompt: its title and text, the close and back buttons, and Start with the count.
Layout startPrompt(const char* key, const char* rootName, const char* badge, const char* badgePicture,
                   const char* count) {
    Layout layout;
    layout.key = key;
    layout.codeSheets = {kThanksSheet};
    // badge and count are node names, while badgePicture is a bare file name that thanks()
    // completes here. The callers of pauseMenu complete theirs themselves, so a path must not be
    // passed to this one.
    layout.root = node(rootName).size(800, 480).anchor(0.5, 0.5).children(
        {background(800, 480), label("Title_Label", "title.fnt").at(400, 430),
         label("Describe_Label", "describe.fnt").at(400, 280),
         button("Close_Button", common("S222.png"), 70, 70).at(765, 445),
         button("MainScene_Button", common("S58.png"), 200, 90).at(230, 90),
         badgeButton("Start_Button", "Start_Image", common("S18.png"), badge, thanks(badgePicture), count)
             .at(570, 90)});
    return layout;
}

// A pause menu: title, close, both sound rows, then main, the two game buttons and resume in a row.
Layout pauseMenu(const char* key, const char* rootName, LayoutNode first, LayoutNode second) {
    Layout layout;
    layout.key = key;
    layout.codeSheets = {kThanksSheet};
    // The shared head comes first in the list, and the button row is appended behind it.
    std::vector<LayoutNode> children = pauseMenuHead();
    children.push_back(button("MainScene_Button", common("S58.png"), 180, 90).at(120, 110));
    // first and second arrive as copies without a position, since the row is laid out here: 120,
    // 340, 560 and 780, a step of 220 that leaves 120 at both ends of the 900 wide root.
    children.push_back(first.at(340, 110));
    children.push_back(second.at(560, 110));
    children.push_back(button("Resume_Button", common("S60.png"), 180, 90).at(780, 110));
    layout.root = node(rootName).size(900, 600).anchor(0.5, 0.5).children(children);
    return layout;
}

// The pack offer: the title picture and three packs in a row, each with its diamonds, its bonus with the
// bonus picture, its coupons and its buy button with the price.
Layout packOffer() {
    Layout layout;
    layout.key = "ThanksGiving/ThanksActivityPrompt.csb";
    layout.codeSheets = {kThanksSheet};
    std::vector<LayoutNode> children = {background(900, 560),
                                        image("Title_Image", thanks("Thg18.png")).at(450, 510),
                                        button("Close_Button", common("S222.png"), 70, 70).at(865, 525)};
    const char* const digitSheet = "AllRes/Picture/Number/figure11.png";
    // The cards are 260 wide and stand at 170, 450 and 730, which leaves 20 between them and 40 at
    // each side. Only the card's own name carries the pack number: the 1 and 2 inside count the
    // lines of a card, and the names there repeat in all three. A search by name therefore has to
    // start from one ItemBg_Image, not from the root.
    for (int n = 1; n <= 3; ++n)
        children.push_back(
            image("ItemBg_Image" + std::to_string(n), common("S221.png"))
                .size(260, 400)
                .at(170 + 280 * (n - 1), 250)
                .children(
                    {image("Show_Image1", common("S122.png"))
                         .at(130, 330)
                         .children({image("Diamond_Image1", common("S139.png")).at(25, 28),
                                    digits("Num_Label1", "0", digitSheet, 24, 26, "0").at(110, 28)}),
                     image("Show_Image2", common("S122.png"))
                         .at(130, 250)
                         .children({image("Diamond_Image2", common("S139.png")).at(25, 28),
                                    digits("Num_Label2", "0", digitSheet, 24, 26, "0").at(110, 28),
                                    image("Give_Image", thanks("Thg11.png")).at(170, 50)}),
                     digits("Num_Label", "0", digitSheet, 24, 26, "0").at(130, 170),
                     button("Recharge_Button", common("S336.png"), 180, 70)
                         .at(130, 60)
                         .children({image("Dollar_Image", common("S166.png")).at(30, 35),
                                    digits("DollarNum_Label", "0", digitSheet, 24, 26, ".").at(110, 35)})}));
    layout.root = node("ThanksActivityPrompt").size(900, 560).anchor(0.5, 0.5).children(children);
    return layout;
}

// Takes a std::string because the callers join the name with a row number.
LayoutNode prizeDigits(const std::string& name) {
    return digits(name.c_str(), "0", "Number/figure1.png", 30, 40, "0");
}

// The Thanksgiving result screen: the star bar with its three stars, the chapter, four number lines (the
// third with its stars icon), the button row (video, home, replay with the tries, corn with the coupons),
// the reward tip that "tip" raises and fades, and the bottom particle.
Layout settlement() {
    Layout layout;
    layout.key = "ThanksSettlementView/ThanksSettlementView.csb";
    layout.codeSheets = {kThanksSheet};
    // Places inside the 520 wide star bar: the middle star sits at its centre, 260, and 12 higher
    // than the two beside it.
    const double starX[] = {110, 260, 410}, starY[] = {60, 72, 60};
    std::vector<LayoutNode> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(image("Star_Image" + std::to_string(i + 1), common("S14.png"))
                            .size(90, 90)
                            .at(starX[i], starY[i]));
    std::vector<LayoutNode> children = {
        background(1000, 640),
        image("ColourBar_Image", common("S26.png")).size(520, 120).at(500, 560).children(stars),
        label("Chapter_Label", "title.fnt").at(500, 470)};
    // The lines stand at y 420, 360, 300 and 240. Their icon backgrounds are 56 high, so a step of
    // 60 leaves 4 between them; a fifth line at 180 would come close to the button row, whose
    // panel reaches up to 140.
    for (int j = 1; j <= 4; ++j) {
        const std::string n = std::to_string(j);
        const double y = 420 - 60 * (j - 1);
        // The joined string is a temporary that lives until the end of this statement, so its
        // c_str() may be used inside the call but not kept in a variable for later.
        children.push_back(label(("Prize_Label" + n).c_str(), "Font_Common.fnt").at(200, y));
        children.push_back(prizeDigits("PrizeNum_Label" + n).at(450, y));
        children.push_back(
            image("PrizeBg_Image" + n, common("S44.png"))
                .size(70, 56)
                .at(760, y)
                .children({image("PrizeIcon_Image" + n, common(j == 3 ? "S46.png" : "S42.png")).at(35, 28)}));
    }
    // The panel's corner is (90, 20), so a button's place in the root is that much further:
    // Video_Button at (110, 60) is centred on (200, 80).
    children.push_back(
        node("Button_Panel")
            .size(820, 120)
            .at(90, 20)
            .children(
                {button("Video_Button", common("S53.png"), 200, 90)
                     .at(110, 60)
                     .children(
                         {image("Video_Image", common("S16.png")).at(50, 45),
                          digits("VideoNum_Label", "+0", "Number/figure1.png", 30, 40, "+").at(140, 45)}),
                 button("Home_Button", common("S58.png"), 200, 90).at(310, 60),
                 badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "ThanksBg_Image",
                             thanks("Thg32.png"), "ThanksNum_Label")
                     .at(510, 60),
                 badgeButton("Corn_Button", "Corn_Image", thanks("Thg34.png"), "CornBg_Image",
                             thanks("Thg26.png"), "CornNum_Label")
                     .at(710, 60)}));
    // The tip starts right over the video button, which is 90 high and ends at y 125. It is added
    // after the button panel, so that it comes later among the root's children and is not covered
    // by the buttons.
    children.push_back(
        image("TipBg_Image", common("S221.png"))
            .size(160, 56)
            .at(200, 130)
            .children({digits("TipNum_Label", "+0", "Number/figure1.png", 30, 40, "+").at(80, 28)}));
    // A duration of -1 makes the emitter run without end.
    children.push_back(LayoutNode("Particle", "Bottom_Particle").set("duration", Json(-1)).at(500, 0));
    layout.root = node("ThanksSettlementView").size(1000, 640).anchor(0.5, 0.5).children(children);
    layout.animation("tip", 1.0);
    // The tracks find their node by name, so renaming TipBg_Image above means renaming it in both.
    // The first key repeats the node's own place, (200, 130), so the tip does not jump when the
    // animation starts; it ends 60 higher.
    layout.tracks.push_back(
        {"TipBg_Image",
         "position",
         {{0, Json::array({Json(200), Json(130)})}, {60, Json::array({Json(200), Json(190)})}}});
    // The tip is fully opaque from frame 10 to 45 and gone at 60, the frame where the rise ends.
    layout.tracks.push_back(
        {"TipBg_Image", "opacity", {{0, Json(0)}, {10, Json(255)}, {45, Json(255)}, {60, Json(0)}}});
    return layout;
}

// The corn end screen: the title, the cobs husked and the cobs counted with their icons, and the button row
// (home, a Thanksgiving try with the tries, another corn game with the coupons).
Layout cornSettlement() {
    Layout layout;
    layout.key = "CornSettlementView/CornSettlementView.csb";
    layout.codeSheets = {kThanksSheet};
    std::vector<LayoutNode> children = {background(800, 520), label("Title_Label", "title.fnt").at(400, 470)};
    // Two rows, at y 360 and 270.
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        const double y = 360 - 90 * (i - 1);
        // The nodes inside are measured from the row's own corner. The row is 560 wide round x
        // 400, so it begins at 120, and its digits at 450 show at 570 in the root.
        children.push_back(
            image("PrizeBg_Image" + n, common("S221.png"))
                .size(560, 70)
                .at(400, y)
                .children(
                    {image("PrizeIcon_Image" + n, thanks(i == 1 ? "Thg30.png" : "Thg34.png")).at(50, 35),
                     label(("Prize_Label" + n).c_str(), "Font_Common.fnt").at(220, 35),
                     prizeDigits("PrizeNum_Label" + n).at(450, 35)}));
    }
    // The 700 wide panel at x 50 is centred in the 800 wide root; its buttons step by 240.
    // Replay_Button carries the corn badge here but the Thanksgiving badge in settlement(),
    // because it repeats the game that has just ended.
    children.push_back(
        node("Button_Panel")
            .size(700, 120)
            .at(50, 30)
            .children({button("Home_Button", common("S58.png"), 200, 90).at(110, 60),
                       badgeButton("ThanksGame_Button", "ThanksGame_Image", thanks("Thg30.png"),
                                   "ThanksBg_Image", thanks("Thg32.png"), "ThanksNum_Label")
                           .at(350, 60),
                       badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "CornBg_Image",
                                   thanks("Thg26.png"), "CornNum_Label")
                           .at(590, 60)}));
    layout.root = node("CornSettlementView").size(800, 520).anchor(0.5, 0.5).children(children);
    return layout;
}

}  // namespace

void describeThanksViews(Shop& shop) {
    // The event's pictures the views show by code.
    for (const char* name : {"Thg11.png", "Thg12.png", "Thg13.png", "Thg14.png", "Thg17.png", "Thg18.png",
                             "Thg19.png", "Thg20.png", "Thg21.png"})
        shop.picture(thanks(name), 200, 60);
    // Thg34.png, the icon on the corn buttons, is not in this list because
    // describeThanksGivingScene registers it.
    for (const char* name : {"Thg25.png", "Thg26.png", "Thg29.png", "Thg30.png", "Thg31.png", "Thg32.png"})
        shop.picture(thanks(name), 40, 40);
    // The two prompts have the same tree and differ in their key, root name and badge.
    shop.layout(startPrompt("ThanksGiving/ThanksGamePrompt.csb", "ThanksGamePrompt", "ThanksBg_Image",
                            "Thg32.png", "ThanksNum_Label"));
    shop.layout(startPrompt("ThanksGiving/ThanksCornPrompt.csb", "ThanksCornPrompt", "CornBg_Image",
                            "Thg26.png", "CornNum_Label"));
    shop.layout(packOffer());
    // The two menus mirror each other: the first button replays the current game and the second
    // switches to the other one, each with the badge of the game it starts.
    shop.layout(pauseMenu("ThanksPauseView/ThanksPauseView.csb", "ThanksPauseView",
                          badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "ThanksBg_Image",
                                      thanks("Thg32.png"), "ThanksNum_Label"),
                          badgeButton("Corn_Button", "Corn_Image", thanks("Thg34.png"), "CornBg_Image",
                                      thanks("Thg26.png"), "CornNum_Label")));
    shop.layout(pauseMenu("CornPauseView/CornPauseView.csb", "CornPauseView",
                          badgeButton("Replay_Button", "Replay_Image", common("S19.png"), "CornBg_Image",
                                      thanks("Thg26.png"), "CornNum_Label"),
                          badgeButton("ThanksGame_Button", "ThanksGame_Image", thanks("Thg30.png"),
                                      "ThanksBg_Image", thanks("Thg32.png"), "ThanksNum_Label")));
    shop.layout(settlement());
    shop.layout(cornSettlement());
    // These keys are fixed numbers, not offsets from shop.textBlock() like the food names.
    // describeCornGame uses 847 and 848, so a new text here needs a key outside both sets.
    shop.text(850, "感恩节餐厅", "Thanksgiving Restaurant");
    shop.text(836, "每天都有几次机会经营感恩节餐厅，每颗星星换一张玉米券。",
              "Run the Thanksgiving restaurant a few times a day; every star earns a corn coupon.");
    shop.text(851, "剥玉米", "Corn Husking");
    shop.text(837, "用一张玉米券剥玉米，在时间内剥得越多，钻石越多。",
              "Spend a corn coupon to husk corn: the more cobs before the time is up, the more diamonds.");
}

}  // namespace sample_tree
