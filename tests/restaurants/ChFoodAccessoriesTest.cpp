/*
 * Checks the Chinese shelf in two respects: what each place shows for its food's level, and what
 * happens when a picked food is used or given back. The fixture loads the sample tree's own
 * tables, so the expected picture names depend on that data. Places are addressed by index, and
 * kFoods supplies the index for a food id. The pancake is the exception throughout, since it is
 * offered even when it isn't owned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "restaurants/chinese/ChFoodAccessories.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kChinese = 10;
constexpr int kPancake = 1223;
// In the shelf's order; the pancake last.
const int kFoods[ChFoodAccessories::kItems] = {1227, 1228, 1229, 1224, 1225, 1226, 1230, 1234, kPancake};

}  // namespace

// The Chinese shelf on the sample tree's layout, sheets and tables: every shelf food owned at level 0 unless
// a test says otherwise.
class ChFoodAccessoriesTest : public ShelfTest<ChFoodAccessories> {
protected:
    ChFoodAccessoriesTest() : ShelfTest(kChinese) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kChinese;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.sampleFiles = {"res/GameScene/Scene/ChineseFood/ChFoodAccessories/ChFoodAccessories.csb.json",
                              "res/AllRes/Picture/Material/10/Material10.plist.json",
                              "res/AllRes/Picture/Gameshop/10/Gameshop10.plist.json"};
        for (const char* sound : {"Food_Click", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }

    // A shelf alone in the operation panel.
    BaseMachine* shelf() {
        // Hides the base class's shelf() to clear the panel first, so the loop over levels never
        // has two shelves in it at once.
        m_operationPanel->removeAllChildren();
        return ShelfTest::shelf();
    }
};

TEST_F(ChFoodAccessoriesTest, EachFoodShowsThePictureOfItsLevelOrItsLockAndThePancakeAlwaysItsOwn) {
    struct LevelCase {
        int food, level;
        const char* picture;  // null: locked
    };
    const LevelCase cases[] = {
        {1228, -1, nullptr},
        {1227, 0, "chmaterial19.png"},
        {1227, 2, "chmaterial21.png"},
        {1230, 1, "chmaterial36.png"},
        {1234, 2, "chmaterial24.png"},
        // Not owned, or at any level, the pancake is there in the layout's picture.
        {kPancake, -1, "chmaterial1.png"},
        {kPancake, 2, "chmaterial1.png"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " at level " + std::to_string(c.level));
        // The food must be in kFoods; an unknown id would give 9, one past the last place.
        const int index = static_cast<int>(std::find(std::begin(kFoods), std::end(kFoods), c.food) - kFoods);
        // Has to come before shelf(), so that the new shelf is built with the level under test.
        setFoodLevel(c.food, c.level);
        BaseMachine* machine = shelf();
        ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), 9u);
        ASSERT_EQ(machine->getCollisionVec()->size(), 9u);
        const bool offered = c.picture != nullptr;
        // Picture and hit box must agree: both carry the food id when it is offered and -1 when it
        // is locked. For 1228 at level -1 both are -1 and the lock shows.
        const int tag = offered ? c.food : -1;
        EXPECT_EQ(item(machine, index)->isVisible(), offered);
        EXPECT_EQ(item(machine, index)->getTag(), tag);
        EXPECT_EQ(box(machine, index)->getTag(), tag);
        EXPECT_EQ(lock(machine, index)->isVisible(), !offered);
        // The layout draws every item at 0.8, whatever picture it shows.
        EXPECT_FLOAT_EQ(item(machine, index)->getScale(), 0.8f);
        if (offered) {
            EXPECT_EQ(item(machine, index)->getPictureName(),
                      std::string("AllRes/Picture/Material/10/") + c.picture);
        }
        // Touchable: a pick sounds.
        machine->touchMaterial(index);
        EXPECT_EQ(played(),
                  offered ? std::vector<std::string>{"voice/Food_Click.ogg"} : std::vector<std::string>{});
        // Back to the fixture's level 0, so that a locked or upgraded food doesn't carry over into
        // the next case.
        setFoodLevel(c.food, 0);
    }
}

TEST_F(ChFoodAccessoriesTest, AUsedFoodChangesNothingAndOneGivenBackFliesHomeWithTheDropSoundAtOnce) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(8);
    // Drops the click of the pick, so the empty list below speaks for removeMaterial alone.
    AudioEngine::clearCalls();
    machine->removeMaterial(8);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(item(machine, 8)->isVisible());
    EXPECT_EQ(item(machine, 8)->getTag(), kPancake);

    // Given back from 1500 points away: "voice/Drop" at once, home after 0.5 s, then gone.
    for (const int index : {0, 8}) {
        SCOPED_TRACE(index);
        AudioEngine::clearCalls();
        // The home point is taken in world coordinates for each index, as the copy starts at an
        // offset from it and outside the shelf's own nodes.
        const Vec2 home = CommonMethod::getWorldPoint(item(machine, index));
        ImageView* copy = pickUp("AllRes/Picture/Material/10/chmaterial19.png", home + Vec2(0.0f, 1500.0f));
        // The extra reference keeps the copy alive after it leaves its parent, so getParent can
        // still be called on it below. The release at the end of the round balances it.
        copy->retain();
        machine->fallingToMachine(copy, index);
        EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
        // The two steps bracket the 0.5 s flight: at 0.45 s the copy is still on its way, at 0.55
        // s it must have been removed.
        stepSeconds(0.45f);
        EXPECT_NE(copy->getParent(), nullptr);
        stepSeconds(0.1f);
        EXPECT_EQ(copy->getParent(), nullptr);
        EXPECT_TRUE(item(machine, index)->isVisible());
        copy->release();
    }
}
