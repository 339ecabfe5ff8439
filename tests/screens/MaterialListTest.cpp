/*
 * Checks how the shop's material lists pick a recommendation, draw their items and react to taps,
 * tabs and refreshes. A test first replaces a material table, then gives the player levels and
 * opens the shop, and finally reads the list through the helpers of the shared fixture. The
 * recommendation ties the tests together: it determines the default selection, the item whose new
 * mark is cleared and the place the list jumps to. A running tutorial overrides it for the
 * selection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RandomSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBMFont.h"
#include "screens/GameShopMenu.h"
#include "screens/GameShopMenuTest.h"
#include "screens/MaterialKind.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using namespace game_shop_menu_test;

namespace {

// Adds nothing to the shared fixture; the name of its own gives these tests a separate suite, as
// TEST_F takes the suite's name from the class.
class MaterialListTest : public MaterialTabTest {};

TEST_F(MaterialListTest,
       TheLowestOwnedLevelIsRecommendedThenTheLowerPlvThenTheLaterAndOnlyTheWinnerIsTestedForTheTop) {
    // A level of -1 means not owned. The top level is the number of entries minus one, so 3
    // entries end at level 2. The position counts from 0, and an id of -1 with position 0 stands
    // for no recommendation.
    struct RecommendCase {
        const char* name;
        int levels[3];
        int plv[3];
        int entries[3];
        int id;
        int position;
    };
    // In the first case 1102 and 1103 share level 1 and plv 3, so the later one wins. In the
    // second 1101 and 1102 share level 0 and plv 1 beats 2; the plv 0 of 1103 does not count
    // because its level is higher. In the last 1103 wins with level 0, which is its top with one
    // entry, so nothing is recommended although 1101 and 1102 could still rise.
    const RecommendCase cases[] = {
        {"2/1/1 with 5/3/3: the later tie", {2, 1, 1}, {5, 3, 3}, {3, 3, 3}, 1103, 2},
        {"0/0/1 with 2/1/0: the lower plv of the lowest level", {0, 0, 1}, {2, 1, 0}, {3, 3, 3}, 1102, 1},
        {"the first not owned", {-1, 0, 0}, {1, 1, 1}, {3, 3, 3}, -1, 0},
        {"a later one not owned is passed over", {1, -1, 1}, {1, 0, 1}, {3, 3, 3}, 1103, 2},
        {"every one at its top", {2, 2, 1}, {1, 1, 1}, {3, 3, 2}, -1, 0},
        {"the winner at its top, another could rise", {1, 1, 0}, {2, 2, 1}, {3, 3, 1}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setTable("food", table({itemRow(1101, c.plv[0], c.entries[0]), itemRow(1102, c.plv[1], c.entries[1]),
                                itemRow(1103, c.plv[2], c.entries[2])}));
        // Comes after the new table and before the levels, so each case builds on its own table
        // and sets all three levels afresh.
        reinstallGame();
        for (int k = 0; k < 3; ++k) setLevel("food", 1101 + k, c.levels[k]);
        const MaterialRecommendation recommendation = MaterialKind::ofTheme(1)->recommend(1);
        EXPECT_EQ(recommendation.id, c.id);
        EXPECT_EQ(recommendation.position, c.position);
    }
}

TEST_F(MaterialListTest, AMachineWithSflagZeroIsNeitherListedNorRecommended) {
    // The three rows cover a missing "sflag", a 0 and a 1. Just the 0 hides the machine; a row
    // without the field is listed.
    setTable("facility", table({itemRow(2002, 2, 3), itemRow(2003, 0, 3, R"(, "sflag": 0)"),
                                itemRow(2004, 1, 3, R"(, "sflag": 1)")}));
    ASSERT_NE(openAfter([](GlobalData*) {
                  setLevel("equip", 2002, 1);
                  setLevel("equip", 2003, 0);  // lowest of all, but hidden
                  setLevel("equip", 2004, 1);
              }),
              nullptr);
    const MaterialRecommendation recommendation = MaterialKind::ofTheme(2)->recommend(1);
    EXPECT_EQ(recommendation.id, 2004);
    // 2002 and 2004 are both at level 1 and 2004 has the lower plv. It is the third row of the
    // table, but its position is 1 because the hidden machine is not counted.
    EXPECT_EQ(recommendation.position, 1);
    tapTab(3);
    EXPECT_EQ(listedIds(), (std::vector<int>{2002, 2004}));
    EXPECT_EQ(selectedId(), 2004);  // the recommendation's position + 1
    EXPECT_TRUE(shown("Recommend_Image"));
}

TEST_F(MaterialListTest, ItemsShowTheirLevelsLockSelectionAndLabelAfterTheSpacer) {
    // (Decorations have no "sflag": their table does not keep one.)
    setTable("adorn", table({itemRow(10001, 1, 5), itemRow(10002, 2, 2), itemRow(10004, 4, 2)}));
    ASSERT_NE(openAfter([](GlobalData*) {
                  setLevel("interior", 10001, 2);
                  setLevel("interior", 10002, 0);
                  setLevel("interior", 10004, -1);
              }),
              nullptr);
    tapTab(4);
    ASSERT_NE(list(), nullptr);
    // The list begins with a blank picture and not with a material, so a material's index in the
    // list is its position plus one.
    auto* spacer = dynamic_cast<ImageView*>(list()->getItems().front());
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->getPictureName(), shopPicture("null.png"));
    EXPECT_EQ(spacer->getContentSize(), Size(223.0f, 10.0f));
    EXPECT_TRUE(spacer->isScale9Enabled());
    ASSERT_EQ(listedIds(), (std::vector<int>{10001, 10002, 10004}));

    // An owned item shows one dot more than its level: level 2 gives 3 dots and level 0 gives 1. A
    // locked item shows neither frames nor dots.
    struct ItemCase {
        int id;
        std::pair<int, int> marks;  // frames, dots
        bool locked;
        bool selected;
        const char* font;
        const char* text;
    };
    // 10002 at level 0 is the lowest owned: recommended and selected by default.
    const ItemCase items[] = {
        {10001, {4, 3}, false, false, "Font_Common.fnt", ""},
        {10002, {2, 1}, false, true, "Font_Common.fnt", ""},
        {10004, {0, 0}, true, false, "title.fnt", "Level"},
    };
    for (const auto& c : items) {
        SCOPED_TRACE(c.id);
        Button* button = item(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(levelMarks(button), c.marks);
        EXPECT_EQ(findNode("Lock_Image", button)->isVisible(), c.locked);
        EXPECT_EQ(findNode("Select_Image", button)->isVisible(), c.selected);
        EXPECT_EQ(button->getUserObject(), c.locked ? 0 : 1);
        EXPECT_FLOAT_EQ(button->getZoomScale(), 0.0f);
        // The lock is considered before the selection, so a locked item keeps its picture whatever
        // is selected.
        const char* normal = c.locked ? "S79.png" : c.selected ? "null.png" : "S80.png";
        EXPECT_EQ(button->getNormalPicture(), shopPicture(normal));
        // The pressed picture equals the normal one and the zoom is 0, so an item does not change
        // its look while it is held down.
        EXPECT_EQ(button->getPressedPicture(), shopPicture(normal));
        EXPECT_EQ(button->getDisabledPicture(), shopPicture("S79.png"));
        // The key's font; "title" keys write their text too.
        auto* label = find<TextBMFont>("Item_Label", button);
        EXPECT_EQ(label->getFntFile(), c.font);
        EXPECT_EQ(label->getString(), c.text);
    }

    // A locked item only shakes; another one becomes the selection.
    const int sounds = tapSounds();
    tapNode(item(10004));
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_GT(item(10004)->getNumberOfRunningActions(), 0);
    EXPECT_EQ(selectedId(), 10002);
    tapNode(item(10001));
    EXPECT_EQ(selectedId(), 10001);
    EXPECT_EQ(item(10001)->getNormalPicture(), shopPicture("null.png"));
    EXPECT_EQ(item(10002)->getNormalPicture(), shopPicture("S80.png"));
    // The same item again: nothing, not even the redraw.
    item(10001)->loadTextureNormal("probe.png");
    tapNode(item(10001));
    EXPECT_EQ(item(10001)->getNormalPicture(), "probe.png");
    EXPECT_EQ(tapSounds(), sounds + 3);
}

TEST_F(MaterialListTest, TheFoodTabOpensOnItsRecommendedNewFoodAndClearsAndSavesItsFlagAtOnce) {
    setTable("food", foods(3, 1, 2));
    // Fixes the next six random draws, so the outcome does not vary from run to run.
    RandomSource::script({0, 0, 0, 0, 0, 0});
    GameShopMenu* screen = openAfter([](GlobalData*) {
        // The fourth argument marks a material as new. Two foods are new here, but just 1004 is
        // also recommended, so its mark must go while that of 1005 stays.
        setLevel("food", 1000, 1);
        setLevel("food", 1004, 0, 1);  // the recommendation: lowest level
        setLevel("food", 1005, 1, 1);
        setLevel("equip", 2002, 0, 1);
    });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(listedIds(), (std::vector<int>{1000, 1004, 1005}));
    EXPECT_EQ(selectedId(), 1004);
    // The value in memory is checked before the drain and the database after it, so the test
    // covers both the immediate change and its saving.
    EXPECT_EQ(store()->getFoodDatabyid(1, 1004)->at("newopen").asInt(), 0);
    EXPECT_FALSE(findNode("Hot_Image", item(1004))->isVisible());
    EXPECT_EQ(findNode("Hot_Image", item(1004))->getNumberOfRunningActions(), 0);
    Node* stillNew = findNode("Hot_Image", item(1005));
    EXPECT_TRUE(stillNew->isVisible());
    // The one running action belongs to the mark that still shows. On 1004 the mark is hidden and
    // its action count is 0, so nothing goes on animating unseen.
    EXPECT_EQ(stillNew->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(shown("Recommend_Image"));
    drain();
    EXPECT_EQ(saveValue("select newopen from fooddata where shopid = 1 and materialid = 1004"), "0");

    // The machines' dot shows until its tab selects the new machine, and stays off on the next screen.
    Node* machinesDot = findNode("New_Image", findNode("ShopMenuItem3"));
    EXPECT_TRUE(machinesDot->isVisible());
    tapTab(3);
    EXPECT_EQ(store()->getEquipmentDatabyid(1, 2002)->at("newopen").asInt(), 0);
    drain();
    EXPECT_EQ(saveValue("select newopen from equipmentdata where shopid = 1 and materialid = 2002"), "0");
    stopGame();
    // The callback changes nothing this time, so a dot that stays hidden must come from the flag
    // cleared on the previous screen.
    ASSERT_NE(openAfter([](GlobalData*) {}), nullptr);
    EXPECT_FALSE(findNode("New_Image", findNode("ShopMenuItem3", panel()->getParent()))->isVisible());
}

TEST_F(MaterialListTest, WhileATutorialRunsTheListSelectsItsFirstItemAndDoesNotJump) {
    // The row's "sid" 0 and "lv" 5 match the arguments given to SetUpGuideStepData below, which is
    // what puts the tutorial into a running state.
    setTable("guide",
             R"([{"mainstep": 1, "sid": 0, "lv": 5, "substep": [{"event": "Gt0_5_1", "type": 0}]}])");
    setTable("food", foods(3, 1, 2));
    ASSERT_NE(openAfter([](GlobalData* s) {
                  s->SetUpGuideStepData(0, 5);
                  setLevel("food", 1000, 1);
                  setLevel("food", 1004, 1);
                  setLevel("food", 1005, 0);  // recommended
              }),
              nullptr);
    // 1005 is still the recommendation, having the lowest level, and yet the first item 1000 is
    // selected. The tutorial changes the selection and not the calculation.
    EXPECT_EQ(MaterialKind::ofTheme(1)->recommend(1).id, 1005);
    EXPECT_EQ(listedIds(), (std::vector<int>{1000, 1004, 1005}));
    EXPECT_EQ(selectedId(), 1000);
}

TEST_F(MaterialListTest, WhileItsFlagIsSetEveryRefreshJumpsBackToTheRecommendation) {
    // Nine foods make the list long enough to scroll; with a short one the jump could not be told
    // from the top.
    std::vector<std::string> rows = {itemRow(1000, 1, 3)};
    for (int id = 1101; id <= 1108; ++id) rows.push_back(itemRow(id, 1, 3));
    setTable("food", table(rows));
    ASSERT_NE(openAfter([](GlobalData*) {
                  for (int id = 1101; id <= 1108; ++id) setLevel("food", id, 2);
                  setLevel("food", 1000, 2);
                  // Overrides the level 2 given in the loop, which leaves 1106 as the single
                  // lowest food.
                  setLevel("food", 1106, 1);  // position 6 of 9 shown, item 7 of the list's 10
              }),
              nullptr);
    ListView* foods = list();
    ASSERT_NE(foods, nullptr);
    const float jumped = foods->getInnerContainerPosition().y;
    foods->jumpToTop();
    const float top = foods->getInnerContainerPosition().y;
    // Guards the test itself: if both offsets were equal, the comparisons below would hold without
    // any jump.
    ASSERT_NE(jumped, top);
    // The refresh of a payment.
    post("Event_PaySuccessOver", 0);
    EXPECT_FLOAT_EQ(foods->getInnerContainerPosition().y, jumped);

    // Clicking the tab clears its flag.
    tapTab(3);
    tapTab(2);
    foods->jumpToTop();
    // The same refresh as before now leaves the list at the top, so it is the flag and not the
    // event that causes the jump.
    post("Event_PaySuccessOver", 0);
    EXPECT_FLOAT_EQ(foods->getInnerContainerPosition().y, top);
}

}  // namespace
