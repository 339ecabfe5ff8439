/*
 * Tests how the plates station keeps several things in step: its records of what was filled, the
 * picture on each plate, and the panels and images that serving works on. Plates are numbered by
 * their fixed place, while item arguments count the records in filling order, so the two numbers
 * can part once a dish is served. Foods, recipes and dish pictures come from the shared fixture's
 * tables, and several cases rest on what those leave out. A dish leaves with touchHamburger()
 * followed by removeHamburger(), or goes back with fallingToPlate().
 */
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/hamburger/Slaver.h"

using namespace engine;

class SlaverTest : public StationTest {
protected:
    // Equipment 2003 stands at level 0 after SetUp(), which opens two plates. A test that needs a
    // third sets level 1 before this call.
    Slaver* makePlates() { return place(Slaver::create(kShop, kChapter, 2003)); }

    // Tests count plates from 0 and the layout's node names count from 1, so plate 0 is
    // Plate_Image1.
    static std::string number(int plate) { return std::to_string(plate + 1); }
    ImageView* plate(int n) { return find<ImageView>("Plate_Image" + number(n)); }
    ImageView* lock(int n) { return find<ImageView>("Lock_Image" + number(n)); }
    Panel* panel(int n) { return find<Panel>("Collision_Panel" + number(n)); }
    Node* foodNode(int n) { return findNode("FoodNode" + number(n)); }
    // What lies on a plate: its one content picture, or null.
    ImageView* content(int n) {
        // Two pictures on one plate also give null, so a leftover from a replaced dish makes a
        // check fail.
        Node* node = foodNode(n);
        return node->getChildrenCount() == 1 ? dynamic_cast<ImageView*>(node->getChildren().front())
                                             : nullptr;
    }

    // Walks the records, so the ids come in filling order and not in the order of the plates.
    static std::vector<int> contentsOfItems(Slaver* plates) {
        std::vector<int> out;
        for (int item = 0; item < static_cast<int>(plates->getPlateData().size()); ++item)
            out.push_back(plates->getCombinationId(0, item));
        return out;
    }
};

TEST_F(SlaverTest, TheLevelsNumSetsOutItsPlatesAndAFurtherBunIsLost) {
    struct Case {
        int level;
        int open;
    };
    // The facility table gives num 2 at level 0 and 3 at level 1; -1 means not owned and opens
    // none of the layout's four plates.
    const Case cases[] = {{0, 2}, {1, 3}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2003, c.level);
        Slaver* plates = makePlates();
        ASSERT_NE(plates, nullptr);
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(lock(n)->isVisible(), n >= c.open);
            EXPECT_EQ(plate(n)->isVisible(), n < c.open);
        }
        // Four buns are more than any case has room for, so the surplus has to vanish without
        // leaving a record.
        for (int bun = 0; bun < 4; ++bun) plates->addHamburgerBuns(kShop, 1004);
        EXPECT_EQ(plates->getPlateData().size(), static_cast<size_t>(c.open));
        EXPECT_EQ(plates->getfreeplateindex(), -1);
        EXPECT_EQ(content(3), nullptr);
        // The next round looks its nodes up by the same names, so these plates have to go first.
        plates->removeFromParent();
    }
    // A bun turned away for want of room must not be reported as food of a wrong station.
    EXPECT_FALSE(Log::capturedContains("Machineid"));
}

TEST_F(SlaverTest, PlatePicturesDrawSmoothly) {
    makePlates();
    // The smoothing flag belongs to the texture, so the check goes through the image's renderer to
    // the sprite beneath.
    auto* sprite = dynamic_cast<Sprite*>(plate(0)->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isAntiAlias());
}

TEST_F(SlaverTest, ABunStandsOnItsPlateAsItsOwnDish) {
    Slaver* plates = makePlates();
    plates->addHamburgerBuns(kShop, 1004);
    ImageView* bun = content(0);
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->getTag(), 1004);
    // Anchored at the middle of its lower edge, so that a dish of any height stands on the food
    // node.
    EXPECT_EQ(bun->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(bun->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(plates->getOperateImgVec(), std::vector<ImageView*>{bun});
    EXPECT_EQ(plates->getCollisionPanelVec(), std::vector<Panel*>{panel(0)});
    // A bun alone is already a dish: recipe 1004 consists of food 1004 only.
    EXPECT_EQ(plates->getCombinationId(0, 0), 1004);
}

TEST_F(SlaverTest, RefusedBunsLeaveThePlatesAsTheyWere) {
    struct Case {
        int shop;
        int food;
        const char* said;
    };
    // Each row fails for a different reason: a foreign shop, a food without a "did", a patty that
    // belongs to equipment 2004, an id in no table, and a flatbread that has a recipe but no dish
    // picture.
    const Case cases[] = {
        {2, 1002, "shopid is error"},
        {kShop, 1020, "Machineid is null"},
        {kShop, 1002, "Machineid is not matching"},
        {kShop, 9999, nullptr},
        // A bun the dish pictures cannot draw would be an empty plate nobody can serve.
        {kShop, 1015, "food 1015 has no picture"},
    };
    Slaver* plates = makePlates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        // Restarted for each row, so that a message from the row before cannot satisfy this one
        // and the silence about food 9999 can be checked.
        Log::stopCapture();
        Log::startCapture();
        plates->addHamburgerBuns(c.shop, c.food);
        EXPECT_TRUE(plates->getPlateData().empty());
        EXPECT_EQ(content(0), nullptr);
        if (c.said)
            EXPECT_TRUE(Log::capturedContains(c.said));
        else
            EXPECT_TRUE(Log::captured().empty());
    }
}

TEST_F(SlaverTest, ItemsFollowFillingOrderAfterADishIsServed) {
    setEquipmentLevel(2003, 1);
    Slaver* plates = makePlates();
    for (int bun = 0; bun < 3; ++bun) plates->addHamburgerBuns(kShop, 1004);
    ASSERT_TRUE(plates->addOtherMaterial(kShop, 1011, 1));

    plates->touchHamburger(0);
    plates->removeHamburger(0);
    // Plate 0 is gone from the records, so item 0 now means plate 1 with its lettuce bun, 4002.
    EXPECT_EQ(indexesOf(plates->getPlateData()), (std::vector<int>{1, 2}));
    EXPECT_EQ(contentsOfItems(plates), (std::vector<int>{4002, 1004}));
    EXPECT_EQ(content(0), nullptr);
    EXPECT_EQ(plates->getCollisionPanelVec(), (std::vector<Panel*>{panel(1), panel(2)}));

    // The new bun goes onto the free plate 0 but is recorded last, which makes it item 2.
    plates->addHamburgerBuns(kShop, 1004);
    EXPECT_EQ(indexesOf(plates->getPlateData()), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(plates->getOperateImgVec().back(), content(0));
    EXPECT_EQ(plates->getCombinationId(0, 2), 1004);
}

TEST_F(SlaverTest, IngredientsMakeTheirDishInAnyOrder) {
    struct Case {
        std::vector<int> added;
        int dish;
    };
    // The way leads through a dish at each step: lettuce first gives 4002, cheese first 4004, and
    // the second ingredient turns either one into 4003.
    const Case cases[] = {
        {{1011}, 4002},
        {{1003}, 4004},
        {{1011, 1003}, 4003},
        {{1003, 1011}, 4003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        Slaver* plates = makePlates();
        plates->addHamburgerBuns(kShop, 1004);
        ImageView* before = content(0);
        for (int food : c.added) {
            ASSERT_TRUE(plates->isUsefullMaterial(kShop, food, 0));
            ASSERT_TRUE(plates->addOtherMaterial(kShop, food, 0));
        }
        EXPECT_EQ(plates->getCombinationId(0, 0), c.dish);
        ImageView* dish = content(0);
        ASSERT_NE(dish, nullptr);
        // The dish is a new picture and not the bun's with a piece added, so the station has to
        // exchange the pointer it hands out as well.
        EXPECT_NE(dish, before);
        EXPECT_EQ(dish->getTag(), c.dish);
        EXPECT_EQ(dish->getAnchorPoint(), Vec2(0.5f, 0.0f));
        EXPECT_EQ(plates->getOperateImgVec(), std::vector<ImageView*>{dish});
        EXPECT_EQ(dish->getChildrenCount(), c.added.size() + 1);  // one piece per ingredient
        plates->removeFromParent();
    }
}

TEST_F(SlaverTest, AFoodThatMakesNoDishOrNoPictureIsRefused) {
    struct Case {
        int shop;
        int food;
        int item;
        bool useful;
    };
    // isUsefullMaterial() asks only whether a recipe exists, while addOtherMaterial() needs the
    // dish picture too. Pickle leads to dish 4005, which has a recipe and no picture, so it is
    // useful and still refused.
    const Case cases[] = {
        {kShop, 1005, 0, false},  // no dish holds bun and onion
        {kShop, 1011, 1, false},  // no such plate content
        {kShop, 1011, -1, false}, {kShop, 9999, 0, false}, {2, 1002, 0, false},
        {kShop, 1014, 0, true},  // the dish exists but has no picture: the plate keeps its bun
    };
    Slaver* plates = makePlates();
    plates->addHamburgerBuns(kShop, 1004);
    ImageView* bun = content(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        EXPECT_EQ(plates->isUsefullMaterial(c.shop, c.food, c.item), c.useful);
        EXPECT_FALSE(plates->addOtherMaterial(c.shop, c.food, c.item));
        EXPECT_EQ(content(0), bun);
        EXPECT_EQ(plates->getCombinationId(0, 0), 1004);
        EXPECT_EQ(plates->getOperateImgVec(), std::vector<ImageView*>{bun});
    }
    EXPECT_TRUE(Log::capturedContains("dish 4005 has no picture"));
    EXPECT_TRUE(m_guideKeys.empty());
}

TEST_F(SlaverTest, ACombinationCompletesTheTutorialStepItWaitsOn) {
    struct Case {
        const char* key;
        std::vector<std::string> posted;
    };
    // Only a guide standing at one of the first two keys moves on, each to its successor; at the
    // third the same dish posts nothing.
    const Case cases[] = {
        {"Gt1_1_12", {"Gt1_1_13"}},
        {"Gt1_9_2", {"Gt1_9_3"}},
        {"Gt1_1_11", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The fixture's listener only appends, so the keys of the case before have to be cleared.
        m_guideKeys.clear();
        setGuide(c.key);
        Slaver* plates = makePlates();
        plates->addHamburgerBuns(kShop, 1004);
        EXPECT_TRUE(m_guideKeys.empty());
        ASSERT_TRUE(plates->addOtherMaterial(kShop, 1011, 0));
        EXPECT_EQ(m_guideKeys, c.posted);
        plates->removeFromParent();
    }
}

TEST_F(SlaverTest, TheCombinationIdOfAnItemOutsideTheRecordsIsMinusOne) {
    Slaver* plates = makePlates();
    plates->addHamburgerBuns(kShop, 1004);
    plates->addHamburgerBuns(kShop, 1004);
    EXPECT_EQ(plates->getCombinationId(0, -1), -1);
    EXPECT_EQ(plates->getCombinationId(0, 2), -1);
    // The first argument makes no difference here: 7 finds the same dish as 0 would.
    EXPECT_EQ(plates->getCombinationId(7, 1), 1004);
}

TEST_F(SlaverTest, ADishDroppedNowhereFliesBackOntoItsPlate) {
    Slaver* plates = makePlates();
    plates->addHamburgerBuns(kShop, 1004);
    plates->addHamburgerBuns(kShop, 1004);
    ASSERT_TRUE(plates->addOtherMaterial(kShop, 1011, 1));
    ImageView* dish = content(1);

    // Touching moves the dish's picture to the parking point but keeps its record, so the plate
    // stays taken while the dish is dragged.
    plates->touchHamburger(1);
    EXPECT_EQ(dish->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(plates->getPlateData().size(), 2u);

    // The food node's position is taken as a point in the plate's space. The dragged picture
    // starts 900 units to the left of it.
    const Vec2 onPlate = plate(1)->convertToWorldSpace(foodNode(1)->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/1/piece1011.png", onPlate + Vec2(-900.0f, 0.0f));
    plates->fallingToPlate(dragged, 1);
    stepSeconds(0.25f);  // 0.3 s of flight
    EXPECT_EQ(dish->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_EQ(dish->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(content(1), dish);
    EXPECT_EQ(contentsOfItems(plates), (std::vector<int>{1004, 4002}));
}

TEST_F(SlaverTest, AnItemThePlatesDoNotHoldIsLoggedAndIgnored) {
    Slaver* plates = makePlates();
    plates->addHamburgerBuns(kShop, 1004);
    // One bun makes item 0 the only valid one, so 3 and 1 both lie outside the records.
    plates->touchHamburger(3);
    plates->removeHamburger(1);
    EXPECT_TRUE(Log::capturedContains("remove of item 1"));
    EXPECT_EQ(plates->getPlateData().size(), 1u);
    EXPECT_EQ(content(0)->getPosition(), Vec2(0.0f, 0.0f));
}
