/*
 * Presses keys on the running main map and checks what follows through the recording host, the
 * open views, the posted events, the player's row and the saved settings. Each test enters the map
 * first, then takes its baselines or clears the recorded calls, and only then presses a key, so
 * that what entering the map does is not counted. Steps after a press or a close let frames run
 * before the next look at the views.
 */
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

class MainSceneKeysTest : public testing_support::MainMapTest {
protected:
    // A running total, not the count for one press: callers read it before and after the key and
    // compare the difference.
    static int tapSounds() { return soundsPlayed("voice/Tap_Button"); }
};

TEST_F(MainSceneKeysTest, TheBackKeyClosesTheTopViewItMayOrAsksTheHostToExit) {
    struct BackCase {
        bool tutorial;
        const char* open;  // "": no view
        bool closes, exits;
    };
    const BackCase kBack[] = {
        {true, "SetView/SetView.csb", false, false},     {true, "", false, false},
        {false, "SetView/SetView.csb", true, false},     {false, "", false, true},
        {false, "TipPrompt/TipPrompt.csb", false, true},  // a view the back key leaves open
    };
    for (const BackCase& c : kBack) {
        SCOPED_TRACE(std::string(c.open) + (c.tutorial ? " in a tutorial" : ""));
        ASSERT_NE(enterMap(), nullptr);
        // Every row runs in the same test, so the guide state set by a tutorial row has to be
        // emptied before the next one; the assertion below confirms the state either way.
        store()->guideEvent.clear();
        if (c.tutorial) store()->SetUpGuideStepData(1, 1);
        ASSERT_EQ(store()->isGuideRuning(), c.tutorial);
        if (*c.open) {
            ASSERT_NE(UiManager::ShowUI(c.open, {Variant("text852")}, CloseType::Code, 2.0f), nullptr);
        }
        step(20);
        // Cleared only after the view has had its frames, so an "exit" found later can come only
        // from the key or the frames after it.
        m_host->clearCalls();
        const int sounds = tapSounds();

        pressKey(KeyCode::KEY_BACK);
        step(30);
        // One view stays when one was opened and the key may not close it: the prompt row gives 1,
        // while the row with no view gives 0 although it closes nothing either.
        const size_t left = *c.open && !c.closes ? 1u : 0u;
        EXPECT_EQ(openViews().size(), left);
        EXPECT_EQ(tapSounds() - sounds, c.closes ? 1 : 0);
        EXPECT_EQ(hostInts("exit").size(), c.exits ? 1u : 0u);
        UiManager::CloseUI(0.0f);
        step(30);
    }
}

TEST_F(MainSceneKeysTest, TheDeveloperKeysOpenTheirTestViewsAndPostTheirEvents) {
    ASSERT_NE(enterMap(), nullptr);
    // Held by reference and set up before any key, because the vectors fill as the events are
    // posted.
    std::vector<int>& upgrades = recordInts("Event_UserUpGrade");
    std::vector<int>& lottery = recordInts("Event_addPrizeLottery");
    struct ViewKey {
        KeyCode key;
        const char* path;
        ViewArgs values;
    };
    const ViewKey kViews[] = {
        {KeyCode::KEY_F2,
         "SettlementView/SettlementView.csb",
         {Variant(0), Variant(1), Variant(3), Variant(999), Variant(999), Variant(999), Variant(19),
          Variant(0)}},
        {KeyCode::KEY_F3, "RealNameTip/RealNameTip.csb", {}},
        {KeyCode::KEY_F7,
         "CommonPrizeView/CommonPrizeView.csb",
         {Variant(VariantMap{{"type", Variant(0)}, {"num", Variant(100)}}),
          Variant(VariantMap{{"type", Variant(1)}, {"num", Variant(50)}})}},
    };
    for (const ViewKey& c : kViews) {
        SCOPED_TRACE(c.path);
        pressKey(c.key);
        const auto views = openViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].path, c.path);
        EXPECT_EQ(views[0].values, c.values);
        step(20);
        // The view must be gone before the next key, since each round expects exactly one open
        // view.
        UiManager::CloseUI(0.0f);
        step(30);
    }

    pressKey(KeyCode::KEY_F1);
    EXPECT_EQ(upgrades, std::vector<int>{1});
    pressKey(KeyCode::KEY_F9);
    EXPECT_EQ(lottery, std::vector<int>{-1});

    const int gold = player().at("glod").asInt();
    pressKey(KeyCode::KEY_F5);
    EXPECT_EQ(player().at("glod").asInt(), gold + 50000);

    player()["curexp"] = 5;
    // The key adds 800, so 5 becomes 805, far below this maximum.
    player()["maxexp"] = 100000;  // no level reached
    pressKey(KeyCode::KEY_KP_PLUS);
    EXPECT_EQ(player().at("curexp").asInt(), 805);
}

TEST_F(MainSceneKeysTest, F6CyclesTheLanguageSettingThroughFourValuesAndSavesIt) {
    ASSERT_NE(enterMap(), nullptr);
    std::vector<int> seen;
    for (int press = 0; press < 4; ++press) {
        pressKey(KeyCode::KEY_F6);
        // Read back from the file, as the next start reads it.
        UserDefault::destroyInstance();
        seen.push_back(UserDefault::getInstance()->getIntegerForKey("Language", -1));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(MainSceneKeysTest, OtherKeysDoNothing) {
    ASSERT_NE(enterMap(), nullptr);
    step(20);
    m_host->clearCalls();
    const size_t posts = events().size();
    // A copy, so that later changes to the row show up in the comparison.
    const VariantMap before = player();
    const int sounds = tapSounds();
    std::vector<int> codes = {0, 1, 5, 56, 80};
    // Adds 39 codes to the five above, 44 in all.
    for (int code = 7; code <= 46; ++code)
        if (code != 31) codes.push_back(code);
    for (int code : codes) {
        SCOPED_TRACE(code);
        pressKey(static_cast<KeyCode>(code));
    }
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(events().size(), posts);
    EXPECT_TRUE(m_host->calls().empty());
    EXPECT_EQ(player(), before);
    EXPECT_EQ(tapSounds(), sounds);
    // The default of -1 comes back only while no language has been stored.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("Language", -1), -1);
}

}  // namespace
