/*
 * Builds the layout nodes that the event views have in common, from single labels and buttons up
 * to the whole head of a pause menu. The larger pieces are made of the smaller ones, and all are
 * returned by value, so a caller can place them, add children or append its own nodes before
 * registering a layout.
 */
#include "shops/EventViews.h"

namespace sample_tree {

std::string common(const char* name) {
    return "AllRes/Picture/Common/" + std::string(name);
}

// The font is stored just as given, so callers pass a file name such as title.fnt.
LayoutNode label(const std::string& name, const char* font) {
    return LayoutNode("TextBMFont", name).set("font", Json(font)).set("text", Json(""));
}

LayoutNode button(const std::string& name, const std::string& picture, double width, double height) {
    return LayoutNode("Button", name).image(picture).size(width, height);
}

// Its position is half its size, so it is centred only in a parent of the same size: 900 x 600
// puts it at 450, 300.
LayoutNode background(double width, double height) {
    return image("Bg_Image", common("S221.png"))
        .set("scale9", Json(true))
        .set("capInsets", Json::array({Json(20), Json(20), Json(10), Json(10)}))
        .size(width, height)
        .at(width / 2, height / 2);
}

// The count is a child of the badge and the badge a child of the button, so hiding or moving the
// badge takes the count along. The offsets of face and badge are meant for the fixed 200 x 90
// size.
LayoutNode badgeButton(const char* name, const char* face, const std::string& facePicture, const char* badge,
                       const std::string& badgePicture, const char* count) {
    LayoutNode number = LayoutNode("TextAtlas", count)
                            .set("text", Json("0"))
                            .set("charMap", Json("AllRes/Picture/Number/figure11.png"))
                            .set("itemWidth", Json(24))
                            .set("itemHeight", Json(26))
                            .set("startChar", Json("0"))
                            .at(20, 20);
    return button(name, common("S59.png"), 200, 90)
        .children(
            {image(face, facePicture).at(80, 45), image(badge, badgePicture).at(170, 75).children({number})});
}

namespace {

// One sound row at height y: the switch holding its state picture, the slider beside it.
std::vector<LayoutNode> soundRow(const std::string& row, const char* picture, double y) {
    // The row's name is the prefix of its nodes: "Effect" gives Effect_Button, Effect_Image and
    // Effect_Slider.
    return {button(row + "_Button", common("S52.png"), 90, 90)
                .at(150, y)
                .children({image(row + "_Image", common(picture)).at(45, 45)}),
            LayoutNode("Slider", row + "_Slider")
                .image(common("S53.png"))
                .set("progress", Json(common("S54.png")))
                .set("ball", Json(common("S57.png")))
                .size(460, 36)
                .at(510, y)
                .set("percent", Json(100))};
}

}  // namespace

std::vector<LayoutNode> pauseMenuHead() {
    std::vector<LayoutNode> children = {background(900, 600),
                                        label("Title_FontLabel", "title.fnt").at(450, 550),
                                        button("Close_Button", common("S222.png"), 70, 70).at(860, 560)};
    // The rows stand at heights 420 and 300, which leaves the lower part free for the caller's
    // buttons, at 110 in the Christmas menu.
    for (const LayoutNode& each : soundRow("Effect", "S51.png", 420)) children.push_back(each);
    for (const LayoutNode& each : soundRow("Music", "S56.png", 300)) children.push_back(each);
    return children;
}

}  // namespace sample_tree
