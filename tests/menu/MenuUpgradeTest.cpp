#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DateUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "menu/MenuPanelTest.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "support/LocalClock.h"
#include "ui/UiManager.h"

using namespace engine;
using namespace menu_panel_test;

namespace {

// A decoration of restaurant 1 with a sample picture.
std::string decoration(int id, const char* picture, const std::vector<std::string>& entries) {
    std::string levels;
    for (const std::string& fields : entries) levels += (levels.empty() ? "" : ", ") + entry(fields);
    return R"({"sid": 1, "ID": )" + std::to_string(id) + R"(, "name": ")" + picture +
           R"(", "key": "text230", "plv": 1, "lv": [)" + levels + "]}";
}

class MenuUpgradeTest : public MenuPanelTest {
protected:
    // The menu's own tutorials would start with the gold the tests give.
    MenuUpgradeTest() { m_menuTutorialsDone = true; }
    // The views the refusals open over the menu go; the menu stays.
    void closeAboveMenu() {
        while (UiManager::getUiCount() > 1) {
            UiManager::CloseUI(0.0f);
            stepSeconds(0.5f);
        }
    }
    int statistic(int subtype) const {
        return store()->getAchieveValuebyIdandType(1, subtype)->at("value").asInt();
    }
    static VariantMap& decorationRow(int id) {
        return *GlobalData::shareGlobalData()->getInteriorDatabyid(1, id);
    }
    std::string saved(const char* table, const char* column, int id) {
        drain();
        return saveValue(std::string("select ") + column + " from " + table +
                         " where shopid = 1 and materialid = " + std::to_string(id));
    }
};

TEST_F(MenuUpgradeTest, TheLowestLevelThenTheLowerPlvThenTheLaterIsRecommendedAndSelected) {
    struct Case {
        const char* what;
        int levels[3];
        int topOfThird;  // the third food's number of levels
        int recommended;
    };
    const Case cases[] = {
        {"2, 1, 1 with plv 5, 3, 3: the third", {2, 1, 1}, 3, 1103},
        {"that one at its top: none", {2, 1, 1}, 2, -1},
        {"one not owned is passed over", {1, -1, 1}, 3, 1103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replaceItems("food", {itemRow(1101, 5, 3), itemRow(1102, 3, 3), itemRow(1103, 3, c.topOfThird)});
        if (started()) restartGame();
        ASSERT_NE(open([&c](GlobalData*) {
                      for (int k = 0; k < 3; ++k) setLevel("food", 1101 + k, c.levels[k]);
                  }),
                  nullptr);
        EXPECT_EQ(menu()->generateRecommendUpGradeFoodid(), c.recommended);
        tapTab(2);
        // Without a recommendation the first food is selected.
        EXPECT_EQ(selectedId(), c.recommended == -1 ? 1101 : c.recommended);
        EXPECT_EQ(shown("Recommend_Image"), c.recommended != -1);
    }
}

TEST_F(MenuUpgradeTest, TheFirstFoodsTapScrollsToTheRecommendationLaterVisitsKeepTheListAndTheSelection) {
    std::vector<std::string> rows;
    for (int id = 1101; id <= 1109; ++id) rows.push_back(itemRow(id, 1, 3));
    replaceItems("food", rows);
    ASSERT_NE(open([](GlobalData*) {
                  for (int id = 1101; id <= 1109; ++id) setLevel("food", id, 2);
                  setLevel("food", 1107, 1);  // position 6 of the nine shown; the list holds ten
              }),
              nullptr);
    tapTab(2);
    ASSERT_EQ(listedIds().size(), 9u);
    EXPECT_FLOAT_EQ(listPosition(), jumpedTo(6 * 100.0f / 10));
    EXPECT_NE(listPosition(), jumpedTo(0.0f));
    EXPECT_EQ(selectedId(), 1107);

    tapTab(3);
    tapTab(2);
    EXPECT_FLOAT_EQ(listPosition(), jumpedTo(0.0f));
    EXPECT_EQ(selectedId(), 1107);
}

TEST_F(MenuUpgradeTest, ThePriceShowsOnlyTheCurrenciesItAsksAndNothingAtTheTop) {
    replaceItems("food", {itemRow(1101, 1, {R"("sp": 3)", R"("sp": 4, "sg": 0, "sd": 5, "exp": 2)"}),
                          itemRow(1102, 1, {R"("sp": 3)", R"("sp": 4, "sg": 50, "sd": 0, "exp": 3)"}),
                          itemRow(1103, 1, {R"("sp": 3)"})});
    ASSERT_NE(open([](GlobalData*) {
                  for (int id = 1101; id <= 1103; ++id) setLevel("food", id, 0);
              }),
              nullptr);
    tapTab(2);
    struct Case {
        int food;
        bool gold, diamonds, price;
        const char* experience;
    };
    const Case cases[] = {
        {1101, false, true, true, "2"},
        {1102, true, false, true, "3"},
        {1103, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        tapNode(item(c.food));
        ASSERT_EQ(selectedId(), c.food);
        EXPECT_EQ(shown("Gold_Image"), c.gold);
        EXPECT_EQ(shown("GoldNum_Label"), c.gold);
        EXPECT_EQ(shown("Diamond_Image"), c.diamonds);
        EXPECT_EQ(shown("DiamondNum_Label"), c.diamonds);
        EXPECT_EQ(shown("ExpBg_Image"), c.price);
        EXPECT_EQ(shown("UpGrate_Button"), c.price);
        if (c.price) {
            EXPECT_EQ(digits("ExpNum_Label"), c.experience);
        }
    }
}

TEST_F(MenuUpgradeTest, AFoodOneGoldShortIsRefusedAndAPaidOneRisesOnDiskAndIsCounted) {
    replaceItems("food", {itemRow(1101, 1, {R"("sp": 3)", R"("sp": 5, "sg": 60, "exp": 4)"})});
    ASSERT_NE(open([](GlobalData* s) {
                  setLevel("food", 1101, 0);
                  s->getPlayerData()["glod"] = 59;
              }),
              nullptr);
    tapTab(2);
    std::vector<int>& chargeTips = recordInts("Event_GoChargeTip");
    const int counted = statistic(0);
    tapUpgrade();
    EXPECT_EQ(chargeTips, std::vector<int>{0});
    EXPECT_EQ(soundsPlayed("Tap_Button_Warning"), 1);
    EXPECT_EQ(level("food", 1101), 0);
    EXPECT_EQ(player().at("glod").asInt(), 59);
    EXPECT_EQ(statistic(0), counted);
    closeAboveMenu();

    player()["glod"] = 60;
    tapUpgrade();
    EXPECT_EQ(level("food", 1101), 1);
    EXPECT_EQ(player().at("glod").asInt(), 0);
    EXPECT_EQ(soundsPlayed("Ingredients_Lv_Up"), 1);
    EXPECT_EQ(statistic(0), counted + 1);
    EXPECT_EQ(saved("fooddata", "materiallv", 1101), "1");
    // At its top now.
    EXPECT_FALSE(shown("UpGrate_Button"));
}

TEST_F(MenuUpgradeTest, ADecorationUpgradeIsPaidAtTheStartCostsTheTimeLeftAndEndsByPaymentOrByTheClock) {
    replaceItems("adorn",
                 {decoration(10001, "Floor",
                             {R"("cwt": 0)", R"("cwt": 1, "pt": 600, "upd": 10, "sg": 100, "exp": 5)",
                              R"("cwt": 2, "pt": 900, "upd": 40, "sg": 200)"}),
                  decoration(10002, "Tables", {R"("cwt": 1)"})});
    ASSERT_NE(open([](GlobalData* s) {
                  setLevel("interior", 10001, 0);
                  setLevel("interior", 10002, 0);
                  s->getPlayerData()["glod"] = 1000;
                  s->getPlayerData()["diamond"] = 100;
                  // The arrival owns the first chapter's machine, and its tutorial would start: not this
                  // test's.
                  for (int guide : {4, 6})
                      if (VariantMap* row = s->getGuideDataById(0, guide)) (*row)["status"] = 1;
              }),
              nullptr);
    tapTab(4);
    ASSERT_EQ(selectedId(), 10001);
    // The sample sheet's picture of the floor.
    ASSERT_EQ(inMenu("Material_Node")->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<ImageView*>(inMenu("Material_Node")->getChildren().front())->getPictureName(),
              "AllRes/Picture/Material/Floor.png");
    const int64_t start = DateUtils::getCurrentTime();
    tapUpgrade();
    EXPECT_EQ(decorationRow(10001).at("interiorrebate").asInt(), 1);
    EXPECT_EQ(decorationRow(10001).at("interiortime").asString(), std::to_string(start));
    EXPECT_EQ(level("interior", 10001), 0);
    EXPECT_EQ(player().at("glod").asInt(), 900);
    ASSERT_EQ(store()->pendingInteriorUpgrades.size(), 1u);
    EXPECT_EQ(digits("DiamondNum_Label"), "10");
    EXPECT_EQ(saved("interiordata", "interiorrebate", 10001), "1");

    struct Moment {
        int seconds;
        const char* price;
        const char* left;
    };
    for (const Moment& m : {Moment{300, "5", "00:05:00"}, Moment{299, "1", "00:00:01"}}) {
        SCOPED_TRACE(m.left);
        tick(m.seconds);
        EXPECT_EQ(digits("DiamondNum_Label"), m.price);
        EXPECT_EQ(digits("LeftTime_Label", inMenu("UpGradeBg_Image")), m.left);
    }
    tapUpgrade();
    EXPECT_EQ(player().at("diamond").asInt(), 99);
    EXPECT_EQ(level("interior", 10001), 1);
    EXPECT_EQ(decorationRow(10001).at("interiorrebate").asInt(), 0);
    EXPECT_EQ(saved("interiordata", "materiallv", 10001), "1");
    EXPECT_EQ(saved("interiordata", "interiorrebate", 10001), "0");

    // The next level ends by the clock: the store finishes it and the open menu bursts on the selection.
    tapUpgrade();
    ASSERT_EQ(decorationRow(10001).at("interiorrebate").asInt(), 1);
    menuWidget<ParticleSystem>("UpGrate_Particle")->stopSystem();
    const int burstsBefore = soundsPlayed("Lv_Up_Over");
    tick(901);
    EXPECT_EQ(level("interior", 10001), 2);
    EXPECT_TRUE(menuWidget<ParticleSystem>("UpGrate_Particle")->isActive());
    EXPECT_EQ(soundsPlayed("Lv_Up_Over"), burstsBefore + 1);
    EXPECT_FALSE(shown("UpGrate_Button"));  // at its top
}

TEST_F(MenuUpgradeTest, TheEighthCountedDecorationUpgradeSendsTheAttributionEvent) {
    replaceItems("adorn",
                 {decoration(10001, "Floor", {R"("cwt": 0)", R"("cwt": 1, "pt": 600, "sg": 100)"}),
                  decoration(10002, "Tables", {R"("cwt": 0)", R"("cwt": 1, "pt": 600, "sg": 100)"})});
    ASSERT_NE(open([](GlobalData* s) {
                  setLevel("interior", 10001, 0);
                  setLevel("interior", 10002, 0);
                  (*s->getAchieveValuebyIdandType(1, 2))["value"] = 6;
                  s->getPlayerData()["glod"] = 1000;
              }),
              nullptr);
    tapTab(4);
    const int first = selectedId();
    tapUpgrade();
    EXPECT_TRUE(hostInts("AdjustRecordData").empty());  // the seventh
    tapNode(item(first == 10001 ? 10002 : 10001));
    tapUpgrade();
    EXPECT_EQ(statistic(2), 8);
    EXPECT_EQ(hostInts("AdjustRecordData"), std::vector<std::vector<int>>{{12}});
}

TEST_F(MenuUpgradeTest, SelectingANewItemSavesItsFlagAndTheBadgeShowsOnlyWhileAnotherIsNew) {
    replaceItems("food", {itemRow(1101, 1, 3), itemRow(1102, 1, 3), itemRow(1103, 1, 3)});
    ASSERT_NE(open([](GlobalData*) {
                  setLevel("food", 1101, 1, 1);
                  setLevel("food", 1102, 1, 1);
                  setLevel("food", 1103, 0);  // recommended, selected without a tap
              }),
              nullptr);
    Node* badge = inMenu("ShopMenuItem2")->getChildByName("New_Image");
    EXPECT_TRUE(badge->isVisible());
    tapTab(2);
    ASSERT_EQ(selectedId(), 1103);
    EXPECT_TRUE(shown("Hot_Image", item(1101)));
    tapNode(item(1101));
    EXPECT_FALSE(shown("Hot_Image", item(1101)));
    EXPECT_EQ(saved("fooddata", "newopen", 1101), "0");

    struct Visit {
        int select;  // 0: none
        bool badge;
    };
    for (const Visit& v : {Visit{1102, true}, Visit{0, false}}) {
        SCOPED_TRACE(v.select);
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(inMenu("ShopMenuItem2")->getChildByName("New_Image")->isVisible(), v.badge);
        if (!v.select) continue;
        tapTab(2);
        tapNode(item(v.select));
    }
}

TEST_F(MenuUpgradeTest, AFinishingPriceNeverGoesBelowZeroAndAnUpgradeWithoutAWaitCostsItsWholePrice) {
    replaceItems("adorn", {decoration(10001, "Floor", {R"("cwt": 0)", R"("cwt": 1, "pt": 600, "upd": 10)"}),
                           decoration(10002, "Tables", {R"("cwt": 0)", R"("cwt": 1, "pt": 0, "upd": 7)"})});
    ASSERT_NE(open([](GlobalData* s) {
                  for (int id : {10001, 10002}) {
                      setLevel("interior", id, 0);
                      decorationRow(id)["interiorrebate"] = 1;
                  }
                  // Long over, and not among the store's pending upgrades: only the menu sees it.
                  GlobalData::setStoredMoment(decorationRow(10001), "interiortime",
                                              DateUtils::getCurrentTime() - 5000);
                  GlobalData::setStoredMoment(decorationRow(10002), "interiortime",
                                              DateUtils::getCurrentTime());
                  s->getPlayerData()["diamond"] = 20;
              }),
              nullptr);
    tapTab(4);
    tapNode(item(10001));
    EXPECT_EQ(digits("DiamondNum_Label"), "0");
    EXPECT_EQ(digits("LeftTime_Label", inMenu("UpGradeBg_Image")), "00:00:00");
    tapUpgrade();
    EXPECT_EQ(player().at("diamond").asInt(), 20);
    EXPECT_EQ(level("interior", 10001), 1);

    tapNode(item(10002));
    EXPECT_EQ(digits("DiamondNum_Label"), "7");
    EXPECT_FLOAT_EQ(menuWidget<LoadingBar>("UpGrade_LoadingBar")->getPercent(), 0.0f);
    tapUpgrade();
    EXPECT_EQ(player().at("diamond").asInt(), 13);
    EXPECT_EQ(level("interior", 10002), 1);
}

TEST_F(MenuUpgradeTest, AKindWithoutShownItemsRecommendsNothingAndIsLogged) {
    replaceItems("facility", {itemRow(2101, 1, {R"("num": 1)", R"("num": 2)"}, R"(, "sflag": 0)")});
    ASSERT_NE(open([](GlobalData*) { setLevel("equip", 2101, 0); }), nullptr);
    EXPECT_TRUE(logged("restaurant 1 has no item to show"));
    EXPECT_EQ(menu()->generateRecommendUpGradeEquipmentid(), -1);
    tapTab(3);
    EXPECT_TRUE(listedIds().empty());
    EXPECT_FALSE(shown("Consume_Panel"));
}

}  // namespace
