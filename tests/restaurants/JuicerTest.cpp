/*
 * Drives a juice machine through simulated time and checks each cup's status, animation, tag and
 * stream together. Unlike a machine that waits for a tap after each cup, this one refills by
 * itself: removeJuicer empties a cup and starts its next fill in the same call. Tests set the
 * owned levels and the tutorial step first, then call build() for resting cups or buildStarted()
 * for running ones. After that stepSeconds moves the clock to just before and just after each
 * expected change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/seafood/Juicer.h"

using namespace engine;

namespace {

// The index is the cup. A full cup carries its juice's id + 400, so cup 1 goes from 1105 to 1505,
// except cup 3, whose juice 1109 names no full cup and keeps its id.
const int kJuices[] = {1103, 1105, 1107, 1109};

}  // namespace

// The juice machine on the sample tree's layouts, cup skeletons ("play" of 2 s at the juice's level 0) and
// sheets, over tables of its own: juices 1103 "wt" 12, 1105 "wt" -1, 1107 without "wt" and 1109 "wt" 12
// without "upid"; the others' full cups 400 further on. The machine's "lv" "time" 2, 2 and 4. "voice/cola1"
// lasts 1.6 s, every other sound 1 s. The machine is owned at level 1 and every juice at level 0 unless a
// test says otherwise.
class JuicerTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 5;
        tables.food = R"([
  {"sid": 5, "ID": 1103, "name": "Orange", "did": 2035, "ct": 0, "wt": 12, "upid": 1503},
  {"sid": 5, "ID": 1105, "name": "Watermelon", "did": 2035, "ct": 0, "wt": -1, "upid": 1505},
  {"sid": 5, "ID": 1107, "name": "Grape", "did": 2035, "ct": 0, "upid": 1507},
  {"sid": 5, "ID": 1109, "name": "Mango", "did": 2035, "ct": 0, "wt": 12},
  {"sid": 5, "ID": 1503, "did": 2035, "ct": 2, "wt": 0, "img": [{"pic": "juice.png"}]},
  {"sid": 5, "ID": 1505, "did": 2035, "ct": 2, "wt": 0, "img": [{"pic": "juice.png"}]},
  {"sid": 5, "ID": 1507, "did": 2035, "ct": 2, "wt": 0, "img": [{"pic": "juice.png"}]}
])";
        // The tests start at level 1 with a time of 2 s, so a "wt" of 12 fills in 12 - 2 = 10 s
        // and a "wt" of -1 in the 2 s themselves.
        tables.facility = R"([{"sid": 5, "ID": 2035, "name": "Juice machine",
            "lv": [{"time": 2, "num": 4}, {"time": 2, "num": 4}, {"time": 4, "num": 4}]}])";
        tables.compose = R"([{"sid": 5, "psid": 1503, "hecheng": [1503]}])";
        for (int level = 1; level <= 3; ++level)
            tables.sampleFiles.push_back("res/GameScene/Scene/SeaFood/Juicer/Juicer" + std::to_string(level) +
                                         ".csb.json");
        for (int cup = 1; cup <= 4; ++cup)
            for (int level = 1; level <= 3; ++level)
                tables.sampleFiles.push_back("res/AllRes/Spine/Juicer" + std::to_string(cup) + "/yinliao" +
                                             std::to_string(level) + "_" + std::to_string(cup) + ".json");
        for (const char* sheet : {"Material", "Gameshop"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + "/5/" + sheet +
                                         "5.plist.json");
        for (const char* sound : {"cola1", "colaover", "Cup_pickUp"})
            tables.sampleFiles.push_back(std::string("res/AllRes/voice/") + sound + ".ogg");
        // The 1.6 s outlast the first second of a fill, so the pause test at 1 s still finds the
        // pouring sound running and can hold it.
        tables.files.emplace_back("audio-lengths.json",
                                  R"({"default": 1.0, "sounds": {"voice/cola1.ogg": 1.6}})");
        tables.frames.push_back({"AllRes/Picture/Material/5/juice.png", 80, 60});
        tables.equipment = {2035};
        tables.foods = {1103, 1105, 1107, 1109};
        return tables;
    }

    void SetUp() override {
        StationTest::SetUp();
        // Runs after the base's own SetUp and is only a default: a test may set another level as
        // long as it does so before building.
        setEquipmentLevel(2035, 1);
    }

    // Gives null for a machine that is not owned, without trying to place it, and the level test
    // relies on that.
    Juicer* build() {
        Juicer* juicer = Juicer::create(5, 2035);
        return juicer ? place(juicer) : nullptr;
    }
    // Built, and every cup started as play begins.
    Juicer* buildStarted() {
        Juicer* juicer = build();
        if (!juicer) return nullptr;
        // The vector has a place for each cup, null for one whose juice is not owned. Such a cup
        // refuses the start, and the result is ignored here on purpose so that the other cups
        // still run.
        for (size_t cup = 0; cup < juicer->getOperateJuicer().size(); ++cup)
            juicer->activeMachine(static_cast<int>(cup));
        return juicer;
    }

    SkeletonAnimation* cup(int index) { return childOf("Cup_Node", index); }
    SkeletonAnimation* stream(int index) { return childOf("Flow_Node", index); }
    ImageView* picture(const char* name, int index) {
        return find<ImageView>(name + std::to_string(index + 1));
    }
    // The values the tests meet are -1 for a cup whose juice is not owned, 0 empty, 1 filling and
    // 2 full.
    static int status(const Juicer* juicer, int index) {
        return juicer->getSlotData().at(static_cast<size_t>(index)).asMap().at("status").asInt();
    }

    // Needs a cup that exists: cup() and stream() give null for an unowned juice. The tag is still
    // the juice's own while the cup fills and changes only once it is full.
    void expectFilling(const Juicer* juicer, int index) {
        SCOPED_TRACE("filling cup " + std::to_string(index));
        EXPECT_EQ(status(juicer, index), 1);
        EXPECT_EQ(animationOn(cup(index)), "play");
        EXPECT_TRUE(cup(index)->isVisible());
        EXPECT_TRUE(stream(index)->isVisible());
        EXPECT_EQ(cup(index)->getTag(), kJuices[index]);
    }
    // The tag is passed in because adding 400 does not hold for the juice without "upid".
    void expectFull(const Juicer* juicer, int index, int tag) {
        SCOPED_TRACE("full cup " + std::to_string(index));
        EXPECT_EQ(status(juicer, index), 2);
        EXPECT_EQ(animationOn(cup(index)), "daiji");
        EXPECT_TRUE(cup(index)->isVisible());
        EXPECT_FALSE(stream(index)->isVisible());
        EXPECT_EQ(cup(index)->getTag(), tag);
    }
    // A fill of seconds, from its start on.
    void expectFill(const Juicer* juicer, int index, float seconds, int tag) {
        // For 2 s the checks fall at 1.95 and 2.05 s after the call. The seconds are those still
        // to run, so a test that comes in halfway passes the rest of the fill, and no time may be
        // stepped between the start and this call.
        stepSeconds(seconds - 0.05f);
        expectFilling(juicer, index);
        stepSeconds(0.1f);
        expectFull(juicer, index, tag);
    }

private:
    // Null for a missing holder, an empty one or a first child of another type, which is how a
    // test sees that an unowned juice has no cup or stream.
    SkeletonAnimation* childOf(const std::string& node, int index) {
        Node* parent = findNode(node + std::to_string(index + 1));
        if (!parent || parent->getChildren().empty()) return nullptr;
        return dynamic_cast<SkeletonAnimation*>(parent->getChildren().at(0));
    }
};

TEST_F(JuicerTest, AtLevelOneWithEveryJuiceOwnedTheSecondLayoutShowsFourEmptyCupsThatFillWhenPlayBegins) {
    Juicer* juicer = build();
    ASSERT_NE(juicer, nullptr);
    // Layout files count from 1 and levels from 0, so level 1 shows "Juicer2".
    EXPECT_EQ(find<ImageView>("Machine_Image")->getPictureName(), "AllRes/Picture/Gameshop/5/Juicer2.png");
    ASSERT_EQ(juicer->getOperateJuicer().size(), 4u);
    ASSERT_EQ(juicer->getCollisionVec().size(), 4u);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // The cups and their collision panels share one index, and a drop or a pick-up names both
        // by it.
        EXPECT_EQ(juicer->getOperateJuicer()[static_cast<size_t>(index)], cup(index));
        EXPECT_EQ(juicer->getCollisionVec()[static_cast<size_t>(index)],
                  find<Panel>("Collision_Panel" + std::to_string(index + 1)));
        EXPECT_FALSE(picture("Cover_Image", index)->isVisible());
        // Building alone starts nothing: the cups rest empty until activeMachine is called for
        // each.
        EXPECT_EQ(status(juicer, index), 0);
        EXPECT_EQ(animationOn(cup(index)), "play2");
        EXPECT_EQ(cup(index)->getTag(), kJuices[index]);
        EXPECT_FALSE(stream(index)->isVisible());
    }
    for (int index = 0; index < 4; ++index) EXPECT_TRUE(juicer->activeMachine(index));
    // A cup already filling is not started again.
    EXPECT_FALSE(juicer->activeMachine(0));
    // Four starts for five calls, so the refused one made no sound either.
    EXPECT_EQ(soundStarts("voice/cola1").size(), 4u);
    for (int index = 0; index < 4; ++index) {
        expectFilling(juicer, index);
        EXPECT_EQ(picture("Light_Image", index)->getPictureName(), "AllRes/Picture/Material/5/sf73.png");
    }
}

// "time" 2: "wt" 12 fills in 10 s, "wt" -1 in the time, a juice without "wt" at the cup's own pace (logged),
// and one without "upid" keeps its own tag when full.
TEST_F(JuicerTest, EachCupFillsInItsJuicesWait) {
    Juicer* juicer = buildStarted();
    // Without "wt" there is no wait to fit the animation to, so "play" runs unscaled at 1.0.
    EXPECT_TRUE(Log::capturedContains("juice 1107 has a wait of 0 s, so its cup fills at its own pace"));
    EXPECT_FLOAT_EQ(cup(2)->getTimeScale(), 1.0f);
    // The grape's own pace is the 2 s of its "play", the same as the watermelon's wait.
    stepSeconds(1.95f);
    expectFilling(juicer, 1);
    expectFilling(juicer, 2);
    stepSeconds(0.1f);
    // At 2.05 s the two short fills are done while cup 0, with its 10 s, is still running.
    expectFull(juicer, 1, 1505);
    expectFull(juicer, 2, 1507);
    expectFilling(juicer, 0);
    // Brings the clock from 2.05 to 9.95 s; the next step takes it to 10.05 s, past the end of
    // both long fills.
    stepSeconds(10.0f - 2.05f - 0.05f);
    expectFilling(juicer, 0);
    expectFilling(juicer, 3);
    stepSeconds(0.1f);
    expectFull(juicer, 0, 1503);
    expectFull(juicer, 3, 1109);
    // The end sounds once for each cup, also for the one without a full cup's id.
    EXPECT_EQ(soundStarts("voice/colaover").size(), 4u);
}

TEST_F(JuicerTest, WhileTheTutorialStandsAtItsStepEveryCupStartedFillsInASecond) {
    // Set before the cups are started, as each fill takes its length when it starts.
    setGuide("Gt5_1_1");
    Juicer* juicer = buildStarted();
    stepSeconds(0.95f);
    for (int index = 0; index < 4; ++index) expectFilling(juicer, index);
    stepSeconds(0.1f);
    for (int index = 0; index < 4; ++index)
        expectFull(juicer, index, index == 3 ? 1109 : kJuices[index] + 400);
    // The step only shortens the fills; neither starting nor filling a cup moves this tutorial on.
    EXPECT_TRUE(m_guideKeys.empty());

    // Outside the step a refill takes the juice's own wait again.
    setGuide("");
    // Clearing the step does not start anything. The removal does, and the fill begun there is the
    // one measured: 10 s again for cup 0.
    juicer->dragfromMachine(0);
    ASSERT_TRUE(juicer->removeJuicer(0));
    expectFill(juicer, 0, 10.0f, 1503);
}

TEST_F(JuicerTest, AJuiceNotOwnedLeavesItsCupCoveredAndNeverStarted) {
    setFoodLevel(1109, -1);
    Juicer* juicer = buildStarted();
    EXPECT_TRUE(picture("Cover_Image", 3)->isVisible());
    EXPECT_EQ(cup(3), nullptr);
    EXPECT_EQ(stream(3), nullptr);
    // The null place keeps the later cups at their own index, as the test after this one shows
    // from the other end.
    EXPECT_EQ(juicer->getOperateJuicer().at(3), nullptr);
    EXPECT_EQ(status(juicer, 3), -1);
    EXPECT_FALSE(juicer->activeMachine(3));
    // Nothing to remove and nothing to refill, so the call reports false and no fourth sound is
    // started.
    EXPECT_FALSE(juicer->removeJuicer(3));
    EXPECT_EQ(soundStarts("voice/cola1").size(), 3u);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(status(juicer, index), 1);
}

// Each cup keeps its own juice: the juices owned need not be the first ones.
TEST_F(JuicerTest, ACupAfterAnUnownedOneFillsWithItsOwnJuice) {
    setFoodLevel(1103, -1);
    Juicer* juicer = buildStarted();
    EXPECT_TRUE(picture("Cover_Image", 0)->isVisible());
    EXPECT_EQ(cup(0), nullptr);
    EXPECT_EQ(status(juicer, 0), -1);
    ASSERT_EQ(juicer->getOperateJuicer().at(1), cup(1));
    expectFilling(juicer, 1);
    // Were the cup given the first juice of the table, it would take 10 s and end as 1503; 2 s and
    // 1505 belong to juice 1105 alone.
    expectFill(juicer, 1, 2.0f, 1505);
}

TEST_F(JuicerTest, AServedJuiceEmptiesItsCupWhichFillsAgainAtOnce) {
    Juicer* juicer = buildStarted();
    stepSeconds(2.05f);
    expectFull(juicer, 1, 1505);
    Panel* panel = juicer->getCollisionVec()[1];
    // Read before the pick-up, which moves the panel away to the parking point for as long as the
    // cup is gone.
    const Vec2 home = panel->getPosition();
    juicer->dragfromMachine(1);
    EXPECT_EQ(soundStarts("voice/Cup_pickUp").size(), 1u);
    EXPECT_FALSE(cup(1)->isVisible());
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    // The hidden cup keeps the full cup's tag during the drag; only the removal sets it back to
    // the juice's.
    EXPECT_EQ(cup(1)->getTag(), 1505);

    const size_t pours = soundStarts("voice/cola1").size();
    EXPECT_TRUE(juicer->removeJuicer(1));
    EXPECT_EQ(panel->getPosition(), home);
    // One start more than before the removal: the refill begins inside removeJuicer, without
    // another activeMachine.
    EXPECT_EQ(soundStarts("voice/cola1").size(), pours + 1);
    EXPECT_TRUE(isPlaying(soundStarts("voice/cola1").back()));
    expectFilling(juicer, 1);
    expectFill(juicer, 1, 2.0f, 1505);
}

TEST_F(JuicerTest, AFullCupDroppedNowhereFliesBackAndIsNotRefilled) {
    Juicer* juicer = buildStarted();
    stepSeconds(2.05f);
    Panel* panel = juicer->getCollisionVec()[1];
    const Vec2 home = panel->getPosition();
    // The cup's place in world space is where the flight must end. The picture is let go 1500
    // above it, clear of the cup.
    const Vec2 world = cup(1)->getParent()->convertToWorldSpace(cup(1)->getPosition());
    juicer->dragfromMachine(1);
    ImageView* dragged = pickUp("AllRes/Picture/Material/5/juice.png", world + Vec2(0.0f, 1500.0f));
    // The picture loses its parent when the flight ends, so the test keeps a reference until the
    // position and scale have been read.
    dragged->retain();
    juicer->fallingToJuicer(dragged, 1);
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    // The panel stays parked while the picture is still in the air and comes home only when it
    // lands, about half a second after the drop.
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), world);
    EXPECT_FLOAT_EQ(dragged->getScale(), 56.0f / 80.0f);  // the cup skeleton's box is 56 wide
    dragged->release();
    EXPECT_EQ(panel->getPosition(), home);
    expectFull(juicer, 1, 1505);
    const size_t pours = soundStarts("voice/cola1").size();
    // Longer than this cup's 2 s fill, so a refill begun by the landing would show both in the
    // cup's state and in the count of pours.
    stepSeconds(3.0f);
    expectFull(juicer, 1, 1505);
    EXPECT_EQ(soundStarts("voice/cola1").size(), pours);
}

TEST_F(JuicerTest, APauseFreezesTheCupsAndTheirSoundsButNotTheStreams) {
    Juicer* juicer = buildStarted();
    stepSeconds(1.0f);
    // The cups are started in index order with one sound each, so the second start belongs to cup
    // 1.
    const int sound = soundStarts("voice/cola1").at(1);
    const float streamTime = stream(1)->getCurrent(0)->getTrackTime();
    juicer->pauseMachine();
    EXPECT_TRUE(isPaused(sound));
    stepSeconds(5.0f);
    expectFilling(juicer, 1);
    EXPECT_TRUE(isPaused(sound));
    // Five seconds pass in the pause and the stream's track moves by more than 4 of them, while
    // the cup stays in the same fill.
    EXPECT_GT(stream(1)->getCurrent(0)->getTrackTime(), streamTime + 4.0f);
    juicer->resumeMachine();
    EXPECT_TRUE(isPlaying(sound));
    // One of the 2 s had run before the pause, so 1 s is left; the 5 s of the pause count for
    // nothing.
    expectFill(juicer, 1, 1.0f, 1505);
}

// The layout and the lamps follow the machine's level; the lamps' table ends at level 2.
TEST_F(JuicerTest, TheMachinesLevelNamesItsLayoutAndLampAndAnUnownedOneIsNotBuilt) {
    struct LevelCase {
        int level;
        const char* machine;  // nullptr: not built
        const char* lamp;
    };
    // Level 4 lies past both tables and takes the last layout and the last lamp. At level -1 the
    // machine is not owned and create gives null.
    const LevelCase cases[] = {{0, "Juicer1.png", "sf73.png"},
                               {2, "Juicer3.png", "sf74.png"},
                               {4, "Juicer3.png", "sf74.png"},
                               {-1, nullptr, nullptr}};
    for (const LevelCase& c : cases) {
        // Puts the level into each failure message, as the checks are the same lines for every
        // case.
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2035, c.level);
        Juicer* juicer = buildStarted();
        if (!c.machine) {
            EXPECT_EQ(juicer, nullptr);
            continue;
        }
        EXPECT_EQ(find<ImageView>("Machine_Image")->getPictureName(),
                  std::string("AllRes/Picture/Gameshop/5/") + c.machine);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(picture("Light_Image", index)->getPictureName(),
                      std::string("AllRes/Picture/Material/5/") + c.lamp);
        // Takes the machine away before the next level is built, so the lookups by name cannot
        // meet the pictures of the one before.
        m_operationPanel->removeAllChildren();
    }
    EXPECT_TRUE(Log::capturedContains("level 4 has no lamp of its own, the last serves"));
}
