/*
 * Puts the ingredient shelf and the dessert shelf of the sushi kitchen on the shared fixture and
 * checks what they show, which touches they accept and how stock runs out or comes back. A test
 * sets the food or equipment level first and builds the shelf afterwards, so that the shelf is
 * created from that level. Picks go through touchMaterial, and the outcome is read from
 * visibility, tags (a food id, or -1 for nothing to take) and recorded audio calls. A carried
 * dessert ends either in removeMaterial or in fallingToMachine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SushiStationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "restaurants/sushi/Dessert.h"
#include "restaurants/sushi/SuShiAccessories.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

class SuShiShelvesTest : public SushiStationTest {
protected:
    SuShiAccessories* makeShelf() { return place(SuShiAccessories::create(kSushi, kChapter)); }
    // The level set for equipment 2029 decides which layout, and so how many desserts, this shelf
    // gets; set it before calling.
    Dessert* makeDesserts() { return place(Dessert::create(kSushi, kChapter, 2029)); }

    // The scene's pick on the dessert shelf: a touch inside the shared hit panel takes the first dessert
    // still tagged; -1 when it takes none.
    static int dessertAt(Dessert* shelf, const Vec2& world) {
        // The box is taken afresh in world space on each call, so a panel that has moved away
        // refuses the touch before a tag is looked at.
        if (!CommonMethod::getWorldBoundingBox(shelf->getCollisionPanel()).containsPoint(world)) return -1;
        const std::vector<Node*>& desserts = shelf->getOperateImgVec();
        // The touch's exact place inside the panel plays no part. With desserts 0 and 1 already
        // tagged -1, a touch anywhere on the panel gives 2.
        for (size_t index = 0; index < desserts.size(); ++index)
            if (desserts[index]->getTag() != -1) return static_cast<int>(index);
        return -1;
    }
    static Vec2 shelfPoint(Dessert* shelf) { return worldCenterOf(shelf->getCollisionPanel()); }

    // Keeps the order and the repeats of the sounds started, so a test can compare whole
    // sequences; calls with another operation are left out.
    static std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play") files.push_back(call.file);
        return files;
    }
};

TEST_F(SuShiShelvesTest, EachIngredientShowsItsOwnedLevelOrItsCover) {
    struct Case {
        int item, food, level;
        const char* look;  // the picture's frame, or the picture of the layout the item carries; "": covered
        float scale;
    };
    const char* material = "AllRes/Picture/Material/4/";
    const Case cases[] = {
        {1, 1077, 1, "ssf25.png", 0.66f},
        {1, 1077, 2, "ssf26.png", 0.68f},
        {0, 1072, 2, "ssf18.png", 0.56f},
        {3, 1071, 1, "ssf21.png", 0.56f},
        {8, 1076, 1, "ssf12.png", 0.6f},
        {2, 1078, 2, "ssf1078_3.png", 1.0f},
        {5, 1070, 0, "ssf1070_1.png", 1.0f},
        {6, 1073, -1, "", 0},
        {2, 1078, -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " at level " + std::to_string(c.level));
        setFoodLevel(c.food, c.level);
        SuShiAccessories* shelf = makeShelf();
        ASSERT_NE(shelf, nullptr);
        ASSERT_EQ(shelf->getOperateImgVec().size(), 9u);
        Node* item = shelf->getOperateImgVec()[static_cast<size_t>(c.item)];
        const bool owned = c.level >= 0;
        EXPECT_EQ(findNode("Cover_Image" + std::to_string(c.item + 1))->isVisible(), !owned);
        EXPECT_EQ(item->isVisible(), owned);
        EXPECT_EQ(item->getTag(), owned ? c.food : -1);
        EXPECT_EQ(shelf->getCollisionVec()[static_cast<size_t>(c.item)]->getTag(), owned ? c.food : -1);
        EXPECT_EQ(shelf->touchMaterial(c.item), owned);
        // Items 2 and 5 are not pictures themselves: each carries a single child layout, so the
        // scale sits on that child and the picture is its Item_Image.
        if (owned && c.item != 2 && c.item != 5) {
            EXPECT_EQ(dynamic_cast<ImageView*>(item)->getPictureName(), material + std::string(c.look));
            EXPECT_FLOAT_EQ(item->getScale(), c.scale);
        } else if (owned) {
            ASSERT_EQ(item->getChildrenCount(), 1u);
            Node* carried = item->getChildren().at(0);
            EXPECT_FLOAT_EQ(carried->getScale(), c.scale);
            auto* shown = dynamic_cast<ImageView*>(UiManager::GetChildByName(carried, "Item_Image"));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getPictureName(), material + std::string(c.look));
        }
        shelf->removeFromParent();
        setFoodLevel(c.food, 0);
    }
}

TEST_F(SuShiShelvesTest, PicksSoundByItemAndNeverEmptyTheShelf) {
    setFoodLevel(1074, -1);
    SuShiAccessories* shelf = makeShelf();
    AudioEngine::clearCalls();
    EXPECT_FALSE(shelf->touchMaterial(7));  // not owned: covered, silent
    EXPECT_TRUE(played().empty());
    // The second round repeats the same picks: an ingredient is not used up by being taken, unlike
    // a dessert. Items 2 and 5 sound Takeup, 0 and 8 Food_Click, hence the order of takeUp.
    for (int round = 0; round < 2; ++round)
        for (int item : {2, 5, 0, 8}) EXPECT_TRUE(shelf->touchMaterial(item)) << item;
    const std::vector<std::string> takeUp = {"voice/Takeup.ogg", "voice/Takeup.ogg", "voice/Food_Click.ogg",
                                             "voice/Food_Click.ogg"};
    std::vector<std::string> expected = takeUp;
    expected.insert(expected.end(), takeUp.begin(), takeUp.end());
    EXPECT_EQ(played(), expected);
    for (int item : {0, 2, 5, 8}) {
        EXPECT_TRUE(shelf->offers(item)) << item;
        EXPECT_TRUE(shelf->getOperateImgVec()[static_cast<size_t>(item)]->isVisible()) << item;
    }
}

TEST_F(SuShiShelvesTest, TheDessertStockIsTheLevelsNumAndAUsedDessertIsGoneForTheLevel) {
    setEquipmentLevel(2029, 1);
    Dessert* shelf = makeDesserts();
    ASSERT_NE(shelf, nullptr);
    // Level 1 shows the layout of number 2, which holds three desserts.
    ASSERT_EQ(shelf->getOperateImgVec().size(), 3u);
    EXPECT_NE(findNode("DessertImage3"), nullptr);
    EXPECT_EQ(findNode("DessertImage4"), nullptr);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shelf->getOperateImgVec()[static_cast<size_t>(index)],
                  findNode("DessertImage" + std::to_string(index + 1)));
        EXPECT_EQ(shelf->getOperateImgVec()[static_cast<size_t>(index)]->getTag(), 1079);
    }
    // The touch point and the panel's home are read before the first pick, because a pick puts the
    // shelf out of reach until the dessert is served or returned.
    const Vec2 touch = shelfPoint(shelf);
    const Vec2 panelHome = shelf->getCollisionPanel()->getPosition();
    AudioEngine::clearCalls();
    for (int expected = 0; expected < 3; ++expected) {
        const int index = dessertAt(shelf, touch);
        ASSERT_EQ(index, expected);
        shelf->touchMaterial(index);
        Node* dessert = shelf->getOperateImgVec()[static_cast<size_t>(index)];
        EXPECT_FALSE(dessert->isVisible());
        // Served: used up, and the shelf can be picked again.
        shelf->removeMaterial(index);
        EXPECT_FALSE(dessert->isVisible());
        EXPECT_EQ(dessert->getTag(), -1);
        EXPECT_EQ(shelf->getCollisionPanel()->getPosition(), panelHome);
    }
    EXPECT_EQ(dessertAt(shelf, touch), -1);
    EXPECT_EQ(played(), std::vector<std::string>(3, "voice/Takeup_Cake.ogg"));
}

TEST_F(SuShiShelvesTest, AnUnownedDessertShelfHasTheLayoutOfNumberZeroAndNoDessert) {
    setEquipmentLevel(2029, -1);
    Dessert* shelf = makeDesserts();
    ASSERT_NE(shelf, nullptr);
    // The panel exists although the list is empty, so the touch below passes the box test and the
    // loop has nothing to go through.
    EXPECT_TRUE(shelf->getOperateImgVec().empty());
    EXPECT_EQ(findNode("DessertImage1"), nullptr);
    // The layout of number 0 was loaded: its hit panel is the shelf's.
    EXPECT_EQ(shelf->getCollisionPanel(), findNode("Collision_Panel", shelf));
    EXPECT_EQ(dessertAt(shelf, shelfPoint(shelf)), -1);
}

TEST_F(SuShiShelvesTest, WhileADessertIsCarriedNoSecondCanBePickedAndDroppedNowhereItFliesBack) {
    Dessert* shelf = makeDesserts();  // level 0: two desserts
    ASSERT_EQ(shelf->getOperateImgVec().size(), 2u);
    const Vec2 touch = shelfPoint(shelf);
    ASSERT_EQ(dessertAt(shelf, touch), 0);
    shelf->touchMaterial(0);
    // Dessert 1 is still on the shelf, yet neither the old touch point nor the dessert's own
    // centre reaches it while dessert 0 is carried.
    EXPECT_EQ(dessertAt(shelf, touch), -1);
    EXPECT_EQ(dessertAt(shelf, CommonMethod::getWorldCenterPoint(shelf->getOperateImgVec()[1])), -1);

    Node* dessert = shelf->getOperateImgVec()[0];
    const Vec2 home = dessert->getParent()->convertToWorldSpace(dessert->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/4/ssf_dessert.png", home + Vec2(0.0f, 1500.0f));
    // The flight ends by taking the picture off its parent; the extra reference keeps it alive so
    // that its last position can still be read.
    dragged->retain();
    shelf->fallingToMachine(dragged, 0);
    // The two steps bracket the landing: still in flight at 0.45 s, gone by 0.55 s, and the
    // dessert on the shelf stays hidden in between.
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(dessert->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    dragged->release();
    EXPECT_TRUE(dessert->isVisible());
    EXPECT_EQ(dessert->getTag(), 1079);
    EXPECT_EQ(dessertAt(shelf, touch), 0);
}
