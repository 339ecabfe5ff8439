/*
 * Builds the nine-item pizza shelf from sample tables and drives it through picks, uses and
 * returns. A test sets food levels first, then calls build(), which stores the shelf that the
 * index helpers read. Results are checked through node visibility, tags, picture names and the
 * count of sounds played.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "restaurants/pizza/PizzaAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPizza = 9;

// The position here is the shelf index the tests use, and the ids are not in order: index 1 is
// food 1195 and index 8 is food 1200.
const int kFoods[PizzaAccessories::kItems] = {1194, 1195, 1192, 1193, 1197, 1198, 1196, 1199, 1200};

}  // namespace

// The pizza shelf on the sample tree's layout and tables; its nine foods owned at level 0 unless a test
// says otherwise.
class PizzaAccessoriesTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPizza;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.sampleFiles = {"res/GameScene/Scene/Pizza/PizzaAccessories/PizzaAccessories.csb.json",
                              "res/AllRes/Picture/Material/9/Material9.plist.json",
                              "res/AllRes/Picture/Gameshop/9/Gameshop9.plist.json"};
        for (const char* sound : {"In_Plate", "Food_Drop", "Fry_food"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }

    PizzaAccessories* build() {
        // Clears the panel first, so the new shelf is its sole child. Food levels must be set
        // before this call.
        m_operationPanel->removeAllChildren();
        m_shelf = place(PizzaAccessories::create(kPizza, 1));
        return m_shelf;
    }
    ImageView* item(int index) const {
        return m_shelf->getOperateMaterialImgVec()->at(static_cast<size_t>(index));
    }
    Node* lock(int index) const {
        // Lock nodes are named from 1, so index 0 looks up "Lock_Image1".
        return UiManager::GetChildByName(m_shelf, "Lock_Image" + std::to_string(index + 1));
    }

    // Null until build() runs; item() and lock() dereference it unchecked.
    PizzaAccessories* m_shelf = nullptr;
};

TEST_F(PizzaAccessoriesTest, OwnedItemsShowTheirLevelsPictureAtFullSizeLockedOnesTheirLock) {
    setFoodLevel(kPizza, 1195, 2);
    // Level -1 means not owned. Food 1200 sits at index 8, the one item the loop expects locked.
    setFoodLevel(kPizza, 1200, -1);
    ASSERT_NE(build(), nullptr);
    ASSERT_EQ(m_shelf->getOperateMaterialImgVec()->size(), 9u);
    EXPECT_EQ(m_shelf->getOperateMaterialVec(), nullptr);
    for (int index = 0; index < PizzaAccessories::kItems; ++index) {
        SCOPED_TRACE(index);
        const bool owned = index != 8;
        EXPECT_EQ(item(index)->isVisible(), owned);
        EXPECT_EQ(lock(index)->isVisible(), !owned);
        EXPECT_EQ(item(index)->getTag(), owned ? kFoods[index] : -1);
        // The touch box carries the same tag as its image, so a locked item gives -1 on both.
        EXPECT_EQ(m_shelf->getCollisionVec()->at(static_cast<size_t>(index))->getTag(),
                  owned ? kFoods[index] : -1);
        if (owned) {
            EXPECT_FLOAT_EQ(item(index)->getScale(), 1.0f);
        }
    }
    EXPECT_EQ(item(1)->getPictureName(), "AllRes/Picture/Material/9/pizza128.png");
    EXPECT_EQ(item(0)->getPictureName(), "AllRes/Picture/Material/9/pizza143.png");
}

TEST_F(PizzaAccessoriesTest, APickSoundsTheItemsGroupAndTheItemStays) {
    build();
    struct Case {
        int index;
        const char* sound;
    };
    for (const Case& c : {Case{0, "voice/In_Plate"}, Case{4, "voice/Food_Drop"}, Case{8, "voice/Fry_food"}}) {
        SCOPED_TRACE(c.index);
        // Resets the count, so the single play expected below belongs to this pick.
        AudioEngine::clearCalls();
        m_shelf->touchMaterial(c.index);
        EXPECT_EQ(timesPlayed(c.sound), 1);
        EXPECT_TRUE(item(c.index)->isVisible());
    }
}

TEST_F(PizzaAccessoriesTest, AFoodGivenBackFliesHomeSoundingAtOnceAUseIsSilent) {
    build();
    AudioEngine::clearCalls();
    m_shelf->removeMaterial(2);
    for (const char* sound : {"voice/In_Plate", "voice/Food_Drop", "voice/Fry_food"})
        EXPECT_EQ(timesPlayed(sound), 0);
    EXPECT_TRUE(item(2)->isVisible());

    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/9/pizza1199.png", Vec2(400, 500));
    // Holds a reference so that the image can still be queried after the flight detaches it;
    // release() below balances it.
    dragged->retain();
    m_shelf->fallingToMachine(dragged, 7);
    // Checked before time advances: the sound belongs to the start of the flight, and landing must
    // not add a second.
    EXPECT_EQ(timesPlayed("voice/Fry_food"), 1);
    EXPECT_TRUE(item(7)->isVisible());
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(item(7)->isVisible());
    EXPECT_EQ(timesPlayed("voice/Fry_food"), 1);
}
