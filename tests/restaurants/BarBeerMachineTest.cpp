/*
 * Runs the beer taps through filling, pick-up, failed drop and use on stepped time. build() makes
 * a machine for a given equipment level, actionMachine starts a tap, and stepSeconds moves it on
 * until its glass is full. The glass's tag tells the state: -1 while it can't be taken, kFull once
 * it can. From there touchMaterial lifts the glass, and either fallingToMachine brings it back
 * full or removeMaterial starts the next filling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/bar/BarBeerMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBar = 7;
// The ID of the equipment, not a number of taps; that is BarBeerMachine::kTaps, which has to be
// written with its class.
constexpr int kTaps = 2053;
constexpr int kBeer = 1150;
constexpr int kFull = 1151;

}  // namespace

// The beer taps on the sample tree's layout, over tables of their own: the beer takes "wt" 5, less the
// level's "time"; the taps' levels give "time" 2 / "num" 1, "time" 1 / "num" 3 and "time" 0 / "num" 2.
class BarBeerMachineTest : public StationTest {
protected:
    // The waits that follow are 5 - 2 = 3 seconds at level 0, 5 - 1 = 4 at level 1 and 5 - 0 = 5
    // at level 2; the step lengths in the tests are chosen around them. The beer's "upid" names
    // the full glass, 1151.
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBar;
        tables.food = R"([
  {"sid": 7, "ID": 1150, "name": "Beer", "did": 2053, "ct": 1, "wt": 5, "upid": 1151},
  {"sid": 7, "ID": 1151, "name": "Glass of beer", "did": 2053, "ct": 2}
])";
        tables.facility = R"([{"sid": 7, "ID": 2053, "name": "Beer taps", "lv": [{"time": 2, "num": 1},
  {"time": 1, "num": 3}, {"time": 0, "num": 2}]}])";
        tables.compose = R"([{"sid": 7, "psid": 1151, "hecheng": [1151]}])";
        tables.sampleFiles = {"res/GameScene/Scene/BarScene/BarBeerMachine/BarBeerMachine.csb.json",
                              "res/AllRes/Picture/Material/7/Material7.plist.json",
                              "res/AllRes/Picture/Gameshop/7/Gameshop7.plist.json"};
        for (const char* sound : {"Add_Cola", "foodripe1", "In_Plate", "beer_pickup"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kTaps};
        tables.foods = {kBeer, kFull};
        return tables;
    }

    // The level is set before create(), which depends on it and returns null for equipment not
    // owned. Each call empties the panel and replaces m_taps, so pointers from an earlier build
    // must not be used. Clearing the log last leaves out anything played while building.
    BarBeerMachine* build(int level) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kTaps, level);
        m_taps = place(BarBeerMachine::create(kBar, 1, kTaps));
        AudioEngine::clearCalls();
        return m_taps;
    }
    // Tap n's nodes (from 0) as the layout names them.
    Node* named(const char* name, int tap) const {
        // Tap 0 is "Cup_Image1" in the layout.
        return UiManager::GetChildByName(m_taps, name + std::to_string(tap + 1));
    }
    ImageView* glass(int tap) const { return dynamic_cast<ImageView*>(named("Cup_Image", tap)); }
    ParticleSystem* foam(int tap) const { return dynamic_cast<ParticleSystem*>(named("Foam_Particle", tap)); }
    ParticleSystem* flow(int tap) const { return dynamic_cast<ParticleSystem*>(named("Flow_Particle", tap)); }
    // 1 while the tap fills, 2 once its glass is full.
    int status(int tap) const { return m_taps->getSlotData().at(tap).asMap().at("status").asInt(); }
    // Goes by the list of unlocked glasses, so locked taps are never started.
    void startAll() {
        for (int tap = 0; tap < static_cast<int>(m_taps->getOperateMaterialImgVec()->size()); ++tap)
            m_taps->actionMachine(tap);
    }

    BarBeerMachine* m_taps = nullptr;
};

TEST_F(BarBeerMachineTest, TheLevelsNumUnlocksTheFirstTapsAndTheRestStayLockedOutsideTheLists) {
    struct Case {
        int level;
        size_t slots;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{2, 2}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        // These stop the test on a wrong size, since the lists are indexed with at() below.
        ASSERT_EQ(m_taps->getOperateMaterialImgVec()->size(), c.slots);
        ASSERT_EQ(m_taps->getCollisionVec()->size(), c.slots);
        startAll();
        // Longer than the longest wait, 5 seconds at level 2, so every started tap is full by now.
        stepSeconds(6.0f);
        // Runs over all taps of the layout, locked ones included; those must keep the tag -1 and
        // still particles.
        for (int tap = 0; tap < BarBeerMachine::kTaps; ++tap) {
            SCOPED_TRACE(tap);
            const bool slot = static_cast<size_t>(tap) < c.slots;
            EXPECT_EQ(named("Lock_Image", tap)->isVisible(), !slot);
            EXPECT_EQ(glass(tap)->isVisible(), slot);
            EXPECT_EQ(glass(tap)->getTag(), slot ? kFull : -1);
            if (slot) {
                // The two lists run in parallel: the same index gives a tap's glass and its
                // collision panel.
                EXPECT_EQ(m_taps->getOperateMaterialImgVec()->at(tap), glass(tap));
                EXPECT_EQ(m_taps->getCollisionVec()->at(tap), named("Collision_Panel", tap));
            } else {
                EXPECT_FALSE(foam(tap)->isActive());
                EXPECT_FALSE(flow(tap)->isActive());
            }
        }
    }
    // Not owned: no machine.
    m_operationPanel->removeAllChildren();
    setEquipmentLevel(kTaps, -1);
    EXPECT_EQ(BarBeerMachine::create(kBar, 1, kTaps), nullptr);
}

// A filling glass is in sight with foam and flow running and "voice/Add_Cola" looping, but untouchable
// until the tick that fills it: then it carries the full glass, the particles stop and it sounds ready.
TEST_F(BarBeerMachineTest, AFillingGlassIsShownButUntouchableUntilTheTickThatFillsIt) {
    build(0);  // a wait of 5 - 2 seconds
    m_taps->actionMachine(0);
    EXPECT_TRUE(glass(0)->isVisible());
    EXPECT_EQ(glass(0)->getTag(), -1);
    EXPECT_TRUE(foam(0)->isActive());
    EXPECT_TRUE(flow(0)->isActive());
    // Each start of a filling resets the particles once, so this count tells later whether a new
    // filling began.
    EXPECT_EQ(foam(0)->getResetCount(), 1);
    EXPECT_EQ(flow(0)->getResetCount(), 1);
    // Read while the tap fills, so that the same loop can be checked again after it should have
    // stopped.
    const int loop = m_taps->getSlotData().at(0).asMap().at("audioid").asInt();
    EXPECT_EQ(soundOf(loop), "voice/Add_Cola");
    EXPECT_TRUE(isPlaying(loop));
    // Two of the three seconds are over, with a little spare so the tick itself has surely run;
    // the next step passes the third.
    stepSeconds(2.05f);
    EXPECT_EQ(glass(0)->getTag(), -1);
    stepSeconds(1.0f);
    EXPECT_EQ(glass(0)->getTag(), kFull);
    EXPECT_TRUE(glass(0)->isVisible());
    EXPECT_FALSE(foam(0)->isActive());
    EXPECT_FALSE(flow(0)->isActive());
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(status(0), 2);
}

TEST_F(BarBeerMachineTest, WhileTheTutorialStandsAtGt7_15_1AFillingTakesOneTick) {
    // Level 1 is needed for tap 1 to be unlocked, and its normal wait would be 4 seconds, so being
    // full after 1.05 can only come from the guide.
    build(1);
    setGuide("Gt7_15_1");
    EXPECT_TRUE(m_taps->isguideEvent());
    m_taps->actionMachine(1);
    stepSeconds(1.05f);
    EXPECT_EQ(glass(1)->getTag(), kFull);
}

TEST_F(BarBeerMachineTest, AllTapsStartedTogetherAreFullAtTheSameTick) {
    build(1);  // three taps, a wait of 4 seconds
    startAll();
    // One tick short of the 4 seconds: none may be full yet, and one more second fills all three.
    stepSeconds(3.05f);
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(glass(tap)->getTag(), -1) << tap;
    stepSeconds(1.0f);
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(glass(tap)->getTag(), kFull) << tap;
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 3);
}

// A glass dropped where nothing takes it flies home and stays full, its tap at rest; a used one makes its
// tap fill the next glass within the same call.
TEST_F(BarBeerMachineTest, AFailedDropKeepsTheGlassFullAndAUseFillsTheNextAtOnce) {
    build(0);
    m_taps->actionMachine(0);
    stepSeconds(3.05f);
    ASSERT_EQ(glass(0)->getTag(), kFull);
    // Noted before the touch, because picking up a glass moves its panel to the parking point.
    const Vec2 home = named("Collision_Panel", 0)->getPosition();
    AudioEngine::clearCalls();
    m_taps->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/beer_pickup"), 1);
    EXPECT_FALSE(glass(0)->isVisible());
    EXPECT_EQ(named("Collision_Panel", 0)->getPosition(), MachineParking::parkingPoint());
    ImageView* dragged = pickUp("AllRes/Picture/Material/7/bar11.png", Vec2(800.0f, 600.0f));
    // The picture leaves its parent when the flight ends; this reference keeps it valid for the
    // getParent() check.
    dragged->retain();
    m_taps->fallingToMachine(dragged, 0);
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(glass(0)->isVisible());
    EXPECT_EQ(glass(0)->getTag(), kFull);
    EXPECT_EQ(named("Collision_Panel", 0)->getPosition(), home);
    EXPECT_FALSE(foam(0)->isActive());
    EXPECT_FALSE(flow(0)->isActive());
    EXPECT_EQ(status(0), 2);
    // More than a whole wait of 3 seconds. A reset count still at 1 shows that the returned glass
    // did not start another filling.
    stepSeconds(5.0f);
    EXPECT_EQ(foam(0)->getResetCount(), 1);

    m_taps->touchMaterial(0);
    // No time is stepped after this, so the checks below see what the call itself did: an
    // untouchable glass, the panel back home and a second reset of the foam.
    m_taps->removeMaterial(0);
    EXPECT_TRUE(glass(0)->isVisible());
    EXPECT_EQ(glass(0)->getTag(), -1);
    EXPECT_EQ(named("Collision_Panel", 0)->getPosition(), home);
    EXPECT_TRUE(foam(0)->isActive());
    EXPECT_TRUE(flow(0)->isActive());
    EXPECT_EQ(foam(0)->getResetCount(), 2);
    EXPECT_EQ(status(0), 1);
}

// The glass by the beer's level; past the pictures, the last one.
TEST_F(BarBeerMachineTest, TheGlassShowsThePictureOfTheBeersLevel) {
    // There are three pictures for four levels, so level 3 shows bar13.png again.
    const char* const glasses[] = {"bar11.png", "bar12.png", "bar13.png", "bar13.png"};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // It is the beer's level that counts, not that of the full glass, and it is set before the
        // machine is built. No tap is started: the picture is already in place.
        setFoodLevel(kBeer, level);
        build(1);
        for (int tap = 0; tap < 3; ++tap)
            EXPECT_EQ(glass(tap)->getPictureName(),
                      std::string("AllRes/Picture/Material/7/") + glasses[level]);
    }
}
