#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "menu/MenuPanelTest.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using namespace menu_panel_test;

namespace {

// The sample restaurant 1: decoration 10004's level 1 costs 1500 gold and 5 diamonds, machines 2003's
// and 2004's 800 gold and 3 diamonds; chapter 11 is its last.
class MenuTutorialTest : public MenuPanelTest {
protected:
    // No tutorial runs and no view is open; the map stays.
    void closeAll() {
        while (UiManager::getUiCount() > 0) {
            UiManager::CloseUI(0.0f);
            stepSeconds(0.5f);
        }
        UiManager::CloseGuide();
        store()->guideEvent.clear();
        store()->guideStep = -1;
        store()->guideSubStep = -1;
    }
    // The tutorial (0, guide) running and standing at key.
    void standAt(int guide, const char* key) {
        store()->SetUpGuideStepData(0, guide);
        store()->guideEvent = key;
    }
    static void setGuideDone(int chapter, bool done) {
        (*GlobalData::shareGlobalData()->getGuideDataById(0, chapter))["status"] = done ? 1 : 0;
    }
    static void ownMachines() {
        for (int id = 2002; id <= 2007; ++id) setLevel("equip", id, 0);
    }
};

TEST_F(MenuTutorialTest, TheSampleTutorialsHoldEveryKeyTheMenuWaitsForAndPosts) {
    startGame();
    struct Row {
        int chapter;
        int steps;
    };
    for (const Row& r : {Row{1, 8}, Row{4, 5}, Row{6, 5}}) {
        SCOPED_TRACE(r.chapter);
        const VariantMap* guide = DataManager::shareDataManager()->getGuideDatabyId(0, r.chapter);
        ASSERT_NE(guide, nullptr);
        std::vector<std::string> keys, expected;
        for (const Variant& step : guide->at("substep").asList())
            keys.push_back(step.asMap().at("event").asString());
        for (int k = 1; k <= r.steps; ++k)
            expected.push_back("Gt0_" + std::to_string(r.chapter) + "_" + std::to_string(k));
        EXPECT_EQ(keys, expected);
        EXPECT_TRUE(store()->GetGuideStatus(0, r.chapter)) << "a new save has it to play";
    }
}

TEST_F(MenuTutorialTest, EachGateAcceptsOnlyItsTapAndPostsTheFollowingKey) {
    enum Tap { kTab, kMachine, kUpgrade };
    struct Gate {
        const char* key;
        int guide;
        int openTab;  // shown before the taps; 0: the levels as the menu opens
        Tap tap;
        int refused, accepted;  // tabs or machines
        const char* follower;
    };
    const Gate gates[] = {
        {"Gt0_1_1", 1, 0, kTab, 3, 2, "Gt0_1_2"},
        {"Gt0_1_3", 1, 0, kTab, 2, 3, "Gt0_1_4"},
        {"Gt0_1_5", 1, 0, kTab, 3, 4, "Gt0_1_6"},
        {"Gt0_4_1", 4, 0, kTab, 2, 3, "Gt0_4_2"},
        {"Gt0_6_1", 6, 0, kTab, 4, 3, "Gt0_6_2"},
        {"Gt0_4_2", 4, 3, kMachine, 2003, 2004, "Gt0_4_3"},
        {"Gt0_6_2", 6, 3, kMachine, 2004, 2003, "Gt0_6_3"},
        // Posted before the payment, which then fails: the player has no gold.
        {"Gt0_4_4", 4, 3, kUpgrade, 0, 0, "Gt0_4_5"},
        {"Gt0_6_4", 6, 3, kUpgrade, 0, 0, "Gt0_6_5"},
        {"Gt0_1_7", 1, 4, kUpgrade, 0, 0, "Gt0_1_8"},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.key);
        if (started()) closeAll();
        ASSERT_NE(open([](GlobalData* s) {
                      ownMachines();
                      setLevel("interior", 10001, 0);
                      s->getPlayerData()["glod"] = 0;
                      s->getPlayerData()["diamond"] = 0;
                  }),
                  nullptr);
        standAt(g.guide, g.key);
        if (g.openTab) tapTab(g.openTab);
        m_guideKeys.clear();
        const int sounds = soundsPlayed("Tap_Button");

        switch (g.tap) {
            case kTab:
                tapTab(g.refused);
                EXPECT_EQ(menu()->getCurrentTheme(), 0);
                EXPECT_EQ(soundsPlayed("Tap_Button"), sounds);
                EXPECT_TRUE(m_guideKeys.empty());
                tapTab(g.accepted);
                EXPECT_EQ(menu()->getCurrentTheme(), g.accepted - 1);
                break;
            case kMachine:
                // The list stands still under the pointer until the machine is tapped.
                EXPECT_EQ(list()->getDirection(), ScrollDirection::None);
                tapNode(item(g.refused));
                EXPECT_EQ(selectedId(), g.refused);
                EXPECT_TRUE(m_guideKeys.empty());
                tapNode(item(g.accepted));
                EXPECT_EQ(selectedId(), g.accepted);
                EXPECT_EQ(list()->getDirection(), ScrollDirection::Vertical);
                break;
            case kUpgrade:
                tapUpgrade();
                EXPECT_EQ(eventCount("Event_GoChargeTip"),
                          1 + (g.guide == 6 ? 1 : 0) + (g.guide == 1 ? 2 : 0));
                break;
        }
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{g.follower});
    }
}

TEST_F(MenuTutorialTest, TheFirstTutorialWhoseConditionsHoldStartsInRestaurantOneOnly) {
    struct Offer {
        const char* what;
        int index;  // of the restaurant
        int decoration, chapter11, gold, machine2004, machine2003;
        bool upgradeWalkDone;
        const char* starts;  // "": none
    };
    const Offer offers[] = {
        {"everything holds: the upgrade walk", 0, 0, 1, 1500, 0, 0, false, "Gt0_1_1"},
        {"one gold short for the decoration: the first machine", 0, 0, 1, 1499, 0, 0, false, "Gt0_4_1"},
        {"chapter 11 not won: the first machine", 0, 0, 0, 1500, 0, 0, false, "Gt0_4_1"},
        {"the walk done: the first machine", 0, 0, 1, 1500, 0, 0, true, "Gt0_4_1"},
        {"machine 2004 above 0: never the first machine", 0, 1, 1, 1500, 1, 0, false, "Gt0_6_1"},
        {"both machines above 0: none", 0, 1, 1, 1500, 1, 2, false, ""},
        {"not enough for a machine: none", 0, 0, 1, 799, 0, 0, false, ""},
        {"another restaurant: none", 1, 0, 1, 1500, 0, 0, false, ""},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.what);
        if (started()) closeAll();
        ASSERT_NE(open(
                      [&o](GlobalData* s) {
                          setLevel("interior", 10004, o.decoration);
                          setLevel("equip", 2004, o.machine2004);
                          setLevel("equip", 2003, o.machine2003);
                          (*s->getChapterDatabyid(1, 11))["starlv"] = o.chapter11;
                          s->getPlayerData()["glod"] = o.gold;
                          s->getPlayerData()["diamond"] = 5;
                          setGuideDone(1, o.upgradeWalkDone);
                          setGuideDone(4, false);
                          setGuideDone(6, false);
                      },
                      o.index),
                  nullptr);
        EXPECT_EQ(store()->guideEvent, o.starts);
        EXPECT_EQ(findNode("guidelayer") != nullptr, *o.starts != '\0');
    }
}

TEST_F(MenuTutorialTest, WhileATutorialRunsTheListNeitherScrollsToNorSelectsItsRecommendation) {
    std::vector<std::string> rows;
    for (int id = 1101; id <= 1109; ++id) rows.push_back(itemRow(id, 1, 3));
    replaceItems("food", rows);
    ASSERT_NE(open([](GlobalData*) {
                  for (int id = 1101; id <= 1109; ++id) setLevel("food", id, 2);
                  setLevel("food", 1107, 1);
              }),
              nullptr);
    standAt(1, "Gt0_1_1");
    tapTab(2);
    ASSERT_EQ(m_guideKeys, std::vector<std::string>{"Gt0_1_2"});
    EXPECT_FLOAT_EQ(listPosition(), jumpedTo(0.0f));
    EXPECT_EQ(selectedId(), 1101);
    EXPECT_EQ(menu()->generateRecommendUpGradeFoodid(), 1107);
}

}  // namespace
