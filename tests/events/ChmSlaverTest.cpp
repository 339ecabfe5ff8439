#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasStationTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmSlaver.h"
#include "level/machines/MachineParking.h"
#include "ui/UiManager.h"

using namespace engine;

namespace events_test {

namespace {

const char* const kEmpty = "AllRes/Picture/Common/null.png";

}  // namespace

// The plates at level 0 ("num" 2) unless a test says otherwise, on the fixture's dishes.
class ChmSlaverTest : public ChristmasStationTest {
protected:
    ChmSlaver* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kPlates, level);
        m_plates = place(ChmSlaver::create(kChristmas, 1, kPlates));
        return m_plates;
    }
    bool add(int food, int plate, int shop = kChristmas) {
        const bool useful = m_plates->isUsefullMaterial(shop, food, plate);
        const bool added = m_plates->addMaterial(shop, food, plate);
        EXPECT_EQ(useful, added) << "food " << food << " on plate " << plate;
        return added;
    }
    ImageView* content(int plate) const {
        return m_plates->getOperateMaterialImgVec()->at(static_cast<size_t>(plate));
    }
    Node* named(const std::string& name, int plate) const {
        return UiManager::GetChildByName(m_plates, name + std::to_string(plate + 1));
    }
    static void freshLog() {
        Log::stopCapture();
        Log::startCapture();
    }

    ChmSlaver* m_plates = nullptr;
};

// "num" opens the first plates; the others are hidden and out of the lists; not owned, none is.
TEST_F(ChmSlaverTest, NumShowsAndListsTheFirstPlatesOnlyAndUnownedNone) {
    struct Case {
        int level;
        int open;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 4}, Case{-1, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ChmSlaver* plates = build(c.level);
        ASSERT_EQ(plates->getOperateMaterialImgVec()->size(), static_cast<size_t>(c.open));
        ASSERT_EQ(plates->getCollisionVec()->size(), static_cast<size_t>(c.open));
        for (int plate = 0; plate < 4; ++plate) {
            SCOPED_TRACE(plate);
            EXPECT_EQ(named("PlateImage", plate)->isVisible(), plate < c.open);
            if (plate >= c.open) continue;
            EXPECT_EQ(plates->getCollisionVec()->at(static_cast<size_t>(plate))->getName(),
                      "Collision_Panel" + std::to_string(plate + 1));
            // An empty plate holds a hidden empty picture that cannot be picked.
            EXPECT_FALSE(content(plate)->isVisible());
            EXPECT_EQ(content(plate)->getTag(), -1);
            EXPECT_EQ(content(plate)->getPictureName(), kEmpty);
            EXPECT_EQ(content(plate)->getParent(), named("FoodNode", plate));
            EXPECT_EQ(plates->getCombinationId(plate), -1);
        }
        EXPECT_EQ(plates->getCombinationId(c.open), -1);
        if (c.level < 0) {
            EXPECT_FALSE(add(1294, 0));
            EXPECT_FALSE(add(1298, 0));
        }
    }
}

// Drops in turn on the plates at "num" 2: whether each is taken and what the plate carries after it.
TEST_F(ChmSlaverTest, EachDropIsTakenOrRefusedByWhatLiesOnThePlate) {
    struct Drop {
        const char* what;
        int plate;
        int food;
        bool taken;
        int content;  // of the plate after the drop
        const char* logged;
    };
    const Drop drops[] = {
        {"a topping on an empty plate", 0, 1290, false, -1, nullptr},
        {"a roast's raw stage on an empty plate", 0, 1292, false, -1, nullptr},
        {"a dish on an empty plate", 0, 5020, false, -1, nullptr},
        {"a roast on an empty plate", 0, 1294, true, 1294, nullptr},
        {"a topping making no dish", 0, 1289, false, 1294, nullptr},
        {"a second roast", 0, 1298, false, 1294, nullptr},
        {"gravy on the turkey", 0, 1290, true, 5020, nullptr},
        {"rosemary after the gravy", 0, 1291, true, 5022, nullptr},
        {"anything on the whole dish", 0, 1288, false, 5022, nullptr},
        {"the other roast on the other plate", 1, 1294, true, 1294, nullptr},
        {"rosemary first", 1, 1291, true, 5021, nullptr},
        {"then the gravy: the same dish", 1, 1290, true, 5022, nullptr},
        {"a plate past the open ones", 2, 1294, false, -1, "a drop of item 2,"},
        {"a plate before the first", -1, 1294, false, -1, "a drop of item -1,"},
    };
    build();
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.what);
        freshLog();
        AudioEngine::clearCalls();
        EXPECT_EQ(add(drop.food, drop.plate), drop.taken);
        EXPECT_EQ(m_plates->getCombinationId(drop.plate), drop.content);
        EXPECT_EQ(soundsPlayed(),
                  drop.taken ? std::vector<std::string>{"voice/Food_Drop.ogg"} : std::vector<std::string>{});
        if (drop.logged) {
            EXPECT_TRUE(Log::capturedContains(drop.logged)) << drop.logged;
        }
        if (drop.taken) {
            EXPECT_TRUE(content(drop.plate)->isVisible());
            EXPECT_EQ(content(drop.plate)->getTag(), drop.content);
            EXPECT_EQ(named("FoodNode", drop.plate)->getChildrenCount(), 1u);
        }
    }
}

TEST_F(ChmSlaverTest, AnotherShopsFoodAndADishWithoutPictureAreRefused) {
    build();
    ASSERT_TRUE(add(1298, 0));
    freshLog();
    EXPECT_FALSE(add(1030, 0, 2));
    EXPECT_TRUE(Log::capturedContains("shopid is error"));
    // 1298 and 1289 make 5024, which cannot be drawn: the food flies back and the roast stays.
    freshLog();
    EXPECT_FALSE(m_plates->addMaterial(kChristmas, 1289, 0));
    EXPECT_TRUE(Log::capturedContains("5024"));
    EXPECT_EQ(m_plates->getCombinationId(0), 1298);
    EXPECT_TRUE(add(1288, 0));
    EXPECT_EQ(m_plates->getCombinationId(0), 5023);
}

// At each gated step only its food on the first plate is taken, and the next step is posted.
TEST_F(ChmSlaverTest, EachTutorialStepTakesOnlyItsFoodOnTheFirstPlate) {
    struct Step {
        const char* key;
        int base;  // on plates 0 and 1 before the step; -1: empty
        int food;
        int wrong;  // refused on plate 0
        const char* posts;
    };
    const Step steps[] = {{"Gt14_1_11", -1, 1294, 1298, "Gt14_1_12"},
                          {"Gt14_1_12", 1294, 1290, 1291, "Gt14_1_13"},
                          {"Gt14_1_25", -1, 1298, 1294, "Gt14_1_26"},
                          {"Gt14_1_26", 1298, 1288, 1289, "Gt14_1_27"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        build();
        if (step.base != -1) {
            ASSERT_TRUE(add(step.base, 0));
            ASSERT_TRUE(add(step.base, 1));
        }
        setGuide(step.key);
        m_guideKeys.clear();
        EXPECT_FALSE(m_plates->addMaterial(kChristmas, step.food, 1));
        EXPECT_FALSE(m_plates->addMaterial(kChristmas, step.wrong, 0));
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(m_plates->addMaterial(kChristmas, step.food, 0));
        EXPECT_EQ(m_guideKeys, (std::vector<std::string>{step.posts}));
        setGuide("");
    }
}

// A pick hides the dish and parks the plate's box; dropped nowhere it flies back and both return; a used
// dish leaves the plate empty, ready for a roast.
TEST_F(ChmSlaverTest, AFailedDropRestoresPictureAndBoxAndAUsedDishEmptiesThePlate) {
    build();
    ASSERT_TRUE(add(1294, 0));
    ASSERT_TRUE(add(1290, 0));
    Node* box = m_plates->getCollisionVec()->at(0);
    const Vec2 home = box->getPosition();
    AudioEngine::clearCalls();
    m_plates->touchMaterial(0);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"voice/Food_Click.ogg"}));
    EXPECT_FALSE(named("FoodNode", 0)->isVisible());
    EXPECT_EQ(box->getPosition(), MachineParking::parkingPoint());

    ImageView* picture = content(0);
    const Vec2 place = picture->getParent()->convertToWorldSpace(picture->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/14/piece1294.png", place + Vec2(0.0f, 300.0f));
    dragged->retain();
    m_plates->fallingToMachine(dragged, 0);
    stepSeconds(0.05f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_EQ(box->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(named("FoodNode", 0)->isVisible());
    EXPECT_TRUE(content(0)->isVisible());
    EXPECT_EQ(box->getPosition(), home);
    EXPECT_EQ(m_plates->getCombinationId(0), 5020);

    m_plates->touchMaterial(0);
    m_plates->removeMaterial(0);
    EXPECT_EQ(m_plates->getCombinationId(0), -1);
    EXPECT_FALSE(content(0)->isVisible());
    EXPECT_EQ(content(0)->getPictureName(), kEmpty);
    EXPECT_EQ(named("FoodNode", 0)->getChildrenCount(), 1u);
    EXPECT_EQ(box->getPosition(), home);
    EXPECT_TRUE(add(1298, 0));
}

class ChmSlaverUnknownContentTest : public ChmSlaverTest {
protected:
    bool keepsRow(int dish) const override { return dish != 1298; }
};

// A roast the table has no row of never lies on a plate, so nothing can be swallowed by it: it cannot be
// drawn and flies back (logged), the plate staying empty; the other roast goes on as before.
TEST_F(ChmSlaverUnknownContentTest, ARoastWithoutCompositionRowIsRefusedAndThePlateStaysEmpty) {
    build();
    freshLog();
    EXPECT_FALSE(m_plates->addMaterial(kChristmas, 1298, 0));
    EXPECT_TRUE(Log::capturedContains("no dish 1298"));
    EXPECT_EQ(m_plates->getCombinationId(0), -1);
    EXPECT_FALSE(content(0)->isVisible());
    EXPECT_TRUE(add(1294, 0));
    EXPECT_TRUE(add(1290, 0));
    EXPECT_EQ(m_plates->getCombinationId(0), 5020);
}

}  // namespace events_test
