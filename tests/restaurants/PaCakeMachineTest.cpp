/*
 * Runs a cake maker that fills its slots one after another on a one-second timer, and checks slot
 * records, bar, pictures and sounds after exact numbers of ticks. A slot's status goes from 0,
 * empty, to 1, making, to 2, full; removeMaterial empties a full slot, which is made again at once
 * if no other slot is making. The wait is the cake's "wt" less the maker's "time", and small
 * derived fixtures override cakeWait() to try special values. Levels are set before build(), since
 * layout, slot count and wait follow from them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pasta/PaCakeMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPasta = 6;
constexpr int kMaker = 2046;

}  // namespace

// The pasta cake maker on the sample tree's layouts: at level 0 "time" 2 and three slots, at level 1
// "time" 8 and six, at level 2 "time" 4 and six; the cake (1122) has the fixture's "wt", 12 unless a suite
// states another (none: no "wt").
class PaCakeMachineTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPasta;
        // With nullopt the "wt" key is left out of the row altogether, which the maker treats
        // differently from a "wt" of -1.
        const std::optional<int> wait = cakeWait();
        tables.food = R"([{"sid": 6, "ID": 1122, "name": "Cake", "did": 2046, "ct": 2)" +
                      (wait ? ", \"wt\": " + std::to_string(*wait) : std::string()) +
                      R"(, "img": [{"pic": "pa1122_1.png"}]}])";
        tables.facility = R"([{"sid": 6, "ID": 2046, "name": "Cake maker",
            "lv": [{"time": 2, "num": 3}, {"time": 8, "num": 6}, {"time": 4, "num": 6}]}])";
        tables.compose = R"([{"sid": 6, "psid": 1122, "hecheng": [1122]}])";
        // Layout 0 belongs to a maker that is not owned; an owned one loads its level plus 1, so
        // levels 0 to 2 need layouts 1 to 3.
        for (int level = 0; level <= 3; ++level)
            tables.sampleFiles.push_back("res/GameScene/Scene/Pasta/PaCakeMachine/PaCakeMachine" +
                                         std::to_string(level) + ".csb.json");
        tables.sampleFiles.push_back("res/AllRes/Picture/Gameshop/6/Gameshop6.plist.json");
        for (const char* sound : {"Roast_Turkey", "foodripe1", "Takeup_Cake"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kMaker};
        tables.foods = {1122};
        return tables;
    }
    virtual std::optional<int> cakeWait() const { return 12; }

    PaCakeMachine* build() { return place(PaCakeMachine::create(kPasta, 1, kMaker)); }
    // The keys read here are "waittime", the ticks still to go, "totalwaittime", the whole wait,
    // and "audioid", the sound of the slot's making loop.
    static int recordInt(PaCakeMachine* maker, int slot, const char* key) {
        return maker->getSlotData().at(static_cast<size_t>(slot)).asMap().at(key).asInt();
    }
    static std::vector<int> statuses(PaCakeMachine* maker) {
        std::vector<int> out;
        for (const Variant& record : maker->getSlotData()) out.push_back(record.asMap().at("status").asInt());
        return out;
    }
    static ImageView* cake(PaCakeMachine* maker, int slot) {
        return maker->getOperateMaterialImgVec()->at(static_cast<size_t>(slot));
    }
    static float bar(PaCakeMachine* maker) {
        return dynamic_cast<LoadingBar*>(UiManager::GetChildByName(maker, "Make_LoadingBar"))->getPercent();
    }
    // The slot a touch on the hit panel takes, as the level engine walks the pictures: the first one shown
    // and tagged.
    static int touched(PaCakeMachine* maker) {
        for (size_t slot = 0; slot < maker->getOperateMaterialImgVec()->size(); ++slot) {
            ImageView* picture = maker->getOperateMaterialImgVec()->at(slot);
            // Both conditions are needed: a picked cake is hidden but keeps its tag, and an empty
            // slot has tag -1.
            if (picture->isVisible() && picture->getTag() != -1) return static_cast<int>(slot);
        }
        return -1;
    }
    // Ticks of the maker's own 1.0 s timer, counted from its creation.
    void tick(int count = 1) { stepSeconds(static_cast<float>(count)); }
    // Starts the maker half a second after a tick.
    void startBetweenTicks(PaCakeMachine* maker) {
        // The two half steps add up to a whole second, so later tick() calls stay on the timer's
        // beat. One tick falls in the second half: on return a ten-tick cake has one tick done and
        // the bar stands at 10.
        stepSeconds(0.5f);
        maker->actionMachine();
        stepSeconds(0.5f);
    }
    // Makes every slot full.
    void fill(PaCakeMachine* maker) {
        // Ten ticks a slot is the wait at maker level 0 with "wt" 12, so three slots take 30 ticks
        // with none to spare.
        maker->actionMachine();
        tick(10 * static_cast<int>(maker->getSlotData().size()));
    }
};

TEST_F(PaCakeMachineTest, EachLevelLoadsItsLayoutWithEmptySlotsAndAnUnownedMakerMakesNothing) {
    struct Case {
        int level, layout;
        size_t slots;
    };
    for (const Case& c : {Case{0, 1, 3}, Case{1, 2, 6}, Case{2, 3, 6}, Case{-1, 0, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setEquipmentLevel(kMaker, c.level);
        Log::stopCapture();
        Log::startCapture();
        PaCakeMachine* maker = build();
        ASSERT_NE(maker, nullptr);
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        EXPECT_NE(UiManager::GetChildByName(maker, "PaCakeMachine" + std::to_string(c.layout)), nullptr);
        EXPECT_FLOAT_EQ(bar(maker), 0.0f);
        ASSERT_EQ(maker->getOperateMaterialImgVec()->size(), c.slots);
        for (int slot = 0; slot < static_cast<int>(c.slots); ++slot) {
            EXPECT_FALSE(cake(maker, slot)->isVisible());
            EXPECT_EQ(cake(maker, slot)->getTag(), -1);
            EXPECT_EQ(cake(maker, slot)->getName(), "Material_Image" + std::to_string(slot + 1));
        }
        AudioEngine::clearCalls();
        maker->actionMachine();
        EXPECT_EQ(AudioEngine::calls().empty(), c.level < 0);
        maker->removeFromParent();
    }
}

// Follows one cake of 12 less 2, or ten ticks: one inside startBetweenTicks, eight in the loop and
// a last one that finishes it. In that same tick slot 0 turns full and slot 1 begins.
TEST_F(PaCakeMachineTest, ACakeTakesItsWaitInTicksTheBarFillingAndTheNextSlotStartsInTheFinishingTick) {
    PaCakeMachine* maker = build();
    tick(2);  // nothing happens before play begins
    startBetweenTicks(maker);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 0, 0}));
    // Kept now, so that after the cake is done the test can check that this very loop has stopped.
    const int firstLoop = recordInt(maker, 0, "audioid");
    EXPECT_EQ(soundOf(firstLoop), "voice/Roast_Turkey");
    EXPECT_EQ(maker->getMachineFreeindex(), -1);
    EXPECT_FLOAT_EQ(bar(maker), 10.0f);
    for (int percent = 20; percent <= 90; percent += 10) {
        tick();
        EXPECT_FLOAT_EQ(bar(maker), static_cast<float>(percent));
    }
    EXPECT_FALSE(cake(maker, 0)->isVisible());
    tick();
    // The tenth tick: the cake shows, the bar is empty again and slot 1 makes.
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0}));
    // This is already the bar of slot 1's cake, with nothing of it done yet.
    EXPECT_FLOAT_EQ(bar(maker), 0.0f);
    EXPECT_TRUE(cake(maker, 0)->isVisible());
    EXPECT_EQ(cake(maker, 0)->getTag(), 1122);
    EXPECT_EQ(cake(maker, 0)->getPictureName(), "AllRes/Picture/Gameshop/6/pa59.png");
    EXPECT_FALSE(isPlaying(firstLoop));
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 2);
    EXPECT_TRUE(isPlaying(recordInt(maker, 1, "audioid")));
}

// The bar shows what is done of the whole wait; a wait of none or less shows full.
TEST_F(PaCakeMachineTest, TheBarIsWhatIsDoneOfTheWholeWaitAndFullForAWaitOfNone) {
    struct Case {
        int total, left;
        double percent;
    };
    // With 9 of 10 ticks left, 1 of 10 is done, which gives 10. Totals of 0 and -4 give 100, as a
    // share of such a wait has no meaning.
    const Case cases[] = {{10, 9, 10.0}, {10, 0, 100.0}, {10, 10, 0.0}, {0, 0, 100.0}, {-4, -5, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.left));
        EXPECT_DOUBLE_EQ(PaCakeMachine::percentMade(c.total, c.left, true), c.percent);
    }
}

// The slot starts with 1 tick left of a whole wait of 10, so the first tick, half a second after
// the start, fills it and slot 1 begins.
TEST_F(PaCakeMachineTest, AtTheTutorialsKeyACakeTakesOneTickWhileTheWholeWaitStays) {
    setGuide("Gt6_5_1");
    PaCakeMachine* maker = build();
    EXPECT_TRUE(maker->isguideEvent());
    stepSeconds(0.5f);
    maker->actionMachine();
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 1);
    EXPECT_EQ(recordInt(maker, 0, "totalwaittime"), 10);
    stepSeconds(0.5f);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(cake(maker, 0)->isVisible());
}

TEST_F(PaCakeMachineTest, WithEverySlotFullNothingMakesAndADeliveryRemakesThatSlot) {
    PaCakeMachine* maker = build();
    fill(maker);
    ASSERT_EQ(statuses(maker), (std::vector<int>{2, 2, 2}));
    EXPECT_FLOAT_EQ(bar(maker), 0.0f);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 3);
    maker->actionMachine();
    tick(3);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 3);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 2, 2}));
    maker->touchMaterial(1);
    // The delivery itself restarts the slot: it has status 1 and all 10 ticks to go with no tick
    // or actionMachine() in between.
    maker->removeMaterial(1);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(recordInt(maker, 1, "waittime"), 10);
    EXPECT_EQ(cake(maker, 1)->getTag(), -1);
}

// One slot makes at a time. Slot 2, emptied two ticks into slot 0's new cake, stays at status 0
// through seven more ticks; the tenth fills slot 0 and starts slot 2.
TEST_F(PaCakeMachineTest, ADeliveryWhileACakeIsMadeWaitsForItAndATouchTakesTheLowestFullSlot) {
    PaCakeMachine* maker = build();
    fill(maker);
    // Slot 0 taken and making again; slots 1 and 2 full.
    maker->touchMaterial(0);
    maker->removeMaterial(0);
    ASSERT_EQ(statuses(maker), (std::vector<int>{1, 2, 2}));
    tick(2);
    EXPECT_EQ(touched(maker), 1);
    maker->touchMaterial(2);
    maker->removeMaterial(2);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 2, 0}));
    tick(7);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 2, 0}));
    tick();
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 2, 1}));
}

// The 600 points home take 0.2 s at 3000 a second, so the checks stand at 0.15 s and 0.25 s. The
// one hit panel is parked from the pick to the landing, and the slot ends full again because
// nothing was delivered.
TEST_F(PaCakeMachineTest, APickParksThePanelAndACakeDroppedNowhereFliesBackAt3000PointsASecond) {
    PaCakeMachine* maker = build();
    fill(maker);
    Node* panel = maker->getCollision();
    const Vec2 home = panel->getPosition();
    const int slot = touched(maker);
    ASSERT_EQ(slot, 0);
    AudioEngine::clearCalls();
    maker->touchMaterial(slot);
    EXPECT_EQ(timesPlayed("voice/Takeup_Cake"), 1);
    EXPECT_FALSE(cake(maker, 0)->isVisible());
    // The tag stays on the hidden picture, so only its visibility keeps touched() from choosing
    // it.
    EXPECT_EQ(cake(maker, 0)->getTag(), 1122);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(touched(maker), 1);  // shown, but out of reach: the one panel is away

    ImageView* picture = cake(maker, 0);
    const Vec2 place = picture->getParent()->convertToWorldSpace(picture->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/6/pa1122_1.png", place + Vec2(0.0f, 600.0f));
    dragged->retain();
    maker->fallingToMachine(dragged, slot);
    stepSeconds(0.15f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(cake(maker, 0)->isVisible());
    EXPECT_EQ(panel->getPosition(), home);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 2, 2}));
}

// One tick in startBetweenTicks and two more leave 7 of 10 and a bar of 30. The pause falls on a
// tick and its 4 s count for nothing: the next tick comes 1.0 s after the resume and takes the bar
// to 40.
TEST_F(PaCakeMachineTest, APauseKeepsTheWaitAndTheBarMovesAWholeSecondAfterTheResume) {
    PaCakeMachine* maker = build();
    startBetweenTicks(maker);
    tick(2);
    const int loop = recordInt(maker, 0, "audioid");
    maker->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    stepSeconds(4.0f);
    EXPECT_EQ(recordInt(maker, 0, "waittime"), 7);
    EXPECT_FLOAT_EQ(bar(maker), 30.0f);
    maker->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(bar(maker), 30.0f);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(bar(maker), 40.0f);
}

TEST_F(PaCakeMachineTest, AFinishedCakesPictureFollowsTheMakersLevelTheCakesLevelAndTheSlot) {
    setEquipmentLevel(kMaker, 1);
    setFoodLevel(1122, 2);
    PaCakeMachine* maker = build();
    maker->actionMachine();
    tick(4 * 6);
    // Round brackets make six elements of value 2; braces would make a list of the two numbers 6
    // and 2.
    ASSERT_EQ(statuses(maker), (std::vector<int>(6, 2)));
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(cake(maker, slot)->getPictureName(),
                  std::string("AllRes/Picture/Gameshop/6/") + (slot % 2 ? "pa63.png" : "pa62.png"))
            << "slot " << slot;

    struct Case {
        int machine, food, slot;
        const char* picture;
    };
    // Cake levels 0, 1 and 2 have the pairs pa58 and pa59, pa60 and pa61, pa62 and pa63. At maker
    // levels 1 and 2 an even slot takes the first of the pair and an odd slot the second; at maker
    // level 0 even slot 0 takes the second as well.
    const Case cases[] = {{0, 0, 3, "pa59.png"}, {0, 1, 0, "pa61.png"}, {0, 2, 5, "pa63.png"},
                          {1, 0, 0, "pa58.png"}, {2, 0, 1, "pa59.png"}, {2, 1, 4, "pa60.png"},
                          {2, 1, 3, "pa61.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(PaCakeMachine::cakePicture(c.machine, c.food, c.slot),
                  std::string("AllRes/Picture/Gameshop/6/") + c.picture)
            << c.machine << " " << c.food << " " << c.slot;
}

// Past the table the last entries serve, and the log says which.
TEST_F(PaCakeMachineTest, LevelsAndSlotsPastThePictureTableTakeItsLastEntryAndAreLogged) {
    struct Case {
        int machine, food, slot;
        const char* picture;
        const char* logged;
    };
    // Each row passes one limit: maker level 3 serves as 2, cake level 4 as 2, and slot 6 as slot
    // 5. That is why the even slot 6 gets pa59, the picture of an odd slot.
    const Case cases[] = {{3, 0, 0, "pa58.png", "maker level 3"},
                          {0, 4, 0, "pa63.png", "cake level 4"},
                          {1, 0, 6, "pa59.png", "slot 6"}};
    for (const Case& c : cases) {
        Log::stopCapture();
        Log::startCapture();
        EXPECT_EQ(PaCakeMachine::cakePicture(c.machine, c.food, c.slot),
                  std::string("AllRes/Picture/Gameshop/6/") + c.picture);
        EXPECT_TRUE(Log::capturedContains(c.logged)) << c.logged;
    }
}

class PaCakeWaitTest : public PaCakeMachineTest {
protected:
    std::optional<int> cakeWait() const override { return -1; }
};

// At maker level 1 the wait is the "time" of 8 and not -1 less 8. One tick in startBetweenTicks
// and six more leave the cake unfinished; the eighth fills the slot.
TEST_F(PaCakeWaitTest, AWtOfMinusOneMakesTheTimeAloneTheWait) {
    setEquipmentLevel(kMaker, 1);
    PaCakeMachine* maker = build();
    EXPECT_EQ(recordInt(maker, 0, "totalwaittime"), 8);
    startBetweenTicks(maker);
    tick(6);
    EXPECT_EQ(statuses(maker), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    tick();
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0, 0, 0, 0}));
}

class PaCakeWaitOfTimeTest : public PaCakeMachineTest {
protected:
    std::optional<int> cakeWait() const override { return 8; }
};

// 8 less 8 leaves a wait of 0, so the one tick inside startBetweenTicks fills slot 0. Slot 1 has
// the same wait but only begins in that tick, so a tick fills one slot at most.
TEST_F(PaCakeWaitOfTimeTest, AWtEatenByTheTimeShowsTheBarFullAtTheFirstTick) {
    setEquipmentLevel(kMaker, 1);
    PaCakeMachine* maker = build();
    EXPECT_EQ(recordInt(maker, 0, "totalwaittime"), 0);
    startBetweenTicks(maker);
    EXPECT_EQ(statuses(maker), (std::vector<int>{2, 1, 0, 0, 0, 0}));
}

class PaCakeWithoutWaitTest : public PaCakeMachineTest {
protected:
    std::optional<int> cakeWait() const override { return std::nullopt; }
};

// Without "wt" the cake takes no slot: an actionMachine() call puts its id on m_jumps, so two
// calls leave 1122 there twice, with the slots empty and no making loop played.
TEST_F(PaCakeWithoutWaitTest, EachStartPostsTheCakeOnAndMakesNothing) {
    PaCakeMachine* maker = build();
    maker->actionMachine();
    maker->actionMachine();
    EXPECT_EQ(m_jumps, (std::vector<int>{1122, 1122}));
    EXPECT_EQ(statuses(maker), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 0);
}
