/*
 * Opens the target prompt through UiManager on a running scene and checks what it shows, how long
 * it stays and what values it demands. The fixture starts the game and installs a scene with a
 * root layer before each test, so that ShowUI has somewhere to put the view. The tests then read
 * the view's labels by name, or let game time run and count the close event.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TextBMFont.h"
#include "support/LevelTest.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

constexpr const char* kPrompt = "ThanksTargetPrompt/ThanksTargetPrompt.csb";

class ThanksTargetPromptTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        startGame();
        // A scene whose main layer takes views, running.
        director()->replaceScene(sceneWithRootLayer(Layer::create()));
        // One frame lets the director make the new scene the running one before a test shows a
        // view on it.
        step();
    }

    // Gives null when the node found is not a bitmap-font label, so the tests assert on the result
    // before reading it.
    static TextBMFont* label(Node* root, const char* name) {
        return dynamic_cast<TextBMFont*>(UiManager::GetChildByName(root, name));
    }
};

// Each label takes its key's font, and its text where the key's kind is shown; an empty key gives the
// default font and no text; a key the table lacks leaves the label as laid out.
TEST_F(ThanksTargetPromptTest, EachLabelShowsItsKeysFontAndText) {
    struct LabelCase {
        const char* title;
        const char* description;
        const char* titleFont;
        const char* titleText;  // null: the key's text
        const char* descriptionFont;
        const char* descriptionText;
    };
    const LabelCase cases[] = {
        {"text4", "text100", "title.fnt", nullptr, "describe.fnt", nullptr},
        {"text838", "text858", "Font_Common.fnt", "as laid out", "Font_Common.fnt", "as laid out"},
        {"", "no_such_key", "describe.fnt", "", "describe.fnt", "as laid out"},
    };
    // Guards the rows that expect the key's own text: with no text in the table, an empty label
    // would match an empty expectation.
    ASSERT_FALSE(UiManager::getStrByKey("text4").empty());
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.title);
        UiManager::clearUI();
        Node* root =
            UiManager::ShowUI(kPrompt, {Variant(c.title), Variant(c.description)}, CloseType::Timed, 2.0f);
        ASSERT_NE(root, nullptr);
        TextBMFont* title = label(root, "Title_Label");
        TextBMFont* description = label(root, "Descri_Label");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(title->getFntFile(), c.titleFont);
        EXPECT_EQ(title->getString(), c.titleText ? c.titleText : UiManager::getStrByKey(c.title));
        EXPECT_EQ(description->getFntFile(), c.descriptionFont);
        EXPECT_EQ(description->getString(),
                  c.descriptionText ? c.descriptionText : UiManager::getStrByKey(c.description));
    }
}

TEST_F(ThanksTargetPromptTest, ItClosesByItselfAfterTwoSecondsPostingItsCloseOnce) {
    // No count of views can be -1, so a later 0 shows both that the listener ran and that the
    // prompt had already left the stack.
    int stackWhenPosted = -1;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_TargetPromptClose",
        [&stackWhenPosted](EventCustom*) { stackWhenPosted = UiManager::getUiCount(); });
    Node* root = UiManager::ShowUI(kPrompt, {Variant("text838"), Variant("text858")}, CloseType::Timed, 2.0f);
    ASSERT_NE(root, nullptr);
    // At 2.1 s the two seconds are over but the shrink is still running, so the close is not
    // posted yet; at 2.4 s it is.
    stepSeconds(2.1f);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 0);
    stepSeconds(0.3f);  // its 0.2 s shrink has run
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    EXPECT_EQ(stackWhenPosted, 0);
    stepSeconds(5.0f);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
}

TEST_F(ThanksTargetPromptTest, FewerThanTwoValuesAreTheListsRangeError) {
    // Both a title key and a description key are required; a lone title is not shown with an empty
    // description.
    EXPECT_THROW(UiManager::ShowUI(kPrompt, {Variant("text838")}, CloseType::Timed, 2.0f), std::out_of_range);
}

}  // namespace
