/*
 * Checks the New Year views that only tell the player something: the prompt for a packet found in
 * a level, a kind's prize list and the rules. The packet tests script a roll, put the level into
 * its packet state and let the prompt close on its timer. The description tests open their views
 * over the red-packet screen through the NewYearTest fixture and compare the top view's widgets
 * with the tables set there. Views open and close over stepped time, so each check of what is open
 * follows the steps that let it happen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NewYearTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "events/newyear/NYPrizePrompt.h"
#include "level/GameState.h"
#include "support/LevelTest.h"
#include "support/ScriptedDraws.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::NewYearTest;
using testing_support::TestLevelScene;
using Paths = std::vector<std::string>;

// The found packet over a level of the level fixture ("NewYear" 70 / 20: a roll of 71 to 90 finds kind 2).
class NYFoundPacketTest : public testing_support::LevelTest {
protected:
    // Matches by substring over the calls recorded so far: "Hint_Get_RE" counts both kinds'
    // sounds, while a name ending in _Big or _Min counts one. The record runs on across cases, so
    // callers compare with a count taken beforehand.
    static int played(const std::string& sound) {
        int count = 0;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find(sound) != std::string::npos) ++count;
        return count;
    }
    // Searches the topmost panel alone, so the prompt must be on top; null when no panel is open.
    Node* prompt(const std::string& name) const {
        Node* panel = UiManager::getTopUiPanel();
        return panel ? findNode(name, panel) : nullptr;
    }
};

TEST_F(NYFoundPacketTest, TheFoundKindsPairMovesToTheMiddleWithItsSoundAndTheLevelGoesOnOnceItCloses) {
    struct FoundCase {
        int roll, kind;
        float shift;
        const char* sound;
        bool video;
        GameState after;
    };
    // With bounds 70 and 20, roll 80 falls in 71 to 90 and finds kind 2, and roll 30 falls in 1 to
    // 70 and finds kind 1. The shifts bring either pair to x 300: 230 + 70 or 370 - 70.
    const FoundCase cases[] = {
        {80, 2, -70.0f, "voice/Hint_Get_RE_Big", true, kGameStateSurprisePrizeBox},
        {80, 2, -70.0f, "voice/Hint_Get_RE_Big", false, kGameStateFinish},
        {30, 1, 70.0f, "voice/Hint_Get_RE_Min", false, kGameStateFinish},
    };
    startGame();
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.kind);
        UiManager::clearUI();
        // The two answers change together and are given before the level is entered. The same roll
        // of 80 then leads to the surprise box with a video and straight to the finish without
        // one.
        hostAnswers("isIncludeAd", "()Z", c.video);
        hostAnswers("hasAwardAd", "(I)Z", c.video);
        TestLevelScene* level = enterLevel(1, 2);
        ASSERT_NE(level, nullptr);
        const int sounds = played(c.sound);
        const int hints = played("Hint_Get_RE");
        // Queued before the state change, because the roll is drawn on the way into the packet
        // state.
        testing_support::drawNext(c.roll, 1, 100);
        level->ChangeGameState(kGameStateRedPackage);
        tick();
        ASSERT_TRUE(UiManager::isexistUI(NYPrizePrompt::kLayout));
        EXPECT_EQ(played(c.sound), sounds + 1);
        EXPECT_EQ(played("Hint_Get_RE"), hints + 1) << "only the found kind's sound";
        const std::string shown = std::to_string(c.kind);
        // The kinds shown here are 1 and 2, so 3 - kind names the other one.
        const std::string hidden = std::to_string(3 - c.kind);
        const float laidOut = c.kind == 1 ? 230.0f : 370.0f;
        for (const char* name : {"RedPackage_Image", "Num_Label"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(prompt(name + shown)->isVisible());
            EXPECT_FLOAT_EQ(prompt(name + shown)->getPositionX(), laidOut + c.shift);
            EXPECT_FALSE(prompt(name + hidden)->isVisible());
        }
        EXPECT_EQ(dynamic_cast<TextAtlas*>(prompt("Num_Label" + shown))->getString(), "1");

        // No button and no back key: it closes by itself, and the level goes on from the packet.
        EXPECT_FALSE(UiManager::EscCloseUI());
        // After 2 s the prompt still holds the level in its packet state; at 2.4 s it has closed
        // and the level has moved on.
        stepSeconds(2.0f);
        EXPECT_EQ(level->m_ngamestate, kGameStateRedPackage);
        stepSeconds(0.4f);
        EXPECT_FALSE(UiManager::isexistUI(NYPrizePrompt::kLayout));
        // The case's index in the table: the event count is not reset between cases, so it must
        // read 1, 2 and 3, one close for each prompt.
        EXPECT_EQ(eventCount("Event_NYPrizePromptClose"), 1 + static_cast<int>(&c - cases));
        EXPECT_EQ(level->m_ngamestate, c.after);
    }
}

TEST_F(NYFoundPacketTest, AnotherKindLeavesBothPairsAsLaidOutAndPlaysNothing) {
    startGame();
    ASSERT_NE(enterLevel(1, 2), nullptr);
    // The kind is a required argument: creating the view with an empty list throws instead of
    // falling back to a kind.
    EXPECT_THROW(UiManager::createUi(NYPrizePrompt::kLayout, {}), std::out_of_range);
    // Kind 3 has no pair in this layout, so neither pair is moved or hidden and both keep their
    // laid-out x of 230 and 370.
    ASSERT_NE(UiManager::ShowUI(NYPrizePrompt::kLayout, {Variant(3)}, CloseType::Timed, 2.0f), nullptr);
    EXPECT_EQ(played("Hint_Get_RE"), 0);
    for (int pair = 1; pair <= 2; ++pair) {
        const std::string n = std::to_string(pair);
        EXPECT_TRUE(prompt("RedPackage_Image" + n)->isVisible());
        EXPECT_FLOAT_EQ(prompt("RedPackage_Image" + n)->getPositionX(), pair == 1 ? 230.0f : 370.0f);
        EXPECT_EQ(dynamic_cast<TextAtlas*>(prompt("Num_Label" + n))->getString(), "1");
    }
}

using NYDescriptionsTest = NewYearTest;

// The prize lists as the red-packet screen's describe buttons open them: kind 3's five rows in five slots,
// gold listed over diamonds; another kind lists kind 1's under the layout's title.
TEST_F(NYDescriptionsTest, APrizeListShowsItsKindsRowsGoldFirstAndHidesTheSlotsPastThem) {
    struct Slot {
        const char* picture;  // null: hidden
        const char* amount;
    };
    struct ListCase {
        int kind;
        const char* title;  // null: as laid out
        std::vector<Slot> slots;
    };
    const char* const gold = "AllRes/Picture/NewYear/NY51.png";
    const char* const diamond = "AllRes/Picture/NewYear/NY52.png";
    // The second row pays 100 gold and 2 diamonds but has one slot, which shows the gold.
    const std::vector<Slot> kindOne = {{gold, "200"}, {gold, "100"}, {gold, "1000"}};
    // Kind 3's first row, 200 gold and 5 diamonds, lists as gold; its third pays diamonds alone
    // and lists 8 of them. Its fifth pays neither, so the slot stays visible with the layout's own
    // picture and amount, "9".
    const ListCase cases[] = {
        {3, "text914", {{gold, "200"}, {gold, "300"}, {diamond, "8"}, {gold, "1500"}, {"layout.png", "9"}}},
        {2, "text913", {{diamond, "250"}, {gold, "500"}}},
        {1, "text912", kindOne},
        {4, nullptr, kindOne},
        {0, nullptr, kindOne},
    };
    // Zero packets will do, since a list opens whatever the count. The wrapper is needed because a
    // failed ASSERT inside the helper returns from the helper alone.
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 0, 0));
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(UiManager::ShowUI(kPrizeList, {Variant(c.kind)}, CloseType::Code, 2.0f), nullptr);
        stepSeconds(0.25f);
        EXPECT_EQ(textInTop("Title_FontLabel"), c.title ? UiManager::getStrByKey(c.title) : "as laid out");
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            const bool listed = static_cast<size_t>(n) <= c.slots.size();
            auto* picture = dynamic_cast<ImageView*>(inTop("Material_Image" + std::to_string(n)));
            EXPECT_EQ(picture->isVisible(), listed);
            EXPECT_EQ(inTop("Num_Label" + std::to_string(n))->isVisible(), listed);
            // Slots past the rows are checked for being hidden only; reading c.slots for them
            // would run past its end.
            if (!listed) continue;
            EXPECT_EQ(picture->getPictureName(), c.slots[static_cast<size_t>(n - 1)].picture);
            EXPECT_EQ(textInTop("Num_Label" + std::to_string(n)), c.slots[static_cast<size_t>(n - 1)].amount);
        }
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
    }
    // A table longer than the slots shows its first eight.
    std::string rows;
    // Each row's gold equals its position, so an amount of "8" in the eighth slot proves that the
    // rows kept their order and the last two were left out.
    for (int r = 1; r <= 10; ++r)
        rows +=
            (r > 1 ? ", " : "") + ("{\"gold\": " + std::to_string(r) + ", \"diamond\": 0, \"percent\": 10}");
    setGroup("RedPackage2", "[" + rows + "]");
    restartGame();
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 0, 0));
    tapInTop("Describe_Button", "ItemBg_Image2");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), (Paths{kScreen, kPrizeList}));
    EXPECT_TRUE(inTop("Material_Image8")->isVisible());
    EXPECT_EQ(textInTop("Num_Label8"), "8");
}

TEST_F(NYDescriptionsTest, ThePrizeListClosesOnceByItsButtonOrTheBackKeyAndTheRulesOnlyByTheirButton) {
    ASSERT_NO_FATAL_FAILURE(openRedPackets(0, 0, 0));
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "back key");
        tapInTop("Describe_Button", "ItemBg_Image1");
        stepSeconds(0.25f);
        ASSERT_EQ(openPaths(), (Paths{kScreen, kPrizeList}));
        // Taken once the list is open, so the events compared are those of the closing alone.
        const size_t mark = events().size();
        closeTop(button);
        EXPECT_EQ(openPaths(), Paths{kScreen});
        EXPECT_EQ(eventsSince(mark),
                  (std::vector<std::string>{"Event_UICloseShowAd", "Event_CloseNYDescribe"}));
    }

    // A different widget from the kinds' Describe_Button: this one opens the rules, which take no
    // arguments.
    tapInTop("Decsribe_Button");
    stepSeconds(0.25f);
    ASSERT_EQ(openPaths(), (Paths{kScreen, kRules}));
    EXPECT_EQ(openViews().back().values, ViewArgs{});
    EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text916"));
    EXPECT_EQ(textInTop("Time_FontLabel"), UiManager::getStrByKey("text918"));
    EXPECT_EQ(textInTop("Describe_FontLabel"), UiManager::getStrByKey("text917"));
    pressKey(KeyCode::KEY_BACK);
    // Gives a close time to finish, so finding the rules still open shows that the key was
    // ignored.
    stepSeconds(0.5f);
    ASSERT_EQ(openPaths(), (Paths{kScreen, kRules})) << "the back key leaves the rules";
    const size_t mark = events().size();
    tapInTop("Close_Button");
    // The second tap comes before any time has passed, while the view is still closing; one posted
    // event shows that it asks for no second close.
    tapInTop("Close_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), Paths{kScreen});
    EXPECT_EQ(eventsSince(mark), std::vector<std::string>{"Event_UICloseShowAd"});
}

}  // namespace
