/*
 * Takes a soda machine through whole making cycles and checks its slot records, pictures, hit
 * boxes, animations and sounds. A slot's "status" runs 0 idle, 1 making, 2 ready: actionMachine
 * starts it, the 1.0 s tick counts "waittime" down, and touchMaterial lends the ready soda out.
 * After that removeMaterial uses the soda up and starts the slot again, or fallingToMachine brings
 * it back. Tests that need other levels set them before build(), and derived fixtures swap the
 * soda's table row to vary its wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pasta/PaSodaMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPasta = 6;
constexpr int kMachine = 2045;

}  // namespace

// The pasta soda machine on the sample tree's layouts and skeleton: at level 0 "time" 2 and two slots, at
// level 1 "time" 3 and three, at level 2 "time" 4 and four; the soda (1120, "upid" 1121) has the fixture's
// "wt", 8 unless a suite states another.
class PaSodaMachineTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPasta;
        // The soda's row comes from sodaRow(), so a derived fixture can change "wt" or "upid"
        // while the product row 1121 and the machine stay as they are here.
        tables.food = "[\n  " + sodaRow() +
                      R"(,
  {"sid": 6, "ID": 1121, "name": "Soda", "did": 2045, "ct": 2, "wt": 0, "img": [{"pic": "pa1121_1.png"}]}
])";
        tables.facility = R"([{"sid": 6, "ID": 2045, "name": "Soda machine",
            "lv": [{"time": 2, "num": 2}, {"time": 3, "num": 3}, {"time": 4, "num": 4}]}])";
        tables.compose = R"([{"sid": 6, "psid": 1121, "hecheng": [1121]}])";
        for (int level = 1; level <= 3; ++level)
            tables.sampleFiles.push_back("res/GameScene/Scene/Pasta/PaSodaMachine/PaSodaMachine" +
                                         std::to_string(level) + ".csb.json");
        tables.sampleFiles.push_back("res/AllRes/Spine/WaterMachine/zhishuiji.json");
        for (const char* sheet : {"Material", "Gameshop"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + "/6/" + sheet +
                                         "6.plist.json");
        for (const char* sound : {"soda", "foodripe1", "In_Plate", "soda_pickup"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kMachine};
        tables.foods = {1120, 1121};
        return tables;
    }

    virtual std::string sodaRow() const {
        return R"({"sid": 6, "ID": 1120, "name": "Soda poured", "did": 2045, "ct": 0, "wt": 8, "upid": 1121})";
    }

    PaSodaMachine* build() { return place(PaSodaMachine::create(kPasta, 1, kMachine)); }
    static int recordInt(PaSodaMachine* machine, int slot, const char* key) {
        return machine->getSlotData().at(static_cast<size_t>(slot)).asMap().at(key).asInt();
    }
    // One entry a slot, in slot order, so that a comparison also shows the other slots untouched:
    // {0, 1} means slot 0 idles while slot 1 makes.
    static std::vector<int> statuses(PaSodaMachine* machine) {
        std::vector<int> out;
        for (const Variant& record : machine->getSlotData())
            out.push_back(record.asMap().at("status").asInt());
        return out;
    }
    static ImageView* soda(PaSodaMachine* machine, int slot) {
        return machine->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    static Node* box(PaSodaMachine* machine, int slot) {
        return machine->getCollisionVec()->at(static_cast<size_t>(slot));
    }
    // The slots the level engine could take now: a visible picture tagged with a food.
    static std::vector<int> touchable(PaSodaMachine* machine) {
        std::vector<int> out;
        for (size_t slot = 0; slot < machine->getOperateMaterialImgVec()->size(); ++slot) {
            ImageView* picture = machine->getOperateMaterialImgVec()->at(slot);
            // Both tests are needed: a soda lent out by touchMaterial is hidden but keeps its tag
            // 1121, so the tag alone would still count it.
            if (picture->isVisible() && picture->getTag() != -1) out.push_back(static_cast<int>(slot));
        }
        return out;
    }
    // Ticks of the machine's own 1.0 s timer, counted from its creation.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
    // Starts a slot half a second after a tick, so that a cycle's end is a tick of its own.
    void startBetweenTicks(PaSodaMachine* machine, int slot) {
        // With the clock at a whole second on entry, the start falls halfway to the next tick and
        // the second half step brings that tick. A wait of 6 therefore reads 5 when this returns.
        stepSeconds(0.5f);
        machine->actionMachine(slot);
        stepSeconds(0.5f);
    }
};

// The equipment level chooses the layout, slot count, skeleton place and idle animation; the
// soda's food level chooses the picture. The making animation's name joins both, each counted from
// 1: equipment level 1 with food level 1 gives "play2_2".
TEST_F(PaSodaMachineTest, EachLevelLoadsItsLayoutWithIdleSlotsSkeletonsAtTheLevelsPlaceAndTheSodaPicture) {
    struct Case {
        int level, foodLevel;
        size_t slots;
        Vec2 offset;
        const char* idle;
        const char* making;
        const char* picture;
    };
    // The last row sets the two levels apart, equipment 2 with food 0, so "play3_1" and "pa56.png"
    // show which number follows which level; the first three rows alone could not.
    const Case cases[] = {{0, 0, 2, Vec2(0.0f, 0.0f), "daiji1", "play1_1", "pa56.png"},
                          {1, 1, 3, Vec2(1.5f, 0.0f), "daiji2", "play2_2", "pa57.png"},
                          {2, 2, 4, Vec2(2.0f, -1.0f), "daiji3", "play3_3", "pa55.png"},
                          {2, 0, 4, Vec2(2.0f, -1.0f), "daiji3", "play3_1", "pa56.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", food level " + std::to_string(c.foodLevel));
        setEquipmentLevel(kMachine, c.level);
        setFoodLevel(1120, c.foodLevel);
        Log::stopCapture();
        Log::startCapture();
        PaSodaMachine* machine = build();
        ASSERT_NE(machine, nullptr);
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        EXPECT_FALSE(Log::capturedContains("the last serves"));
        EXPECT_NE(UiManager::GetChildByName(machine, "PaSodaMachine" + std::to_string(c.level + 1)), nullptr);
        ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), c.slots);
        ASSERT_EQ(machine->getCollisionVec()->size(), c.slots);
        ASSERT_EQ(machine->getSlotData().size(), c.slots);
        for (int slot = 0; slot < static_cast<int>(c.slots); ++slot) {
            ImageView* picture = soda(machine, slot);
            EXPECT_FALSE(picture->isVisible());
            EXPECT_EQ(picture->getTag(), -1);
            EXPECT_EQ(picture->getName(), "MaterialImage" + std::to_string(slot + 1));
            EXPECT_EQ(picture->getPictureName(), std::string("AllRes/Picture/Material/6/") + c.picture);
            EXPECT_TRUE(picture->isUnifySizeEnabled());
            SkeletonAnimation* skeleton = machine->getSkeletons().at(static_cast<size_t>(slot));
            EXPECT_EQ(skeleton->getParent()->getName(), "Anim_Node" + std::to_string(slot + 1));
            EXPECT_EQ(skeleton->getPosition(), c.offset);
            EXPECT_EQ(animationOn(skeleton), c.idle);
            EXPECT_EQ(recordInt(machine, slot, "status"), 0);
            // The record's "jumpid" is the soda's "upid", the product a finished cycle gives,
            // while "materialid" is the poured soda itself.
            EXPECT_EQ(recordInt(machine, slot, "jumpid"), 1121);
            EXPECT_EQ(recordInt(machine, slot, "materialid"), 1120);
        }
        machine->actionMachine(0);
        EXPECT_EQ(animationOn(machine->getSkeletons()[0]), c.making);
        EXPECT_TRUE(machine->getSkeletons()[0]->getCurrent(0)->getLoop());
        machine->removeFromParent();
    }
}

TEST_F(PaSodaMachineTest, AMachineNotOwnedIsNotBuilt) {
    setEquipmentLevel(kMachine, -1);
    EXPECT_EQ(PaSodaMachine::create(kPasta, 1, kMachine), nullptr);
}

// Past the tables the machine takes the last place, idle animation and picture, and says so.
TEST_F(PaSodaMachineTest, LevelsPastTheTablesTakeTheLastPlacePictureAndAnimationAndAreLogged) {
    // The tables end at equipment level 2 and food level 2. Both levels set here lie past them,
    // and each overrun has a log message of its own: the skeleton place for the equipment, the
    // product picture for the food.
    setEquipmentLevel(kMachine, 4);
    setFoodLevel(1120, 3);
    Log::stopCapture();
    Log::startCapture();
    PaSodaMachine* machine = build();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(Log::capturedContains("soda skeleton place"));
    EXPECT_TRUE(Log::capturedContains("ready product picture"));
    // The last "lv" entry serves: its layout and four slots.
    EXPECT_NE(UiManager::GetChildByName(machine, "PaSodaMachine3"), nullptr);
    ASSERT_EQ(machine->getSlotData().size(), 4u);
    EXPECT_EQ(machine->getSkeletons()[3]->getPosition(), Vec2(2.0f, -1.0f));
    EXPECT_EQ(animationOn(machine->getSkeletons()[3]), "daiji3");
    EXPECT_EQ(soda(machine, 0)->getPictureName(), "AllRes/Picture/Material/6/pa55.png");
    machine->actionMachine(0);
    EXPECT_EQ(animationOn(machine->getSkeletons()[0]), "play3_3");
}

// The wait is "wt" 8 less "time" 2, so 6 ticks: the first falls inside startBetweenTicks and
// leaves 5, four more leave 1, and the sixth makes the soda ready.
TEST_F(PaSodaMachineTest, ACycleOfNSecondsEndsAtItsNthTickWithItsSoundsAndTheSodaReady) {
    PaSodaMachine* machine = build();
    tick(3);  // the tick runs from the machine's creation; nothing makes before the start
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 0}));
    startBetweenTicks(machine, 1);
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 1}));
    EXPECT_EQ(recordInt(machine, 1, "waittime"), 5);
    // The loop's id is kept here because the record's "audioid" goes back to -1 once the slot is
    // ready, and the stopped sound could not be asked about afterwards.
    const int loop = recordInt(machine, 1, "audioid");
    EXPECT_EQ(soundOf(loop), "voice/soda");
    EXPECT_TRUE(isPlaying(loop));
    tick(4);
    EXPECT_EQ(recordInt(machine, 1, "waittime"), 1);
    EXPECT_TRUE(touchable(machine).empty());
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 2}));
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(recordInt(machine, 1, "audioid"), -1);
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(timesPlayed("voice/In_Plate"), 1);
    EXPECT_EQ(touchable(machine), std::vector<int>{1});
    EXPECT_EQ(soda(machine, 1)->getTag(), 1121);
    EXPECT_EQ(animationOn(machine->getSkeletons()[1]), "daiji1");
    // A ready slot is not started again; nor is one that makes.
    AudioEngine::clearCalls();
    machine->actionMachine(1);
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 2}));
    EXPECT_TRUE(AudioEngine::calls().empty());
}

// At level 1 the wait is 8 less 3, so 5 ticks. Started at 0.5 s, the slots see four ticks within
// the next 4.0 s and still make; the fifth finishes all three.
TEST_F(PaSodaMachineTest, SlotsStartedTogetherAreReadyAtOneTickInIndexOrderEachWithBothSounds) {
    setEquipmentLevel(kMachine, 1);
    PaSodaMachine* machine = build();
    stepSeconds(0.5f);
    for (int slot = 0; slot < 3; ++slot) machine->actionMachine(slot);
    const std::vector<int> loops = soundStarts("voice/soda");
    ASSERT_EQ(loops.size(), 3u);
    stepSeconds(4.0f);
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 1, 1}));
    AudioEngine::clearCalls();
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 2, 2}));
    std::vector<std::string> order;
    // A play is noted by its file, a stop by its id, since the three loops share one file and the
    // file could not tell them apart.
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" || call.operation == "stop")
            order.push_back(call.operation + " " +
                            (call.operation == "play" ? call.file : std::to_string(call.id)));
    // Each slot finishes completely before the next begins: ripe sound, its own loop stopped,
    // plate sound. A change that first stops all loops or groups equal sounds breaks this order.
    const std::vector<std::string> expected = {
        "play voice/foodripe1.ogg", "stop " + std::to_string(loops[0]), "play voice/In_Plate.ogg",
        "play voice/foodripe1.ogg", "stop " + std::to_string(loops[1]), "play voice/In_Plate.ogg",
        "play voice/foodripe1.ogg", "stop " + std::to_string(loops[2]), "play voice/In_Plate.ogg"};
    EXPECT_EQ(order, expected);
}

// The key shortens the running count alone: "waittime" starts at 1 while "totalwaittime" stays 6.
// Started at 0.5 s, the slot is ready at the tick at 1.0 s.
TEST_F(PaSodaMachineTest, AtTheTutorialsKeyEachCycleStartedTakesOneTickTheUseTooButNotTheBaseWait) {
    setGuide("Gt6_1_1");
    PaSodaMachine* machine = build();
    EXPECT_TRUE(machine->isguideEvent());
    stepSeconds(0.5f);
    machine->actionMachine(0);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 1);
    EXPECT_EQ(recordInt(machine, 0, "totalwaittime"), 6);
    stepSeconds(0.5f);
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 0}));
    machine->touchMaterial(0);
    machine->removeMaterial(0);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 1);
    tick();
    EXPECT_EQ(statuses(machine), (std::vector<int>{2, 0}));
    // Past the key the full wait is back.
    setGuide("Gt6_1_2");
    EXPECT_FALSE(machine->isguideEvent());
    machine->touchMaterial(0);
    machine->removeMaterial(0);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 6);
}

TEST_F(PaSodaMachineTest, AUsedSodaRestartsItsSlotAtOnceWithTheFullWait) {
    PaSodaMachine* machine = build();
    startBetweenTicks(machine, 0);
    tick(5);
    ASSERT_EQ(statuses(machine), (std::vector<int>{2, 0}));
    Node* panel = box(machine, 0);
    const Vec2 home = panel->getPosition();
    machine->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/soda_pickup"), 1);
    EXPECT_FALSE(soda(machine, 0)->isVisible());
    // The tag outlives the touch and goes with the removal, so between the two calls the slot
    // still names the soda it lent.
    EXPECT_EQ(soda(machine, 0)->getTag(), 1121);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    machine->removeMaterial(0);
    EXPECT_EQ(statuses(machine), (std::vector<int>{1, 0}));
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 6);
    EXPECT_EQ(soda(machine, 0)->getTag(), -1);
    EXPECT_FALSE(soda(machine, 0)->isVisible());
    EXPECT_EQ(panel->getPosition(), home);
    EXPECT_TRUE(isPlaying(recordInt(machine, 0, "audioid")));
    EXPECT_EQ(animationOn(machine->getSkeletons()[0]), "play1_1");
}

TEST_F(PaSodaMachineTest, AFailedDropFliesBackUntouchableAndRestartsNothing) {
    PaSodaMachine* machine = build();
    startBetweenTicks(machine, 1);
    tick(5);
    ASSERT_EQ(statuses(machine), (std::vector<int>{0, 2}));
    ImageView* picture = soda(machine, 1);
    Node* panel = box(machine, 1);
    const Vec2 home = panel->getPosition();
    machine->touchMaterial(1);
    const Vec2 place = picture->getParent()->convertToWorldSpace(picture->getPosition());
    // The drop lies 600 units to the side of the slot's place, far enough for the flight to be
    // still under way after 0.15 s and over after 0.25 s.
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/6/pa1121_1.png", place + Vec2(600.0f, 0.0f));
    // The landing takes the picture from its parent. This reference keeps it alive for the
    // getParent() checks, and release() gives it up once they are done.
    dragged->retain();
    AudioEngine::clearCalls();
    machine->fallingToMachine(dragged, 1);
    stepSeconds(0.15f);
    // In flight: the slot cannot be touched, nothing started.
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_TRUE(touchable(machine).empty());
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_EQ(touchable(machine), std::vector<int>{1});
    EXPECT_EQ(panel->getPosition(), home);
    // The slot stays at 2 all along: a soda that comes back is the same one, so no new cycle or
    // loop may start.
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 2}));
    EXPECT_EQ(timesPlayed("voice/soda"), 0);
}

// Both slots start at 0.5 s with 6 to wait; the ticks at 1, 2 and 3 s leave 3. Five paused seconds
// would more than use that up, yet the count stands still.
TEST_F(PaSodaMachineTest, APauseKeepsEveryWaitAndItsLoopsAndTheFirstTickComesAWholeSecondAfterTheResume) {
    PaSodaMachine* machine = build();
    stepSeconds(0.5f);
    machine->actionMachine(0);
    machine->actionMachine(1);
    stepSeconds(2.5f);
    const int loop = recordInt(machine, 0, "audioid");
    machine->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    EXPECT_TRUE(isPaused(recordInt(machine, 1, "audioid")));
    stepSeconds(5.0f);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 3);
    EXPECT_EQ(recordInt(machine, 1, "waittime"), 3);
    machine->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    stepSeconds(0.9f);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 3);
    stepSeconds(0.1f);
    EXPECT_EQ(recordInt(machine, 0, "waittime"), 2);
    EXPECT_EQ(recordInt(machine, 1, "waittime"), 2);
}

// The base wait by "wt" and the level's "time": a wait at or below none is ready at the first tick.
class PaSodaWaitTest : public PaSodaMachineTest, public testing::WithParamInterface<int> {
protected:
    std::string sodaRow() const override {
        return R"({"sid": 6, "ID": 1120, "name": "Soda poured", "did": 2045, "ct": 0, "wt": )" +
               std::to_string(GetParam()) + R"(, "upid": 1121})";
    }
};

TEST_P(PaSodaWaitTest, TheBaseWaitIsWtLessTheTimeOrTheTimeAloneAndNoneIsReadyAtTheFirstTick) {
    struct Case {
        int level, time;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setEquipmentLevel(kMachine, c.level);
        PaSodaMachine* machine = build();
        // A "wt" of -1 leaves the level's "time" alone: 2, 3, 4. Otherwise the time is taken off:
        // 8 gives 6, 5, 4, and 3 gives 1, 0, -1. The record keeps even the negative result.
        const int wait = GetParam() == -1 ? c.time : GetParam() - c.time;
        EXPECT_EQ(recordInt(machine, 0, "totalwaittime"), wait);
        startBetweenTicks(machine, 0);  // its first tick
        // Readiness comes with a tick, so a wait of 0 or -1 still takes one.
        const int ticks = wait < 1 ? 1 : wait;
        // startBetweenTicks has spent one tick and the last is kept for the final check. For a
        // wait of 6 that leaves four here, 1 + 4 + 1; for 2 it leaves none.
        if (ticks > 1) {
            tick(ticks - 2);
            EXPECT_EQ(recordInt(machine, 0, "status"), 1);
            tick();
        }
        EXPECT_EQ(recordInt(machine, 0, "status"), 2);
        machine->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, PaSodaWaitTest, testing::Values(8, -1, 3));

// The soda's row without "wt" and "upid", so it has neither a wait nor a product to become.
class PaSodaWithoutWaitTest : public PaSodaMachineTest {
protected:
    std::string sodaRow() const override {
        return R"({"sid": 6, "ID": 1120, "name": "Soda poured", "did": 2045, "ct": 0})";
    }
};

// Without a wait the start is over at once: it posts 1120 and leaves the slot's status at 0. The
// missing "upid" turns up as "jumpid" -1, and no loop sound starts because the slot never makes.
TEST_F(PaSodaWithoutWaitTest, EachStartPostsTheSodaOnAndItsReadyProductCarriesNoFood) {
    PaSodaMachine* machine = build();
    machine->actionMachine(0);
    machine->actionMachine(1);
    EXPECT_EQ(m_jumps, (std::vector<int>{1120, 1120}));
    EXPECT_EQ(statuses(machine), (std::vector<int>{0, 0}));
    EXPECT_EQ(recordInt(machine, 0, "totalwaittime"), 0);
    EXPECT_EQ(recordInt(machine, 0, "jumpid"), -1);
    EXPECT_EQ(timesPlayed("voice/soda"), 0);
}
