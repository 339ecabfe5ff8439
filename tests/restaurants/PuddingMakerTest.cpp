/*
 * Drives a CakesMachine one second at a time and checks its slot records, pictures, bar and sounds
 * after each step. The fixture supplies the tables, layouts, frames and sounds the machine needs;
 * a test sets a level or guide key, builds the maker and calls actionMachine, before which ticks
 * change nothing. A slot's status goes from 0 (empty) to 1 (being made) to 2 (ready), and one slot
 * is made at a time. Serving a ready pudding puts its slot back to 0, or straight to 1 when no
 * other making is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "level/machines/MachineParking.h"
#include "restaurants/seafood/CakesMachine.h"
#include "ui/UiManager.h"

using namespace engine;

// The seafood restaurant's pudding maker (2036) on the sample tree's layouts: at level 0 "time" 2 and two
// slots, at level 1 "time" 8 and three; the pudding (1088) has "wt" 8, so a making takes 6 s at level 0 and
// none at level 1. Its picture is composed of one piece, "pudding.png".
class PuddingMakerTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 5;
        tables.food = "[\n  " + puddingRow() + "\n]";
        tables.facility = R"([{"sid": 5, "ID": 2036, "name": "Pudding maker",
                               "lv": [{"time": 2, "num": 2}, {"time": 8, "num": 3}]}])";
        // The pudding is listed as its own single ingredient, so the composed picture takes its
        // size, 70 by 60, from the one entry in pictureLayouts below.
        tables.compose = R"([{"sid": 5, "psid": 1088, "hecheng": [1088]}])";
        tables.pictureLayouts = R"([{"mid": 1088, "mw": 70, "mh": 60, "items": [{"itemid": 1088,
            "lv": [{"pic": [{"pn": "pudding", "x": 0, "y": 0, "w": 70, "h": 60}]}]}]}])";
        // The layout number is the owned level plus one: level -1 loads layout 0, level 0 layout 1
        // and level 1 layout 2.
        for (int level = 0; level <= 3; ++level)
            tables.sampleFiles.push_back("res/GameScene/Scene/SeaFood/CakesMachine/CakesMachine" +
                                         std::to_string(level) + ".csb.json");
        tables.sampleFiles.push_back("res/AllRes/Picture/Gameshop/5/Gameshop5.plist.json");
        tables.frames = {{"AllRes/Picture/Common/null.png", 2, 2},
                         {"AllRes/Picture/Gameshop/5/pudding.png", 70, 60}};
        // Written with folder and extension here, while the checks name the same sounds as
        // "voice/In_Plate" and the like.
        for (const char* sound : {"Roast_Turkey", "foodripe1", "In_Plate", "Pudding_PickUp"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {2036};
        tables.foods = {1088};
        return tables;
    }

    // Virtual, so that a derived fixture changes the pudding's row alone and keeps the other
    // tables.
    virtual std::string puddingRow() const {
        return R"({"sid": 5, "ID": 1088, "name": "Pudding", "did": 2036, "ct": 2, "wt": 8})";
    }

    // The shop and machine ids must match the rows in tables(). A test that builds a second maker
    // removes the first from its parent beforehand.
    CakesMachine* build() { return place(CakesMachine::create(5, 1, 2036)); }
    // Both lookups go through at, so a wrong slot or a missing key throws and fails the test
    // instead of reading as 0.
    static int recordInt(CakesMachine* maker, int slot, const char* key) {
        return maker->getSlotData().at(static_cast<size_t>(slot)).asMap().at(key).asInt();
    }
    // Gives the statuses in slot order, so one comparison checks the number of slots as well as
    // their states.
    static std::vector<int> statuses(CakesMachine* maker) {
        std::vector<int> out;
        for (const Variant& record : maker->getSlotData()) out.push_back(record.asMap().at("status").asInt());
        return out;
    }
    // Null when the node is absent or is no LoadingBar.
    LoadingBar* bar(CakesMachine* maker) const {
        return dynamic_cast<LoadingBar*>(UiManager::GetChildByName(maker, "Make_LoadingBar"));
    }
    // The slot a touch on the maker takes, as the scene walks its pictures: the first one tagged.
    static int touched(CakesMachine* maker) {
        // The tag decides, not visibility: a pudding in the player's hand is hidden but keeps its
        // tag. Tags of -1 and 1088 give slot 1, two tagged slots give 0, and no tagged slot gives
        // -1.
        const std::vector<ImageView*>& pictures = maker->getOperateMaterialVec();
        for (size_t slot = 0; slot < pictures.size(); ++slot)
            if (pictures[slot]->getTag() != -1) return static_cast<int>(slot);
        return -1;
    }
    // Ticks of the maker's own 1.0 s timer, counted from its creation.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
};

TEST_F(PuddingMakerTest, EachLevelLoadsItsLayoutWithEmptySlotsAndAnUnownedMakerMakesNothing) {
    struct Case {
        int level, layout;
        size_t slots;
        int wait;
    };
    // The wait is "wt" less "time": 8 - 2 = 6 at level 0 and 8 - 8 = 0 at level 1. Level -1 means
    // the maker is not owned, which leaves it without slots.
    const Case cases[] = {{0, 1, 2, 6}, {1, 2, 3, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setEquipmentLevel(2036, c.level);
        Log::stopCapture();
        // Capturing has to be on before the maker is built, because the check below looks for what
        // the building logged.
        Log::startCapture();
        CakesMachine* maker = build();
        ASSERT_NE(maker, nullptr);
        // The sample layout holds every node the maker looks up.
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        EXPECT_NE(UiManager::GetChildByName(maker, "CakesMachine" + std::to_string(c.layout)), nullptr);
        ASSERT_NE(bar(maker), nullptr);
        EXPECT_FLOAT_EQ(bar(maker)->getPercent(), 0.0f);
        ASSERT_EQ(maker->getOperateMaterialVec().size(), c.slots);
        ASSERT_EQ(maker->getSlotData().size(), c.slots);
        // An empty slot already carries its pudding's id and whole wait; only its status, tag and
        // picture tell that nothing is in it.
        for (int slot = 0; slot < static_cast<int>(c.slots); ++slot) {
            ImageView* picture = maker->getOperateMaterialVec()[static_cast<size_t>(slot)];
            EXPECT_FALSE(picture->isVisible());
            EXPECT_EQ(picture->getTag(), -1);
            EXPECT_EQ(picture->getPictureName(), "AllRes/Picture/Common/null.png");
            EXPECT_EQ(picture->getParent()->getName(), "Material_Node" + std::to_string(slot + 1));
            EXPECT_EQ(recordInt(maker, slot, "status"), 0);
            EXPECT_EQ(recordInt(maker, slot, "totalwaittime"), c.wait);
            EXPECT_EQ(recordInt(maker, slot, "materialid"), 1088);
        }
        // Cleared so that only the sounds of actionMachine count. Level 1 has to be heard too,
        // although its making has no length.
        AudioEngine::clearCalls();
        maker->actionMachine();
        EXPECT_EQ(AudioEngine::calls().empty(), c.level < 0);
        maker->removeFromParent();
    }
}

TEST_F(PuddingMakerTest, ItMakesSlotOneThenSlotTwoWithItsBarAndThenIdles) {
    CakesMachine* maker = build();
    tick(2);  // nothing happens before play begins
    EXPECT_EQ(statuses(maker), (std::vector<int>{0, 0}));
    maker->actionMachine();
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 0}));
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 6);
    // Read while the making runs, since the record's id goes back to -1 when a making ends, as
    // slot two shows further down.
    const int firstLoop = recordInt(maker, 0, "audioid");
    EXPECT_TRUE(isPlaying(firstLoop));
    EXPECT_EQ(soundOf(firstLoop), "voice/Roast_Turkey");
    // The answer is -1 although slot two is still at status 0, and again at the end when both are
    // full.
    EXPECT_EQ(maker->getfreeMaterialpotindex(), -1);

    // After n of the 6 ticks the bar shows n / 6, so 1 gives 16.7 and 5 gives 83.3. The sixth tick
    // is checked separately, because it ends the making and empties the bar.
    const double percents[] = {16.7, 33.3, 50.0, 66.7, 83.3};
    for (double percent : percents) {
        tick();
        EXPECT_NEAR(bar(maker)->getPercent(), percent, 0.05);
    }
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 0}));
    tick();
    // One tick does both: it finishes slot one, stopping its loop, and starts slot two with a loop
    // of its own.
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1}));
    EXPECT_FALSE(isPlaying(firstLoop));
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    EXPECT_FLOAT_EQ(bar(maker)->getPercent(), 0.0f);
    ImageView* pudding = maker->getOperateMaterialVec()[0];
    EXPECT_TRUE(pudding->isVisible());
    EXPECT_EQ(pudding->getTag(), 1088);
    EXPECT_EQ(pudding->getParent()->getName(), "Material_Node1");
    EXPECT_EQ(pudding->getParent()->getChildrenCount(), 1u);
    // The composed picture, at the size its layout gives.
    EXPECT_EQ(pudding->getContentSize(), Size(70, 60));
    EXPECT_TRUE(isPlaying(recordInt(maker, 1, "audioid")));

    tick(6);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 2}));
    EXPECT_EQ(recordInt(maker, 1, "audioid"), -1);
    // Extra ticks with both slots full must start nothing, so the loop's count stays at one for
    // each making.
    tick(3);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 2);
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 2);
    EXPECT_FLOAT_EQ(bar(maker)->getPercent(), 0.0f);
    EXPECT_EQ(maker->getfreeMaterialpotindex(), -1);
}

TEST_F(PuddingMakerTest, AtTheTutorialsKeyAMakingTakesOneTickAndAWaitOfNoneTheFirst) {
    setGuide("Gt5_5_1");
    CakesMachine* maker = build();
    maker->actionMachine();
    // The tutorial shortens only the time left; the whole wait stays 6.
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 1);
    EXPECT_EQ(recordInt(maker, 0, "totalwaittime"), 6);
    tick();
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(bar(maker)->getPercent(), 0.0f);
    maker->removeFromParent();

    // At level 1 the "time" eats the whole "wt": a making of no length ends at once, its bar empty.
    setGuide("");
    setEquipmentLevel(2036, 1);
    maker = build();
    maker->actionMachine();
    // Nothing is left to wait, yet the slot turns ready only on the next tick, which also starts
    // slot two and leaves slot three empty.
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 0);
    tick();
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(bar(maker)->getPercent(), 0.0f);
}

// The bar of a making is what is done of its whole wait; a wait of no length shows nothing done.
TEST_F(PuddingMakerTest, TheBarShowsWhatIsDoneOfTheWholeWaitAndNothingOfAWaitOfNone) {
    struct Case {
        int total, left;
        double percent;
    };
    // The share is (total - left) / total: 6 and 5 give 1 / 6. A total of 0 gives 0 instead of a
    // division by zero, and a negative total is not clamped: (-2 + 3) / -2 is -50 percent.
    const Case cases[] = {{6, 5, 100.0 / 6}, {6, 0, 100.0}, {6, 6, 0.0},
                          {0, 0, 0.0},       {0, -1, 0.0},  {-2, -3, -50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.left));
        EXPECT_DOUBLE_EQ(CakesMachine::percentMade(c.total, c.left), c.percent);
    }
}

TEST_F(PuddingMakerTest, ServingSlotOneRemakesItAtOnceWhileATouchTakesSlotTwoWithoutStoppingTheMaking) {
    CakesMachine* maker = build();
    maker->actionMachine();
    // Two makings of 6 ticks each fill both slots.
    tick(12);
    ASSERT_EQ(statuses(maker), (std::vector<int>{2, 2}));
    maker->touchMaterial(0);
    maker->removeMaterial(0);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 2}));
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 6);
    EXPECT_TRUE(isPlaying(recordInt(maker, 0, "audioid")));
    EXPECT_EQ(maker->getOperateMaterialVec()[0]->getTag(), -1);
    EXPECT_FALSE(maker->getOperateMaterialVec()[0]->isVisible());

    const int slot = touched(maker);
    EXPECT_EQ(slot, 1);
    Node* panel = maker->getCollision();
    // Taken before the touch, which moves the panel to the parking point until the pudding is
    // back.
    const Vec2 panelHome = panel->getPosition();
    maker->touchMaterial(slot);
    // One pick-up for each touchMaterial call, the first being that of slot one.
    EXPECT_EQ(timesPlayed("voice/Pudding_PickUp"), 2);
    ImageView* pudding = maker->getOperateMaterialVec()[1];
    EXPECT_FALSE(pudding->isVisible());
    EXPECT_EQ(pudding->getTag(), 1088);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    tick();
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 5);

    const Vec2 home = pudding->getParent()->convertToWorldSpace(pudding->getPosition());
    // Starts far below the slot so that the flight home is still under way at 0.45 s and over by
    // 0.55 s.
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/5/pudding.png", home + Vec2(0.0f, -1500.0f));
    // The landing takes the picture off its parent, and its position is read after that, so the
    // test holds its own reference until the release below.
    dragged->retain();
    maker->MaterialfallingToHolder(dragged, slot);
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    dragged->release();
    EXPECT_TRUE(pudding->isVisible());
    EXPECT_EQ(panel->getPosition(), panelHome);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 2}));
}

TEST_F(PuddingMakerTest, APauseFreezesTheMakingAndItsLoopUntilAWholeSecondAfterTheResume) {
    CakesMachine* maker = build();
    maker->actionMachine();
    tick(2);
    const int loop = recordInt(maker, 0, "audioid");
    maker->pauseCakesMachine();
    EXPECT_TRUE(isPaused(loop));
    stepSeconds(3.0f);
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 4);
    maker->resumeCakesMachine();
    EXPECT_TRUE(isPlaying(loop));
    // Steps by halves to show that paused time is not made up: 4 are still left after half a
    // second and 3 after the whole one.
    stepSeconds(0.5f);
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 4);
    stepSeconds(0.5f);
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 3);
}

// Runs the same fixture with a pudding row that has no "wt" at all, which is a different case from
// a wait that comes out as 0.
class PuddingWithoutWaitTest : public PuddingMakerTest {
protected:
    std::string puddingRow() const override {
        return R"({"sid": 5, "ID": 1088, "name": "Pudding", "did": 2036, "ct": 2})";
    }
};

TEST_F(PuddingWithoutWaitTest, EachStartPassesThePuddingOnAndMakesNothing) {
    CakesMachine* maker = build();
    // Called twice because the slots stay empty: each call posts the pudding again, with no making
    // or tick in between.
    maker->actionMachine();
    maker->actionMachine();
    EXPECT_EQ(m_jumps, (std::vector<int>{1088, 1088}));
    EXPECT_EQ(statuses(maker), (std::vector<int>{0, 0}));
    EXPECT_EQ(recordInt(maker, 0, "totalwaittime"), 0);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 0);
}
