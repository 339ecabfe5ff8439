/*
 * Checks how the tea pots fill a row of cups one at a time, and how taking a cup, a pause and the
 * tutorial change that. activeMachine() starts the lowest empty cup; when its "daocha" animation
 * ends, the cup is full and the pot goes on to the next empty one. A cup's state is 0 (empty), 1
 * (filling) or 2 (full), and the cup's animation, tag and own pot follow it, which the three
 * expect helpers verify together. touchMaterial() lifts a full cup, after which either
 * fallingToMachine() puts it back or removeMaterial() uses it up. Filling time is set through the
 * cup's time scale, not by a separate timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PourTapsFixture.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/chinese/ChTeaTable.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kChinese = 10;
constexpr int kTable = 2078;
constexpr int kTea = 1220;
constexpr int kFullTea = 1221;
const char* const kPourSound = "voice/Infused_red_wine";

}  // namespace

// The tea pots on layouts of the suite's own: level n holds n + 1 cups; tea 1220 with "wt" 5 and "upid"
// 1221 at "time" 2, so a filling lasts 3 s; the tea skeletons' "daocha" lasts 2 s ("chahu1").
class ChTeaTableTest : public PourTapsTest {
protected:
    Taps taps() const override {
        Taps t;
        t.shop = kChinese;
        t.equipment = kTable;
        t.food = kTea;
        t.layout = "Scene/ChineseFood/ChTeaTable/ChTeaTable%d";
        t.rootName = "ChTeaTable";
        t.flowNodes = false;
        // The layout numbers its cup pictures from 1, while the table's own indexes start at 0.
        t.tapPictures = {"TeaCupImage%d"};
        t.pictures = {"TeaPotImage"};
        t.skeleton = "ChTea/chahu%d";
        t.sounds = {kPourSound, "voice/Add_Cola_Over", "voice/Cup_pickUp"};
        return t;
    }
    // The keys that decide the filling time and the full cup's tag come from teaKeys(), so a
    // derived suite can change them and keep the rest of the row.
    std::string foodRow() const override {
        return R"({"sid": 10, "ID": 1220, "name": "Tea", "did": 2078, "ct": 2, )" + teaKeys() + "}";
    }
    virtual std::string teaKeys() const { return R"("wt": 5, "upid": 1221)"; }
    // The same "time" at every level: a filling lasts "wt" 5 minus 2, so 3 s, whichever table is
    // built.
    std::vector<int> times() const override { return {2, 2, 2}; }
    // Only "daocha" takes the given length, because it alone sets how long a filling lasts; the
    // other animations are fixed.
    std::string animations(double pour) const override {
        return R"({"name": "daocha", "duration": )" + std::to_string(pour) +
               R"(}, {"name": "kong", "duration": 0.5}, {"name": "man", "duration": 1.0},)"
               R"( {"name": "chahu", "duration": 0.8})";
    }

    ChTeaTable* build(int level) {
        setEquipmentLevel(kTable, level);
        return place(ChTeaTable::create(kChinese, 1, kTable));
    }
    // Cups and their pots are parallel lists: pot(table, i) is the one that pours into cup(table,
    // i).
    static SkeletonAnimation* cup(ChTeaTable* table, int index) {
        return table->getOperateAnivec()->at(static_cast<size_t>(index));
    }
    static SkeletonAnimation* pot(ChTeaTable* table, int index) {
        return table->getPotAnis().at(static_cast<size_t>(index));
    }
    static std::vector<int> states(ChTeaTable* table) {
        std::vector<int> out;
        for (size_t index = 0; index < table->getOperateAnivec()->size(); ++index)
            out.push_back(table->cupState(static_cast<int>(index)));
        return out;
    }
    // An empty cup already carries the tea's id 1220 as its tag, so a tag alone does not tell that
    // a cup is full; the state does.
    void expectEmpty(ChTeaTable* table, int index) {
        SCOPED_TRACE("cup " + std::to_string(index) + " empty");
        EXPECT_EQ(table->cupState(index), 0);
        EXPECT_EQ(animationOn(cup(table, index)), "kong");
        EXPECT_EQ(cup(table, index)->getTag(), kTea);
        EXPECT_TRUE(cup(table, index)->isVisible());
        EXPECT_FALSE(pot(table, index)->isVisible());
    }
    // While any cup fills, the standing teapot picture is hidden and the cup's own pot is shown in
    // its place, so the pot never appears twice.
    void expectFilling(ChTeaTable* table, int index) {
        SCOPED_TRACE("cup " + std::to_string(index) + " filling");
        EXPECT_EQ(table->cupState(index), 1);
        EXPECT_EQ(animationOn(cup(table, index)), "daocha");
        EXPECT_EQ(cup(table, index)->getTag(), kTea);
        EXPECT_TRUE(cup(table, index)->isVisible());
        EXPECT_TRUE(pot(table, index)->isVisible());
        EXPECT_TRUE(table->isPouring());
        EXPECT_FALSE(table->getTeaPotImage()->isVisible());
    }
    // Neither the teapot picture nor isPouring() is checked here, because another cup may be
    // filling at the same time. The expected tag is a parameter for tea that has no "upid".
    void expectFull(ChTeaTable* table, int index, int tag = kFullTea) {
        SCOPED_TRACE("cup " + std::to_string(index) + " full");
        EXPECT_EQ(table->cupState(index), 2);
        EXPECT_EQ(animationOn(cup(table, index)), "man");
        EXPECT_TRUE(cup(table, index)->getCurrent(0)->getLoop());
        EXPECT_EQ(cup(table, index)->getTag(), tag);
        EXPECT_FALSE(pot(table, index)->isVisible());
    }
};

TEST_F(ChTeaTableTest, CupsStandEmptyAtTheBuildAndPlayBeginsWithCupZero) {
    ChTeaTable* table = build(1);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getOperateAnivec()->size(), 2u);
    EXPECT_FLOAT_EQ(table->getPourTime(), 2.0f);
    EXPECT_TRUE(table->getTeaPotImage()->isVisible());
    EXPECT_FALSE(table->isPouring());
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        expectEmpty(table, index);
        EXPECT_EQ(pot(table, index)->getParent(), cup(table, index)->getParent());
        EXPECT_EQ(animationOn(pot(table, index)), "chahu");
        EXPECT_TRUE(pot(table, index)->getCurrent(0)->getLoop());
        // The layout's picture only marks the place of the cup; the skeleton is what the player
        // sees, so the picture has to be hidden.
        EXPECT_FALSE(
            UiManager::GetChildByName(table, "TeaCupImage" + std::to_string(index + 1))->isVisible());
        // The record keeps the animation's natural length of 2 s. To stretch it over 3 s it runs
        // at 2 / 3 of its speed.
        EXPECT_FLOAT_EQ(recordFloat(table->getCupData(), index, "animationtime"), 2.0f);
        EXPECT_FLOAT_EQ(cup(table, index)->getTimeScale(), 2.0f / 3.0f);
    }
    // The free cup is the lowest empty one; once no cup is empty the answer is -1, as checked at
    // the end of this test.
    EXPECT_EQ(table->getFreeCup(), 0);

    table->activeMachine();
    expectFilling(table, 0);
    expectEmpty(table, 1);
    EXPECT_EQ(soundOf(recordInt(table->getCupData(), 0, "audioid")), kPourSound);
    // The 0.05 s beyond the 3 s lets the animation's end be handled; the next cup starts by itself
    // without another activeMachine().
    stepSeconds(3.05f);
    expectFull(table, 0);
    expectFilling(table, 1);
    stepSeconds(3.05f);
    expectFull(table, 1);
    EXPECT_FALSE(table->isPouring());
    EXPECT_TRUE(table->getTeaPotImage()->isVisible());
    EXPECT_EQ(table->getFreeCup(), -1);
    EXPECT_EQ(timesPlayed(kPourSound), 2);
    EXPECT_EQ(timesPlayed("voice/Add_Cola_Over"), 2);
}

TEST_F(ChTeaTableTest, ASingleCupFillsIsTakenComesBackAndRefills) {
    ChTeaTable* table = build(0);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    stepSeconds(3.05f);
    expectFull(table, 0);
    EXPECT_TRUE(table->getTeaPotImage()->isVisible());

    // The touch area's place is kept because touchMaterial() moves the area to the parking point,
    // and both ways back must restore it.
    const Vec2 home = table->getCollisionVec()->at(0)->getPosition();
    table->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Cup_pickUp"), 1);
    EXPECT_FALSE(cup(table, 0)->isVisible());
    EXPECT_EQ(table->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    // A lifted cup still counts as full. If it became empty at the touch, the pot would start
    // refilling a cup that may yet come back.
    EXPECT_EQ(table->cupState(0), 2);
    EXPECT_TRUE(table->getTeaPotImage()->isVisible());
    // The cup is let go at (300, 300) and travels home; 0.3 s is enough for it to arrive and show
    // again, still full.
    table->fallingToMachine(pickUp("AllRes/Picture/Material/10/dot.png", Vec2(300.0f, 300.0f)), 0);
    stepSeconds(0.3f);
    expectFull(table, 0);
    EXPECT_TRUE(cup(table, 0)->isVisible());
    EXPECT_EQ(table->getCollisionVec()->at(0)->getPosition(), home);

    table->touchMaterial(0);
    table->removeMaterial(0);
    EXPECT_EQ(table->getCollisionVec()->at(0)->getPosition(), home);
    // With no other cup filling, using the cup starts its refill at once.
    expectFilling(table, 0);
    stepSeconds(3.05f);
    expectFull(table, 0);
    EXPECT_TRUE(table->getTeaPotImage()->isVisible());
}

// With every cup full, using one hides the teapot and refills that cup.
TEST_F(ChTeaTableTest, UsingACupOfAFullTableRefillsIt) {
    ChTeaTable* table = build(1);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    // Two fillings of 3 s each end by 6.1 s, leaving both cups full and the pot idle.
    stepSeconds(6.1f);
    ASSERT_EQ(states(table), (std::vector<int>{2, 2}));
    table->touchMaterial(1);
    table->removeMaterial(1);
    expectFilling(table, 1);
    expectFull(table, 0);
}

// A cup used while the pot fills another reappears empty; the pot then takes the lowest empty cup, which
// may lie below the cup used first.
TEST_F(ChTeaTableTest, ACupUsedWhileAnotherFillsWaitsAndThePotTakesTheLowestEmptyCup) {
    ChTeaTable* table = build(2);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    // After 6.1 s cups 0 and 1 are full and cup 2 has been filling for about 0.1 s, so the pot is
    // busy while both full cups are used.
    stepSeconds(6.1f);
    ASSERT_EQ(states(table), (std::vector<int>{2, 2, 1}));
    table->touchMaterial(1);
    table->removeMaterial(1);
    expectEmpty(table, 1);
    table->touchMaterial(0);
    table->removeMaterial(0);
    expectEmpty(table, 0);
    expectFilling(table, 2);
    // Three more seconds finish cup 2. Cup 0 is served next although cup 1 was emptied before it:
    // the order is by index, not by time.
    stepSeconds(3.0f);
    expectFull(table, 2);
    expectFilling(table, 0);
    expectEmpty(table, 1);
}

TEST_F(ChTeaTableTest, APauseHoldsTheFillingCupAndItsSoundWhileThePotPoursOn) {
    ChTeaTable* table = build(1);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    stepSeconds(1.0f);
    const int sound = recordInt(table->getCupData(), 0, "audioid");
    const float cupTime = cup(table, 0)->getCurrent(0)->getTrackTime();
    const float potTime = pot(table, 0)->getCurrent(0)->getTrackTime();
    // The 5 s under pause are longer than the 2 s the cup still needs, so a filling that ran on
    // would be full by the check that follows.
    table->pauseMachine();
    EXPECT_TRUE(isPaused(sound));
    stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(cup(table, 0)->getCurrent(0)->getTrackTime(), cupTime);
    EXPECT_NE(pot(table, 0)->getCurrent(0)->getTrackTime(), potTime);
    expectFilling(table, 0);
    table->resumeMachine();
    EXPECT_TRUE(isPlaying(sound));
    // 1 s before the pause and 2.1 s after it make 3.1 s, just over a whole filling; the paused
    // time does not count.
    stepSeconds(2.1f);
    expectFull(table, 0);
}

TEST_F(ChTeaTableTest, TheTutorialKeyFillsAtTheWholeSecondsOfTheFilling) {
    setGuide("Gt10_1_1");
    ChTeaTable* table = build(0);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    // The tutorial uses the whole seconds of the animation as its time scale: 2 s at scale 2 is
    // over in 1 s, instead of the usual 3 s.
    EXPECT_FLOAT_EQ(cup(table, 0)->getTimeScale(), 2.0f);
    stepSeconds(1.05f);
    expectFull(table, 0);
}

// A "daocha" under a second would get a tutorial scale of 0 and never end; it keeps scale 1 (logged). A
// "daocha" of no length runs at scale 1 and fills at once.
TEST_F(ChTeaTableTest, ShortFillingsEndUnderTheTutorialAndAFillingOfNoLengthRunsAtScaleOne) {
    struct Case {
        int foodLevel;
        const char* guide;
        float seconds;
        const char* logged;
    };
    // The tea's level picks the length of "daocha" here: half a second at level 2 and none at
    // level 3. The half second rounds down to 0 whole seconds, the scale that must not be used.
    const Case cases[] = {{2, "Gt10_1_1", 0.5f, "a pour under a second keeps time scale 1"},
                          {3, "", 0.02f, "a pour of no length runs at time scale 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foodLevel);
        // Capture starts before the build, so a message logged while the table is made or started
        // is caught, and each case sees its own.
        Log::stopCapture();
        Log::startCapture();
        setFoodLevel(kTea, c.foodLevel);
        setGuide(c.guide);
        ChTeaTable* table = build(0);
        ASSERT_NE(table, nullptr);
        table->activeMachine();
        EXPECT_FLOAT_EQ(cup(table, 0)->getTimeScale(), 1.0f);
        stepSeconds(c.seconds + 0.05f);
        expectFull(table, 0);
        EXPECT_TRUE(Log::capturedContains(c.logged));
        table->removeFromParent();
    }
    Log::stopCapture();
}

class ChTeaWithoutUpidTest : public ChTeaTableTest {
protected:
    std::string teaKeys() const override { return R"("wt": 5)"; }
};

TEST_F(ChTeaWithoutUpidTest, AFullCupCarriesNoFoodAndThePotMovesOn) {
    ChTeaTable* table = build(1);
    ASSERT_NE(table, nullptr);
    table->activeMachine();
    stepSeconds(3.05f);
    // Without "upid" there is no full tea to name, so the tag becomes -1; the state still reaches
    // 2, and the next cup is not held up.
    expectFull(table, 0, -1);
    expectFilling(table, 1);
}

class ChTeaTableSampleTest : public ChTeaTableTest {
protected:
    // The sample layouts hold one cup more a level than the suite's own, so the fixture is told
    // the new count.
    int tapsAt(int level) const override { return level + 2; }
    StationTables tables() const override {
        StationTables tables = ChTeaTableTest::tables();
        std::vector<std::string> files;
        for (int n = 1; n <= 3; ++n) {
            files.push_back("res/GameScene/Scene/ChineseFood/ChTeaTable/ChTeaTable" + std::to_string(n) +
                            ".csb.json");
            files.push_back("res/AllRes/Spine/ChTea/chahu" + std::to_string(n) + ".json");
        }
        useSampleTree(tables, files);
        tables.sampleFiles.push_back("res/AllRes/Picture/Gameshop/10/Gameshop10.plist.json");
        return tables;
    }
};

// The sample tree's tables: level n holds n + 2 cups; "daocha" lasts 2 s and half a second more a level of
// the tea, never under the second the tutorial's speed needs.
TEST_F(ChTeaTableSampleTest, EachLevelOfTheSampleTreeBuildsItsCupsAndFillsUnderTheTutorial) {
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        setFoodLevel(kTea, level);
        setGuide("Gt10_1_1");
        ChTeaTable* table = build(level);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getOperateAnivec()->size(), static_cast<size_t>(level + 2));
        EXPECT_FLOAT_EQ(table->getPourTime(), 2.0f + 0.5f * level);
        EXPECT_GE(table->getPourTime(), 1.0f);
        table->activeMachine();
        expectFilling(table, 0);
        // Lengths of 2, 2.5 and 3 s give scales 2, 2 and 3, since the half second of level 1 is
        // dropped.
        EXPECT_FLOAT_EQ(cup(table, 0)->getTimeScale(), level < 2 ? 2.0f : 3.0f);
        table->removeFromParent();
    }
}
