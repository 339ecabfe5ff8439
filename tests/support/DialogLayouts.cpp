/*
 * Builds the widget trees of several small dialogs in code, picked by the key of the layout being
 * built. The entry point compares the key with the known paths and adds that dialog's widgets,
 * with helpers for the pieces that recur, such as the title, the close button and a button with
 * its label. A key that matches none of them adds nothing, so the function can be called for a
 * layout of any kind.
 */
#include "support/DialogLayouts.h"

#include <string>

#include "engine/layout/LayoutBuilder.h"

namespace testing_support {

namespace {

// The label is added to the button, not to the layout, so its position counts from the button's
// corner: (80, 30) is the middle of 160 x 60.
void labelledButton(engine::LayoutNodeBuilder& layout, const char* button, const char* label, float x,
                    float y) {
    layout.button(button).at(x, y).size(160.0f, 60.0f).label(label, "", "describe.fnt").at(80.0f, 30.0f);
}

void closeButton(engine::LayoutNodeBuilder& layout) {
    layout.button("Close_Button").at(550.0f, 350.0f).size(80.0f, 80.0f);
}

void title(engine::LayoutNodeBuilder& layout) {
    layout.label("Title_FontLabel", "", "title.fnt").at(300.0f, 370.0f);
}

// A row at height y: the switch (its state picture inside it) and the slider to its right.
void soundRow(engine::LayoutNodeBuilder& layout, const std::string& row, float y) {
    // The row name is the prefix of all its widgets: "Effect" gives Effect_Button, Effect_Image
    // and Effect_Slider. The picture sits in the middle of the 70 x 70 switch.
    layout.button(row + "_Button").at(60.0f, y).size(70.0f, 70.0f).image(row + "_Image").at(35.0f, 35.0f);
    layout.slider(row + "_Slider").at(330.0f, y).size(400.0f, 30.0f);
}

}  // namespace

void addDialogWidgets(engine::LayoutBuilder& layout) {
    const std::string& key = layout.key();
    // The whole key is compared, folder and extension included, and at most one branch runs.
    if (key == "Evaluate/Evaluate.csb") {
        closeButton(layout);
        layout.label("Descri_Label", "", "describe.fnt").at(300.0f, 300.0f);
        layout.atlas("DiamondNum_Label", "0", "Number/figure1.png", 20, 28, "+").at(300.0f, 230.0f);
        labelledButton(layout, "Evaluate_Button", "UpGrate_Label", 300.0f, 80.0f);
    } else if (key == "ExitPrompt/ExitPrompt.csb") {
        // This dialog gets no close button, so it is left through one of its two buttons, set
        // evenly about x 300.
        title(layout);
        labelledButton(layout, "Cancel_Button", "Cancel_Label", 150.0f, 80.0f);
        labelledButton(layout, "Confirm_Button", "Confirm_Label", 450.0f, 80.0f);
    } else if (key == "AboutUs/AboutUs.csb") {
        title(layout);
        const char* const rows[][2] = {{"Email_Label", "EmailNum_Label"},
                                       {"Phone_Label", "PhoneNum_Label"},
                                       {"Official_Label", "OfficialNum_Label"}};
        // The rows go down in steps of 60, at y 300, 240 and 180, with the first name of a pair at
        // x 150 and the second at x 400.
        float y = 300.0f;
        for (const auto& row : rows) {
            layout.label(row[0], "", "describe.fnt").at(150.0f, y);
            layout.label(row[1], "", "describe.fnt").at(400.0f, y);
            y -= 60.0f;
        }
        closeButton(layout);
    } else if (key == "SetView/SetView.csb") {
        title(layout);
        soundRow(layout, "Effect", 290.0f);
        soundRow(layout, "Music", 200.0f);
        labelledButton(layout, "About_Button", "About_Label", 150.0f, 80.0f);
        labelledButton(layout, "Exchange_Button", "Exchange_Label", 400.0f, 80.0f);
        closeButton(layout);
    } else if (key == "ExchangeCenter/ExchangeCenter.csb") {
        title(layout);
        layout.textField("Input_TextField").at(250.0f, 310.0f).size(300.0f, 40.0f);
        // The builder is kept so that the labels below go inside this picture and not under the
        // root.
        engine::LayoutNodeBuilder prompt =
            layout.image("PromptBg_Image").at(300.0f, 200.0f).size(400.0f, 120.0f);
        // The names count from 1 to 4 and the labels stand at y 95, 70, 45 and 20, all within the
        // picture's height of 120.
        for (int i = 1; i <= 4; ++i)
            prompt.label("Decscribe_Label" + std::to_string(i), "", "describe.fnt")
                .at(200.0f, 120.0f - 25.0f * i);
        labelledButton(layout, "Exchange_Button", "Exchange_Label", 150.0f, 60.0f);
        labelledButton(layout, "Copy_Button", "Copy_Label", 400.0f, 60.0f);
        closeButton(layout);
    } else if (key == "RealNamePrize/RealNamePrize.csb") {
        title(layout);
        layout.label("Des", "", "describe.fnt").at(300.0f, 300.0f);
        // The two numbers share one height and stand evenly about x 300, where the text above them
        // is.
        layout.label("Num1", "", "describe.fnt").at(200.0f, 220.0f);
        layout.label("Num2", "", "describe.fnt").at(400.0f, 220.0f);
        labelledButton(layout, "Charge_Button", "Charge_Label", 300.0f, 80.0f);
        closeButton(layout);
    } else if (key == "RealNameTip/RealNameTip.csb") {
        title(layout);
        layout.label("Des", "", "describe.fnt").at(300.0f, 250.0f);
        closeButton(layout);
    }
}

}  // namespace testing_support
