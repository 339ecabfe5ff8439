/*
 * Builds the widget trees of the Thanksgiving, corn and Christmas views in code: prompts, pack
 * offers, pause menus and result screens. The entry point picks a builder by the layout's key, and
 * screens that differ little share one builder steered by a parameter. Widgets are added through
 * node builders, so the builder a call is made on decides the parent, and positions count from
 * that parent. Several names recur under different parents or move between them from one layout to
 * another, so a change to the nesting matters as much as a change of name.
 */
#include "support/EventViewLayouts.h"

#include <string>

#include "engine/layout/LayoutBuilder.h"

namespace testing_support {

namespace {

// The atlas labels in this file all take their digits from this one picture.
const char* const kDigits = "Number/figure1.png";

// A game button with its face and its badge, the count inside the badge.
void badgeButton(engine::LayoutNodeBuilder& layout, const char* button, const char* face, const char* badge,
                 const char* label, float x, float y) {
    // The builder is kept because the face and the badge are both children of the button; chaining
    // the second image call onto the first would put the badge inside the face. The face is in the
    // middle of the 120 x 70 button and the badge near its upper right corner.
    engine::LayoutNodeBuilder built = layout.button(button).at(x, y).size(120.0f, 70.0f);
    built.image(face).at(60.0f, 35.0f).size(60.0f, 60.0f);
    built.image(badge)
        .at(110.0f, 60.0f)
        .size(40.0f, 40.0f)
        .atlas(label, "0", kDigits, 20, 28, "0")
        .at(20.0f, 20.0f);
}

// Has the same geometry as the sound rows of the settings dialog. Both helpers live in unnamed
// namespaces, so the equal names do not clash when linking.
void soundRow(engine::LayoutNodeBuilder& layout, const std::string& row, float y) {
    layout.button(row + "_Button").at(60.0f, y).size(70.0f, 70.0f).image(row + "_Image").at(35.0f, 35.0f);
    layout.slider(row + "_Slider").at(330.0f, y).size(400.0f, 30.0f);
}

// The badge and its count are named by the caller because they differ from event to event. With
// back false the prompt has no MainScene_Button, as the Christmas one.
void startPrompt(engine::LayoutBuilder& layout, const char* badge, const char* label, bool back = true) {
    layout.label("Title_Label", "", "title.fnt").at(300.0f, 370.0f);
    layout.label("Describe_Label", "", "describe.fnt").at(300.0f, 250.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    if (back) layout.button("MainScene_Button").at(120.0f, 100.0f).size(120.0f, 70.0f);
    badgeButton(layout, "Start_Button", "Start_Image", badge, label, 300.0f, 100.0f);
}

// The pause menus share their title, close button, sound rows and outer buttons; this picks what
// stands between the home and resume buttons.
enum class Menu { Thanks, Corn, Christmas };

void pauseMenu(engine::LayoutBuilder& layout, Menu menu) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 370.0f);
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    soundRow(layout, "Effect", 290.0f);
    soundRow(layout, "Music", 220.0f);
    layout.button("MainScene_Button").at(80.0f, 80.0f).size(120.0f, 70.0f);
    // A badge name follows the game that its button starts, not the button's place. Here
    // Replay_Button holds CornBg_Image and the second button holds ThanksBg_Image; in the
    // Thanksgiving menu it is the other way round.
    if (menu == Menu::Corn) {
        badgeButton(layout, "Replay_Button", "Replay_Image", "CornBg_Image", "CornNum_Label", 220.0f, 80.0f);
        badgeButton(layout, "ThanksGame_Button", "ThanksGame_Image", "ThanksBg_Image", "ThanksNum_Label",
                    360.0f, 80.0f);
    } else if (menu == Menu::Christmas) {
        // The Christmas menu has no second game button, so replay stands halfway between the outer
        // two. Its badge and count keep the ThanksBg_Image and ThanksNum_Label names, although the
        // Christmas start prompt uses ChmBg_Image and ChmNum_Label.
        badgeButton(layout, "Replay_Button", "Replay_Image", "ThanksBg_Image", "ThanksNum_Label", 290.0f,
                    80.0f);
    } else {
        badgeButton(layout, "Replay_Button", "Replay_Image", "ThanksBg_Image", "ThanksNum_Label", 220.0f,
                    80.0f);
        badgeButton(layout, "Corn_Button", "Corn_Image", "CornBg_Image", "CornNum_Label", 360.0f, 80.0f);
    }
    // Closes the row evenly in all three menus: x 80, 220, 360, 500 with four buttons, and 80,
    // 290, 500 with three.
    layout.button("Resume_Button").at(500.0f, 80.0f).size(120.0f, 70.0f);
}

void packOffer(engine::LayoutBuilder& layout) {
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.image("Title_Image").at(300.0f, 360.0f).size(200.0f, 50.0f);
    // The packs stand at x 130, 300 and 470, which leaves 10 between pictures 160 wide. Only the
    // outer picture carries the pack's number; the names inside repeat from pack to pack, so a
    // lookup has to start at the pack it means.
    for (int n = 1; n <= 3; ++n) {
        engine::LayoutNodeBuilder pack = layout.image("ItemBg_Image" + std::to_string(n))
                                             .at(170.0f * n - 40.0f, 180.0f)
                                             .size(160.0f, 260.0f);
        // Inside a pack the endings 1 and 2 tell its two strips apart and have nothing to do with
        // the pack's number.
        engine::LayoutNodeBuilder diamonds = pack.image("Show_Image1").at(80.0f, 220.0f).size(140.0f, 40.0f);
        diamonds.image("Diamond_Image1").at(20.0f, 20.0f).size(30.0f, 30.0f);
        diamonds.atlas("Num_Label1", "0", kDigits, 20, 28, "0").at(90.0f, 20.0f);
        engine::LayoutNodeBuilder bonus = pack.image("Show_Image2").at(80.0f, 170.0f).size(140.0f, 40.0f);
        bonus.image("Diamond_Image2").at(20.0f, 20.0f).size(30.0f, 30.0f);
        bonus.atlas("Num_Label2", "0", kDigits, 20, 28, "0").at(90.0f, 20.0f);
        bonus.image("Give_Image").at(130.0f, 35.0f).size(40.0f, 20.0f);
        // This label, without a number in its name, hangs directly on the pack, unlike Num_Label1
        // and Num_Label2, which are inside the strips.
        pack.atlas("Num_Label", "0", kDigits, 20, 28, "0").at(80.0f, 120.0f);
        // The currency picture and the price are children of the button, so both are looked up
        // through Recharge_Button.
        engine::LayoutNodeBuilder buy = pack.button("Recharge_Button").at(80.0f, 40.0f).size(140.0f, 60.0f);
        buy.image("Dollar_Image").at(30.0f, 30.0f).size(30.0f, 30.0f);
        buy.atlas("DollarNum_Label", "0", kDigits, 20, 28, ".").at(90.0f, 30.0f);
    }
}

// The Christmas packs: four in a row, each with its amount, its tip (the first pack's purchases left, the
// others' discount) and its buy button; the first also with its gold.
void christmasPacks(engine::LayoutBuilder& layout) {
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
    layout.image("Title_Image").at(300.0f, 360.0f).size(200.0f, 50.0f);
    // Four packs at x 105, 235, 365 and 495, again with 10 between them at a width of 120. As in
    // the other offer, the names inside repeat and have to be looked up from the pack.
    for (int n = 1; n <= 4; ++n) {
        engine::LayoutNodeBuilder pack = layout.image("ItemBg_Image" + std::to_string(n))
                                             .at(130.0f * n - 25.0f, 180.0f)
                                             .size(120.0f, 260.0f);
        pack.atlas("Num_Label1", "0", kDigits, 20, 28, "0").at(60.0f, 220.0f);
        // Packs 2 to 4 have no Num_Label2 at all, so code that fills the packs in a loop must not
        // expect one there.
        if (n == 1) pack.atlas("Num_Label2", "0", kDigits, 20, 28, "0").at(60.0f, 170.0f);
        pack.atlas("Tip_Label", "0", kDigits, 20, 28, "-").at(60.0f, 120.0f);
        engine::LayoutNodeBuilder buy = pack.button("Recharge_Button").at(60.0f, 40.0f).size(110.0f, 60.0f);
        buy.image("Dollar_Image").at(20.0f, 30.0f).size(30.0f, 30.0f);
        buy.atlas("DollarNum_Label", "0", kDigits, 20, 28, ".").at(70.0f, 30.0f);
    }
}

// The Thanksgiving result screen: the star bar (400 x 80 at (300, 330)) with its stars at 100, 200 and 300,
// the chapter, the four number lines (the third with its stars icon), the button panel with video, home,
// replay and corn in a row at y 40 (x 90, 230, 370, 510), the tip, the bottom particle and the "tip"
// animation (1 s).
void thanksSettlement(engine::LayoutBuilder& layout) {
    engine::LayoutNodeBuilder bar = layout.image("ColourBar_Image").at(300.0f, 330.0f).size(400.0f, 80.0f);
    // The stars are children of the bar, so x 100, 200 and 300 count from its left edge and y 40
    // is half its height.
    for (int i = 1; i <= 3; ++i)
        bar.image("Star_Image" + std::to_string(i))
            .at(100.0f * static_cast<float>(i), 40.0f)
            .size(60.0f, 60.0f);
    layout.label("Chapter_Label", "", "title.fnt").at(300.0f, 390.0f);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        engine::LayoutNodeBuilder line =
            layout.image("PrizeBg_Image" + n).at(200.0f, 280.0f - 40.0f * i).size(300.0f, 36.0f);
        line.label("Prize_Label" + n, "", "describe.fnt").at(60.0f, 18.0f);
        // The starting text is 9, so a line that was never filled can be told from one that was
        // set to 0.
        line.atlas("PrizeNum_Label" + n, "9", kDigits, 20, 28).at(200.0f, 18.0f);
        line.image("PrizeIcon_Image" + n).at(280.0f, 18.0f).size(30.0f, 30.0f);
    }
    // The buttons go under this panel and are not direct children of the root, unlike those of the
    // Christmas result screen.
    engine::LayoutNodeBuilder panel = layout.node("Button_Panel");
    engine::LayoutNodeBuilder video = panel.button("Video_Button").at(90.0f, 40.0f).size(120.0f, 60.0f);
    video.image("Video_Image").at(30.0f, 30.0f).size(40.0f, 40.0f);
    video.atlas("VideoNum_Label", "+0", kDigits, 20, 28, "+").at(80.0f, 30.0f);
    panel.button("Home_Button").at(230.0f, 40.0f).size(120.0f, 60.0f);
    badgeButton(panel, "Replay_Button", "Replay_Image", "ThanksBg_Image", "ThanksNum_Label", 370.0f, 40.0f);
    badgeButton(panel, "Corn_Button", "Corn_Image", "CornBg_Image", "CornNum_Label", 510.0f, 40.0f);
    // The atlas call is made on the banner, so the label goes inside it and the last position is
    // the label's own: (50, 20), the middle of 100 x 40.
    layout.image("TipBg_Image")
        .at(90.0f, 90.0f)
        .size(100.0f, 40.0f)
        .atlas("TipNum_Label", "+0", kDigits, 20, 28, "+")
        .at(50.0f, 20.0f);
    layout.particle("Bottom_Particle").at(300.0f, 0.0f);
    layout.animation("tip", 0, 60);
    // The banner fades in from 0 to 255 over the first 10 of the 60 frames. The equal value at
    // frame 60 holds it fully visible to the end. The track names the picture added above, so the
    // two names have to stay the same.
    layout.track("TipBg_Image", engine::TimelineProperty::Opacity).key(0, 0).key(10, 255).key(60, 255);
}

// The corn end screen: the title, the two number lines and the button panel with home, Thanksgiving and
// replay in a row at y 60 (x 150, 300, 450).
void cornSettlement(engine::LayoutBuilder& layout) {
    layout.label("Title_Label", "", "title.fnt").at(300.0f, 370.0f);
    // Two lines at y 240 and 180, built like those of the Thanksgiving screen but with the icon at
    // the left end.
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        engine::LayoutNodeBuilder line =
            layout.image("PrizeBg_Image" + n).at(300.0f, 300.0f - 60.0f * i).size(300.0f, 50.0f);
        line.image("PrizeIcon_Image" + n).at(30.0f, 25.0f).size(40.0f, 40.0f);
        line.label("Prize_Label" + n, "", "describe.fnt").at(120.0f, 25.0f);
        line.atlas("PrizeNum_Label" + n, "9", kDigits, 20, 28).at(240.0f, 25.0f);
    }
    engine::LayoutNodeBuilder panel = layout.node("Button_Panel");
    panel.button("Home_Button").at(150.0f, 60.0f).size(120.0f, 70.0f);
    // The badge names follow the game here too: the Thanksgiving button holds ThanksBg_Image and
    // replay, which starts the corn game again, holds CornBg_Image.
    badgeButton(panel, "ThanksGame_Button", "ThanksGame_Image", "ThanksBg_Image", "ThanksNum_Label", 300.0f,
                60.0f);
    badgeButton(panel, "Replay_Button", "Replay_Image", "CornBg_Image", "CornNum_Label", 450.0f, 60.0f);
}

// The Christmas result screen: the star bar (400 x 80 at (300, 330); in the ad layout the stars under the
// root) with its stars at 100, 200 and 300, the buttons in a row at y 40 (video, home, replay at x 90, 230,
// 370; replay holding its face and badge with the count), the four prize rows, the tip banner, the bottom
// particle and the "tip" animation (1 s).
void christmasSettlement(engine::LayoutBuilder& layout, bool ad) {
    using engine::TimelineProperty;
    // The bar is built in both layouts, but in the ad layout it stays without children.
    engine::LayoutNodeBuilder bar = layout.image("ColourBar_Image").at(300.0f, 330.0f).size(400.0f, 80.0f);
    for (int i = 1; i <= 3; ++i) {
        const float x = 100.0f * static_cast<float>(i);
        // Under the root the stars need the bar's left edge added: 300 - 400 / 2 = 100, so they
        // stand at x 200, 300 and 400, level with where the bar would put them across. Their
        // height differs, 370 instead of the 330 they have within the bar.
        if (ad)
            layout.image("Star_Image" + std::to_string(i)).at(x + 100.0f, 370.0f).size(60.0f, 60.0f);
        else
            bar.image("Star_Image" + std::to_string(i)).at(x, 40.0f).size(60.0f, 60.0f);
    }
    layout.label("Chapter_Label", "", "title.fnt").at(300.0f, 390.0f);
    // The ad layout shows the chapter number in a label of its own. The spelling ChaperNum_Label
    // is the widget's name and has to be used as it stands in a lookup.
    if (ad) layout.atlas("ChaperNum_Label", "0", kDigits, 20, 28, "0").at(360.0f, 390.0f);
    engine::LayoutNodeBuilder video = layout.button("Video_Button").at(90.0f, 40.0f).size(120.0f, 60.0f);
    video.image("Video_Image").at(30.0f, 30.0f).size(40.0f, 40.0f);
    video.atlas("VideoNum_Label", "+0", kDigits, 20, 28, "+").at(80.0f, 30.0f);
    layout.button("Home_Button").at(230.0f, 40.0f).size(120.0f, 60.0f);
    // Replay uses the Thanksgiving badge names here, as it does in the Christmas pause menu.
    badgeButton(layout, "Replay_Button", "Replay_Image", "ThanksBg_Image", "ThanksNum_Label", 370.0f, 40.0f);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const float y = 280.0f - 35.0f * static_cast<float>(i);
        // Both choices give the same kind of builder, so the position and size apply to either.
        // The holder is an empty Prize_Panel in the ad layout and a PrizeBg_Image with an icon
        // inside it otherwise.
        engine::LayoutNodeBuilder holder =
            (ad ? layout.panel("Prize_Panel" + n) : layout.image("PrizeBg_Image" + n))
                .at(450.0f, y)
                .size(60.0f, 30.0f);
        if (!ad) holder.image("PrizeIcon_Image" + n).at(30.0f, 15.0f).size(30.0f, 30.0f);
        // The text and the number are added under the root at the row's height, not inside the
        // holder as on the Thanksgiving screen. The rows are at y 245, 210, 175 and 140.
        layout.label("Prize_Label" + n, "", "describe.fnt").at(100.0f, y);
        layout.atlas("PrizeNum_Label" + n, "9", kDigits, 20, 28, "0").at(250.0f, y);
    }
    layout.image("TipBg_Image")
        .at(90.0f, 90.0f)
        .size(100.0f, 40.0f)
        .atlas("TipNum_Label", "+0", kDigits, 20, 28, "+")
        .at(50.0f, 20.0f);
    layout.particle("Bottom_Particle").at(300.0f, 0.0f);
    if (ad) layout.panel("Ad_Panel").at(20.0f, 100.0f).size(260.0f, 150.0f);
    layout.animation("tip", 0, 60);
    // Runs the same fade as on the Thanksgiving screen, in both layouts, since both have the
    // banner.
    layout.track("TipBg_Image", TimelineProperty::Opacity).key(0, 0).key(10, 255).key(60, 255);
}

}  // namespace

void addEventViewWidgets(engine::LayoutBuilder& layout) {
    const std::string& key = layout.key();
    // The keys are compared in full, and an unknown one adds nothing. The two ChmSettlementView
    // keys lead to the same builder and differ in its ad flag alone.
    if (key == "ThanksGiving/ThanksGamePrompt.csb")
        startPrompt(layout, "ThanksBg_Image", "ThanksNum_Label");
    else if (key == "ThanksGiving/ThanksCornPrompt.csb")
        startPrompt(layout, "CornBg_Image", "CornNum_Label");
    else if (key == "ThanksGiving/ThanksActivityPrompt.csb")
        packOffer(layout);
    else if (key == "ThanksPauseView/ThanksPauseView.csb")
        pauseMenu(layout, Menu::Thanks);
    else if (key == "CornPauseView/CornPauseView.csb")
        pauseMenu(layout, Menu::Corn);
    else if (key == "Christmas/ChmGamePrompt.csb")
        startPrompt(layout, "ChmBg_Image", "ChmNum_Label", false);
    else if (key == "Christmas/ChmActivityPrompt.csb")
        christmasPacks(layout);
    else if (key == "ChmPauseView/ChmPauseView.csb")
        pauseMenu(layout, Menu::Christmas);
    else if (key == "ThanksSettlementView/ThanksSettlementView.csb")
        thanksSettlement(layout);
    else if (key == "CornSettlementView/CornSettlementView.csb")
        cornSettlement(layout);
    else if (key == "ChmSettlementView/ChmSettlementView.csb")
        christmasSettlement(layout, false);
    else if (key == "ChmSettlementView/ChmSettlementView_Ad.csb")
        christmasSettlement(layout, true);
}

}  // namespace testing_support
