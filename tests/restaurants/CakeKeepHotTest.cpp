/*
 * Checks the cake restaurant's tray that holds finished foods: how many slots its level opens,
 * which foods it accepts, and how a slot is lent out for a drag and filled or freed again. Each
 * test calls build(), which leaves one new tray in the panel and in m_tray, and the helpers read
 * their nodes from there. A slot's state shows in its picture's tag, -1 when empty and the food's
 * ID when taken, apart from whether the picture is visible. The last test follows the tutorial key
 * posted when a food lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/cake/CakeKeepHot.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
constexpr int kTray = 2060;
constexpr int kWhite = 1180;

}  // namespace

// The cake tray on the sample tree's layout, over tables of its own: 1180 with one "img" entry, 1184 with
// three, 1190 not in "cids"; "num" 2, 3 and 3 at levels 0 to 2. Every food and the tray owned at level 0.
class CakeKeepHotTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kCake;
        // The "pics" of 1180 is the scale its picture must have on the tray, 0.8. Food 1190 shares
        // that picture and is owned too, so a refusal of it comes from "cids" and not from a lock.
        tables.food = R"([
  {"sid": 8, "name": "Food", "ID": 1180, "did": 2059, "ct": 2, "img": [{"pic": "base.png", "pics": 0.8}]},
  {"sid": 8, "name": "Food", "ID": 1184, "did": 2059, "ct": 2, "img": [{"pic": "d1.png"}, {"pic": "d2.png"}, {"pic": "d3.png"}]},
  {"sid": 8, "name": "Food", "ID": 1190, "did": 2059, "ct": 2, "img": [{"pic": "base.png"}]}
])";
        tables.facility = R"([{"sid": 8, "name": "Tray", "ID": 2060, "cids": [1180, 1184],
            "lv": [{"time": 0, "num": 2}, {"time": 0, "num": 3}, {"time": 0, "num": 3}]}])";
        tables.compose = "[]";
        tables.sampleFiles = {"res/GameScene/Scene/CakeScene/CakeKeepHot/CakeKeepHot.csb.json",
                              "res/AllRes/Picture/Material/8/Material8.plist.json"};
        tables.frames = {{"AllRes/Picture/Material/8/base.png", 70, 40},
                         {"AllRes/Picture/Material/8/d1.png", 61, 41},
                         {"AllRes/Picture/Material/8/d2.png", 62, 42},
                         {"AllRes/Picture/Material/8/d3.png", 63, 43}};
        for (const char* sound : {"In_Plate", "Food_Click"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kTray};
        tables.foods = {1180, 1184, 1190};
        return tables;
    }

    // Clears the panel first, so trays from earlier cases are gone, and sets the level before
    // create(), because the tray takes its picture and open slots from it. Pointers to nodes of
    // the former tray must not be used after this call.
    CakeKeepHot* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kTray, level);
        m_tray = place(CakeKeepHot::create(kCake, 1, kTray));
        return m_tray;
    }
    ImageView* picture(int slot) const {
        return m_tray->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    Node* box(int slot) const { return m_tray->getCollisionVec()->at(static_cast<size_t>(slot)); }
    // Steam nodes count from 1 while slots count from 0: the steam of slot 1 is steam(2), the node
    // "Particle_2".
    ParticleSystem* steam(int n) const {
        return dynamic_cast<ParticleSystem*>(
            UiManager::GetChildByName(m_tray, "Particle_" + std::to_string(n)));
    }
    std::string machinePicture() const {
        return dynamic_cast<ImageView*>(UiManager::GetChildByName(m_tray, "Machine_Image"))->getPictureName();
    }

    // Null until build() has run, so call that before any of the helpers above.
    CakeKeepHot* m_tray = nullptr;
};

TEST_F(CakeKeepHotTest, TheTrayShowsItsLevelAndOffersOnlyItsOpenSlots) {
    struct Case {
        int level;
        const char* picture;
        size_t slots;
    };
    for (const Case& c : {Case{-1, "cake173", 0}, Case{0, "cake24", 2}, Case{2, "cake26", 3}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        EXPECT_EQ(machinePicture(), std::string("AllRes/Picture/Material/8/") + c.picture + ".png");
        // Both lists hold the open slots alone. Their size is therefore also the first index that
        // is not open: 0, 2 and 3 in these cases, which is the slot the last check tries to fill.
        EXPECT_EQ(m_tray->getOperateMaterialImgVec()->size(), c.slots);
        EXPECT_EQ(m_tray->getCollisionVec()->size(), c.slots);
        for (size_t slot = 0; slot < c.slots; ++slot)
            EXPECT_EQ(picture(static_cast<int>(slot))->getTag(), -1);
        // A slot that is not open takes nothing.
        EXPECT_FALSE(m_tray->addMaterial(kCake, kWhite, static_cast<int>(c.slots)));
    }
}

TEST_F(CakeKeepHotTest, AFoodLandsInItsMaterialPictureAtItsOwnSizeWithItsSteam) {
    build();
    AudioEngine::clearCalls();
    ASSERT_TRUE(m_tray->addMaterial(kCake, kWhite, 1));
    EXPECT_TRUE(picture(1)->isVisible());
    EXPECT_EQ(picture(1)->getTag(), kWhite);
    EXPECT_EQ(picture(1)->getPictureName(), "AllRes/Picture/Material/8/base.png");
    EXPECT_TRUE(picture(1)->isUnifySizeEnabled());
    EXPECT_FLOAT_EQ(picture(1)->getScale(), 0.8f);
    EXPECT_TRUE(steam(2)->isActive());
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    // A slot that holds a food, another shop's food and one outside "cids" are refused.
    EXPECT_FALSE(m_tray->addMaterial(kCake, 1184, 1));
    EXPECT_FALSE(m_tray->addMaterial(2, kWhite, 0));
    EXPECT_FALSE(m_tray->addMaterial(kCake, 1190, 0));
    EXPECT_EQ(picture(0)->getTag(), -1);
}

TEST_F(CakeKeepHotTest, ALentOutSlotStaysTakenUntilItsFoodIsUsedOrHasFlownBack) {
    build();
    ASSERT_TRUE(m_tray->addMaterial(kCake, kWhite, 0));
    // Saved before the touch, which moves the box to the parking point; the slot has to bring it
    // back to this place both after a flight and after a use.
    const Vec2 home = box(0)->getPosition();
    AudioEngine::clearCalls();
    m_tray->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Food_Click"), 1);
    EXPECT_FALSE(picture(0)->isVisible());
    // The tag outlasts the hidden picture, so the slot still counts as taken and the food has a
    // place to return to.
    EXPECT_EQ(picture(0)->getTag(), kWhite);
    EXPECT_EQ(box(0)->getPosition(), MachineParking::parkingPoint());
    // The steam stops but stays on the tray.
    EXPECT_FALSE(steam(1)->isActive());
    EXPECT_TRUE(steam(1)->isVisible());
    EXPECT_FALSE(m_tray->getMachineisfree(0));
    EXPECT_FALSE(m_tray->addMaterial(kCake, 1184, 0));

    ImageView* dragged = pickUp("AllRes/Picture/Material/8/base.png", Vec2(400, 400));
    m_tray->fallingToMachine(dragged, 0);
    // Long enough for the flight to end; picture, box and steam are checked after the landing. The
    // sound list was cleared after the first placing, so the one "voice/In_Plate" counted here
    // belongs to the return.
    stepSeconds(1.0f);
    EXPECT_TRUE(picture(0)->isVisible());
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_TRUE(steam(1)->isActive());
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);

    m_tray->touchMaterial(0);
    // A used food empties the slot at once: the tag goes back to -1, the box goes home and another
    // food fits in.
    m_tray->removeMaterial(0);
    EXPECT_TRUE(m_tray->getMachineisfree(0));
    EXPECT_EQ(picture(0)->getTag(), -1);
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_TRUE(m_tray->addMaterial(kCake, 1184, 0));
}

TEST_F(CakeKeepHotTest, TheTutorialStepMovesOnOnlyForTheBaseOnTheFirstSlot) {
    struct Case {
        int food, slot;
        bool posts;
    };
    for (const Case& c : {Case{kWhite, 0, true}, Case{kWhite, 1, false}, Case{1184, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.food) + " on " + std::to_string(c.slot));
        // Every case needs an empty tray. Without a new one, 1180 from the first case would still
        // lie on slot 0 and the third case's 1184 would be refused.
        build();
        setGuide("Gt8_10_5");
        m_guideKeys.clear();
        // The tray accepts the food in all three cases, so the key depends on food and slot
        // together and not on whether the placing worked.
        EXPECT_TRUE(m_tray->addMaterial(kCake, c.food, c.slot));
        EXPECT_EQ(m_guideKeys, c.posts ? std::vector<std::string>{"Gt8_10_6"} : std::vector<std::string>{});
    }
}
