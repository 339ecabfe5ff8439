/*
 * Drives a sauce machine through simulated time and checks each station from several sides at
 * once: the slot data, the cup's animation and tag, and the pictures around it. The tables come
 * from tables(), a test sets the owned levels before build() makes the machine, and stepSeconds
 * then moves the clock. A tap takes a station from empty through making and pouring to full, and
 * removing the cup empties it again. The expect helpers describe one such state each, and
 * expectCycle walks from the tap to the full cup.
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
#include "restaurants/icecream/JamMachine.h"

using namespace engine;

namespace {

// The index in both arrays is the station, so station 2 makes 1046 and serves 1246. A cup's tag
// tells which of the two it holds: the sauce's id until the pour ends, the full cup's id from then
// on.
const int kSauces[] = {1044, 1045, 1046, 1047};
const int kCups[] = {1244, 1245, 1246, 1247};

}  // namespace

// The sauce machine on the sample tree's layouts, making effects, cup skeletons ("play" of 1.5 s at the
// sauce's level 0) and sheets, over tables of its own: sauces 1044 "wt" 12, 1045 "wt" -1, 1046 "wt" 9 and
// 1047 "wt" 12, each full cup 200 further on; the machine's "lv" "time" 3, 5 and 0. "voice/cola1" lasts 0.5
// s, every other sound 1 s. The machine is owned at level 0 and every sauce at level 0 unless a test says
// otherwise.
class JamMachineTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 2;
        tables.food = R"([
  {"sid": 2, "ID": 1044, "name": "Chocolate", "did": 2013, "ct": 0, "wt": 12, "upid": 1244},
  {"sid": 2, "ID": 1045, "name": "Strawberry", "did": 2013, "ct": 0, "wt": -1, "upid": 1245},
  {"sid": 2, "ID": 1046, "name": "Blueberry", "did": 2013, "ct": 0, "wt": 9, "upid": 1246},
  {"sid": 2, "ID": 1047, "name": "Apple", "did": 2013, "ct": 0, "wt": 12, "upid": 1247},
  {"sid": 2, "ID": 1244, "did": 2013, "ct": 2, "wt": 0, "img": [{"pic": "cup.png"}]},
  {"sid": 2, "ID": 1245, "did": 2013, "ct": 2, "wt": 0, "img": [{"pic": "cup.png"}]},
  {"sid": 2, "ID": 1246, "did": 2013, "ct": 2, "wt": 0, "img": [{"pic": "cup.png"}]},
  {"sid": 2, "ID": 1247, "did": 2013, "ct": 2, "wt": 0, "img": [{"pic": "cup.png"}]}
])";
        // The place in "lv" is the machine's level: 3 s at level 0, 5 s at level 1. A positive
        // "wt" less this time gives the station's wait, so at level 0 sauce 1044 waits 12 - 3 = 9
        // s and sauce 1046 waits 9 - 3 = 6 s.
        tables.facility = R"([{"sid": 2, "ID": 2013, "name": "Sauce machine",
            "lv": [{"time": 3, "num": 4}, {"time": 5, "num": 4}, {"time": 0, "num": 4}]}])";
        tables.compose = R"([{"sid": 2, "psid": 1244, "hecheng": [1244]}])";
        const std::string scene = "res/GameScene/Scene/IceCream/JamMachine/";
        tables.sampleFiles.push_back(scene + "JamMachine.csb.json");
        for (const char* effect : {"Chocolates", "Strawberry", "Blueberry", "Apple"})
            tables.sampleFiles.push_back(scene + effect + "/" + effect + ".csb.json");
        for (int level = 1; level <= 3; ++level)
            for (int station = 1; station <= 4; ++station)
                tables.sampleFiles.push_back("res/AllRes/Spine/JamMachine/guojiangbei" +
                                             std::to_string(level) + "_" + std::to_string(station) + ".json");
        for (const char* sheet : {"Material", "Gameshop"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + "/2/" + sheet +
                                         "2.plist.json");
        for (const char* sound : {"Chocolate_Sauce", "Chocolate_Sauce_Tips", "cola1", "colaover"})
            tables.sampleFiles.push_back(std::string("res/AllRes/voice/") + sound + ".ogg");
        // At 0.5 s the pouring sound ends inside even the shortest pour tested, 1 s, so a test can
        // see the station give up the sound's id while the cup is still filling.
        tables.files.emplace_back("audio-lengths.json",
                                  R"({"default": 1.0, "sounds": {"voice/cola1.ogg": 0.5}})");
        // The width of 80 matters to the fly-back test, which expects the dragged picture to end
        // at the cup box's width over this one.
        tables.frames.push_back({"AllRes/Picture/Material/2/cup.png", 80, 60});
        tables.equipment = {2013};
        tables.foods = {1044, 1045, 1046, 1047};
        return tables;
    }

    JamMachine* build() { return place(JamMachine::create(2, 2013)); }

    SkeletonAnimation* cup(int station) { return childOf("Cup_Node", station); }
    SkeletonAnimation* stream(int station) { return childOf("Flow_Node", station); }
    // Stations count from 0 here and the layout's names from 1, so picture("Cover_Image", 3) looks
    // for "Cover_Image4".
    ImageView* picture(const char* name, int station) {
        return find<ImageView>(name + std::to_string(station + 1));
    }
    static const VariantMap& slot(const JamMachine* machine, int station) {
        return machine->getSlotData().at(static_cast<size_t>(station)).asMap();
    }
    // The values the tests meet are -1 for a station whose sauce is not owned, 0 empty, 1 making,
    // 2 pouring and 3 full.
    static int status(const JamMachine* machine, int station) {
        return slot(machine, station).at("status").asInt();
    }

    // Meant for stations with an owned sauce: cup() and stream() give null at the others, and the
    // checks read straight through them.
    void expectEmpty(const JamMachine* machine, int station) {
        SCOPED_TRACE("empty station " + std::to_string(station));
        EXPECT_EQ(status(machine, station), 0);
        EXPECT_EQ(animationOn(cup(station)), "play2");
        EXPECT_TRUE(cup(station)->isVisible());
        EXPECT_EQ(cup(station)->getTag(), kSauces[station]);
        EXPECT_FALSE(stream(station)->isVisible());
        EXPECT_TRUE(picture("Material_Image", station)->isVisible());
        EXPECT_FALSE(picture("Cover_Image", station)->isVisible());
    }
    // Making shares the "play2" animation and the sauce's tag with the empty state, so the status,
    // the effect node and the swapped material and cover pictures are what tell the two apart.
    void expectMaking(const JamMachine* machine, int station) {
        SCOPED_TRACE("making at station " + std::to_string(station));
        EXPECT_EQ(status(machine, station), 1);
        EXPECT_EQ(animationOn(cup(station)), "play2");
        EXPECT_EQ(cup(station)->getTag(), kSauces[station]);
        EXPECT_FALSE(stream(station)->isVisible());
        EXPECT_TRUE(find<Node>("MaterialEffect" + std::to_string(station + 1))->isVisible());
        EXPECT_FALSE(picture("Material_Image", station)->isVisible());
        EXPECT_TRUE(picture("Cover_Image", station)->isVisible());
        EXPECT_EQ(picture("Light_Image", station)->getPictureName(), "AllRes/Picture/Material/2/ic53.png");
    }
    // A pour is recognised by the "play" animation and the visible stream. The making effect has
    // given way to the MaterialEnd picture, which shrinks as the sauce runs out.
    void expectPouring(const JamMachine* machine, int station) {
        SCOPED_TRACE("pouring at station " + std::to_string(station));
        EXPECT_EQ(status(machine, station), 2);
        EXPECT_EQ(animationOn(cup(station)), "play");
        EXPECT_EQ(cup(station)->getTag(), kSauces[station]);
        EXPECT_TRUE(stream(station)->isVisible());
        EXPECT_FALSE(find<Node>("MaterialEffect" + std::to_string(station + 1))->isVisible());
        EXPECT_TRUE(picture("MaterialEnd_Image", station)->isVisible());
    }
    // Besides the full cup this checks what the pour leaves behind: the MaterialEnd picture is
    // hidden and back at 0.88, the size the next pour shrinks it from.
    void expectFull(const JamMachine* machine, int station) {
        SCOPED_TRACE("full at station " + std::to_string(station));
        EXPECT_EQ(status(machine, station), 3);
        EXPECT_EQ(animationOn(cup(station)), "daiji");
        EXPECT_TRUE(cup(station)->isVisible());
        EXPECT_EQ(cup(station)->getTag(), kCups[station]);
        EXPECT_FALSE(stream(station)->isVisible());
        EXPECT_FALSE(picture("MaterialEnd_Image", station)->isVisible());
        EXPECT_FLOAT_EQ(picture("MaterialEnd_Image", station)->getScale(), 0.88f);
        EXPECT_EQ(picture("Light_Image", station)->getPictureName(), "AllRes/Picture/Material/2/ic54.png");
    }

    // A start at the station's switch, the making and the pour, seconds each. The making ends at a tick
    // of the machine's, which runs on its own beat: within a tick either side.
    void expectCycle(JamMachine* machine, int station, float making, float pouring) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(machine->activeMachine(station));
        // For 6 s of making and 3 s of pouring the checks fall at 5.88, 6.12, 8.88 and 9.12 s
        // after the tap, 0.12 s to either side of each change. The four steps share that margin,
        // so changing it in one means changing it in all.
        stepSeconds(making - 0.12f);
        expectMaking(machine, station);
        stepSeconds(0.24f);
        expectPouring(machine, station);
        stepSeconds(pouring - 0.24f);
        expectPouring(machine, station);
        stepSeconds(0.24f);
        expectFull(machine, station);
    }

private:
    // Gives null when the holder node is missing, has no children, or has a first child of another
    // type. Tests rely on this to show that an unowned station got no cup.
    SkeletonAnimation* childOf(const std::string& node, int station) {
        Node* parent = findNode(node + std::to_string(station + 1));
        if (!parent || parent->getChildren().empty()) return nullptr;
        return dynamic_cast<SkeletonAnimation*>(parent->getChildren().at(0));
    }
};

TEST_F(JamMachineTest, AStationWhoseSauceIsNotOwnedIsCoveredWithoutSwitchOrCupAndTheOthersWork) {
    // Set before build(), because the layout checked right below already depends on the sauce
    // being unowned.
    setFoodLevel(1047, -1);
    JamMachine* machine = build();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(picture("Cover_Image", 3)->isVisible());
    EXPECT_TRUE(picture("Lid_Image", 3)->isVisible());
    EXPECT_FALSE(picture("Material_Image", 3)->isVisible());
    EXPECT_FALSE(picture("Switch_Image", 3)->isVisible());
    EXPECT_EQ(machine->getSwitchJamMachine().at(3)->getTag(), -1);
    EXPECT_EQ(cup(3), nullptr);
    // The unowned station keeps a null entry instead of being left out, so an index means the same
    // station in the cups, the switches and the slots.
    EXPECT_EQ(machine->getOperateJamMachine().at(3), nullptr);
    EXPECT_EQ(status(machine, 3), -1);
    // No cup stands here and the slot holds 1 s, where the owned stations below hold the 1.5 s of
    // their cup's "play".
    EXPECT_FLOAT_EQ(slot(machine, 3).at("cuptime").asFloat(), 1.0f);
    EXPECT_FALSE(machine->activeMachine(3));
    // Read again after the refused tap, which must not have moved the status.
    EXPECT_EQ(status(machine, 3), -1);

    ASSERT_EQ(machine->getOperateJamMachine().size(), 4u);
    for (int station = 0; station < 3; ++station) {
        EXPECT_EQ(machine->getOperateJamMachine().at(station), cup(station));
        EXPECT_EQ(machine->getSwitchJamMachine().at(station)->getTag(), kSauces[station]);
        EXPECT_FALSE(picture("Lid_Image", station)->isVisible());
        EXPECT_FLOAT_EQ(slot(machine, station).at("cuptime").asFloat(), 1.5f);
        expectEmpty(machine, station);
        EXPECT_TRUE(machine->activeMachine(station));
    }
    // Waits 9, 3 and 6 s at "time" 3: the first makings count 6, 2 and 4 s, the pours 3, 1 and 2 s.
    stepSeconds(2.5f);
    // At 2.5 s station 1 pours (2 to 3 s) while the others still make. At 4.5 s station 2 pours (4
    // to 6 s), at 6.5 s station 0 does (6 to 9 s), and at 9.1 s the last cup is full. All three
    // run side by side on their own times.
    expectPouring(machine, 1);
    expectMaking(machine, 2);
    expectMaking(machine, 0);
    stepSeconds(2.0f);
    expectFull(machine, 1);
    expectPouring(machine, 2);
    stepSeconds(2.0f);
    expectFull(machine, 2);
    expectPouring(machine, 0);
    stepSeconds(2.6f);
    expectFull(machine, 0);
}

// Each station keeps its own cup: the sauces owned need not be the first ones.
TEST_F(JamMachineTest, AStationAfterAnUnownedOnePoursWithItsOwnCup) {
    setFoodLevel(1044, -1);
    JamMachine* machine = build();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(cup(0), nullptr);
    EXPECT_EQ(machine->getOperateJamMachine().at(0), nullptr);
    EXPECT_EQ(status(machine, 0), -1);
    EXPECT_FALSE(machine->activeMachine(0));
    ASSERT_NE(cup(1), nullptr);
    EXPECT_EQ(machine->getOperateJamMachine().at(1), cup(1));
    // The wait of "wt" -1 is the "time", 3 s: a making of 2 s and a pour of 1 s.
    expectCycle(machine, 1, 2.0f, 1.0f);
    // The slot names the full cup of this station's own sauce, 1045 + 200, not that of the first
    // sauce in the table.
    EXPECT_EQ(slot(machine, 1).at("jumpid").asInt(), 1245);
}

TEST_F(JamMachineTest, TheFirstMakingCountsTwoThirdsOfTheWaitThePourAThirdAndLaterMakingsTheWhole) {
    JamMachine* machine = build();
    // The wait is 12 - 3 = 9 s. The first making takes two thirds of it, 6 s, and the pour a
    // third, 3 s, so the first cup is ready after 9 s. A later one makes for the whole 9 s before
    // its 3 s pour, 12 s in all.
    EXPECT_DOUBLE_EQ(slot(machine, 0).at("totalwaittime").asDouble(), 9.0);
    EXPECT_DOUBLE_EQ(slot(machine, 0).at("waittime").asDouble(), 6.0);
    // The 1.5 s "play" is slowed to half speed so that the cup fills over exactly the 3 s of the
    // pour.
    EXPECT_FLOAT_EQ(cup(0)->getTimeScale(), 1.5f / 3.0f);
    // Taken before the tap and compared as a difference, so the check does not depend on what
    // sounded earlier.
    const int pours = static_cast<int>(soundStarts("voice/cola1").size());
    expectCycle(machine, 0, 6.0f, 3.0f);
    EXPECT_EQ(static_cast<int>(soundStarts("voice/cola1").size()), pours + 1);
    EXPECT_EQ(soundStarts("voice/Chocolate_Sauce_Tips").size(), 1u);
    EXPECT_EQ(soundStarts("voice/colaover").size(), 1u);

    // The two calls of a served cup, in order: the pick-up hides the cup, the removal then empties
    // the station, shows the cup again and gives it back the sauce's tag.
    machine->dragfromMachine(0);
    machine->removeJamMachine(0);
    expectEmpty(machine, 0);
    // A used cup waits for the next tap.
    stepSeconds(12.0f);
    expectEmpty(machine, 0);
    expectCycle(machine, 0, 9.0f, 3.0f);
}

// At level 1 the time is 5 s and becomes the whole wait, with nothing taken off: 3.33 s of making
// and 1.67 s of pouring.
TEST_F(JamMachineTest, AWaitOfMinusOneIsTheMachinesTime) {
    setEquipmentLevel(2013, 1);
    JamMachine* machine = build();
    EXPECT_DOUBLE_EQ(slot(machine, 1).at("totalwaittime").asDouble(), 5.0);
    expectCycle(machine, 1, 10.0f / 3.0f, 5.0f / 3.0f);
}

TEST_F(JamMachineTest, TheSauceShowsItsMakingWithLoopLampAndSwitchAndRunsOutWhileItPours) {
    JamMachine* machine = build();
    ASSERT_TRUE(machine->activeMachine(2));
    ImageView* switchImage = picture("Switch_Image", 2);
    const std::vector<int> loops = soundStarts("voice/Chocolate_Sauce");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(AudioEngine::isLoop(loops[0]));
    // The slot holds the id of whichever sound the station is playing, first the loop of the
    // making and later the pour's.
    EXPECT_EQ(slot(machine, 2).at("audioid").asInt(), loops[0]);
    stepSeconds(0.3f);
    // The switch turns 30 degrees in 0.3 s and is back at 0 after 0.6 s, so both samples must fall
    // right at those moments.
    EXPECT_NEAR(switchImage->getRotation(), 30.0f, 0.01f);
    stepSeconds(0.3f);
    EXPECT_NEAR(switchImage->getRotation(), 0.0f, 0.01f);
    // A second tap while it makes is refused.
    EXPECT_FALSE(machine->activeMachine(2));
    EXPECT_EQ(soundStarts("voice/Chocolate_Sauce").size(), 1u);

    // "wt" 9 at "time" 3: 4 s of making, then the last of the sauce shrinks away over the 2 s pour.
    stepSeconds(3.45f);
    // The steps so far add up to 0.3 + 0.3 + 3.45 = 4.05 s, just past the 4 s making.
    expectPouring(machine, 2);
    EXPECT_FALSE(isPlaying(loops[0]));
    const int pour = soundStarts("voice/cola1").back();
    EXPECT_EQ(slot(machine, 2).at("audioid").asInt(), pour);
    stepSeconds(1.0f);
    // About 1.05 s into the 2 s pour the picture is near the middle between 0.88 and 0.01, that is
    // 0.445. The tolerance covers the extra 0.05 s, which takes it to about 0.42.
    EXPECT_NEAR(picture("MaterialEnd_Image", 2)->getScale(), (0.88f + 0.01f) / 2.0f, 0.03f);
    // The single pouring sound has ended by itself and let go of its id.
    EXPECT_EQ(slot(machine, 2).at("audioid").asInt(), -1);
    stepSeconds(1.1f);
    expectFull(machine, 2);
}

TEST_F(JamMachineTest, AFullCupKeepsItsLoopAndTagUntilUsedAndItsSwitchRefusesATap) {
    JamMachine* machine = build();
    expectCycle(machine, 1, 2.0f, 1.0f);
    EXPECT_FALSE(machine->activeMachine(1));
    stepSeconds(5.0f);
    expectFull(machine, 1);
    // Still the one loop of the first tap: the refused tap started neither a making nor its sound.
    EXPECT_EQ(soundStarts("voice/Chocolate_Sauce").size(), 1u);
}

TEST_F(JamMachineTest, AFullCupDroppedNowhereFliesBackAtTheCupsWidthStillFull) {
    JamMachine* machine = build();
    expectCycle(machine, 1, 2.0f, 1.0f);
    // Read before the pick-up as the place the flight has to end at; the picture is then dropped
    // 1500 to the right of it.
    const Vec2 world = cup(1)->getParent()->convertToWorldSpace(cup(1)->getPosition());
    machine->dragfromMachine(1);
    EXPECT_FALSE(cup(1)->isVisible());
    ImageView* dragged = pickUp("AllRes/Picture/Material/2/cup.png", world + Vec2(1500.0f, 0.0f));
    // The flight's end takes the picture off its parent, so the test holds a reference of its own
    // to read the position and scale afterwards. The release below must stay after those reads.
    dragged->retain();
    machine->fallingToJamMachine(dragged, 1);
    // The flight lasts about half a second: at 0.45 s the picture is still on the drag panel and
    // the cup hidden, at 0.55 s the picture is gone and the cup back.
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_FALSE(cup(1)->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    // The picture has no parent any more, so its position is converted through the drag panel it
    // flew on.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), world);
    EXPECT_FLOAT_EQ(dragged->getScale(), 50.0f / 80.0f);  // the cup skeleton's box is 50 wide
    dragged->release();
    expectFull(machine, 1);
}

TEST_F(JamMachineTest,
       UnderTheTutorialsStartStepTheStartedStationMakesAndPoursInASecondEachUntilTheNextStart) {
    JamMachine* machine = build();
    // The step has to stand before the tap, since the start is what shortens the times and moves
    // the tutorial on to "Gt2_1_5".
    setGuide("Gt2_1_4");
    ASSERT_TRUE(machine->activeMachine(0));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt2_1_5"});
    EXPECT_DOUBLE_EQ(slot(machine, 0).at("totalwaittime").asDouble(), 3.0);
    // Here "play" is sped up instead of slowed: 1.5 s of animation in a 1 s pour.
    EXPECT_FLOAT_EQ(cup(0)->getTimeScale(), 1.5f);
    stepSeconds(0.95f);
    expectMaking(machine, 0);
    stepSeconds(0.1f);
    expectPouring(machine, 0);
    // The full cup completes the tutorial's next step.
    setGuide("Gt2_1_6");
    stepSeconds(0.9f);
    expectPouring(machine, 0);
    stepSeconds(0.1f);
    expectFull(machine, 0);
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt2_1_5", "Gt2_1_7"}));

    // Outside the step the station's next start gives it its own times back.
    setGuide("");
    machine->dragfromMachine(0);
    machine->removeJamMachine(0);
    // The shortened cup did not use up the first making: this one still takes 6 s, and only the
    // one after it takes the whole 9 s.
    expectCycle(machine, 0, 6.0f, 3.0f);
    machine->removeJamMachine(0);
    expectCycle(machine, 0, 9.0f, 3.0f);
    EXPECT_EQ(m_guideKeys.size(), 2u);
}

TEST_F(JamMachineTest, APauseHoldsTheMakingAndItsLoopOrThePourAndResumingGoesOnFromWhereItStood) {
    JamMachine* machine = build();
    ASSERT_TRUE(machine->activeMachine(0));
    const int loop = soundStarts("voice/Chocolate_Sauce").back();
    stepSeconds(2.0f);
    machine->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    // Two of the 6 s have passed, so 4 s are left. The value is kept to show below that not a
    // fraction of it drains during the pause.
    const double left = slot(machine, 0).at("waittime").asDouble();
    EXPECT_NEAR(left, 4.0, 0.05);
    // Far longer than the 4 s left, so a making that ran on would have reached the pour.
    stepSeconds(10.0f);
    expectMaking(machine, 0);
    EXPECT_DOUBLE_EQ(slot(machine, 0).at("waittime").asDouble(), left);
    EXPECT_TRUE(isPaused(loop));
    machine->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    // Counted without the pause these checks fall at 5.9 and 6.05 s, around the end of the 6 s
    // making.
    stepSeconds(3.9f);
    expectMaking(machine, 0);
    stepSeconds(0.15f);
    expectPouring(machine, 0);

    // Paused mid-pour: the cup and the shrinking sauce stand still, the stream runs on.
    stepSeconds(1.0f);
    machine->pauseMachine();
    const float scale = picture("MaterialEnd_Image", 0)->getScale();
    // The cup's place in "play" is compared as well as the picture's scale, because the two move
    // separately and each must stop.
    const float poured = cup(0)->getCurrent(0)->getTrackTime();
    stepSeconds(5.0f);
    expectPouring(machine, 0);
    EXPECT_FLOAT_EQ(picture("MaterialEnd_Image", 0)->getScale(), scale);
    EXPECT_FLOAT_EQ(cup(0)->getCurrent(0)->getTrackTime(), poured);
    machine->resumeMachine();
    // Some 1.05 s of the 3 s pour had run before the pause, so the checks fall at about 2.95 and
    // 3.15 s of it.
    stepSeconds(1.9f);
    expectPouring(machine, 0);
    stepSeconds(0.2f);
    expectFull(machine, 0);
}
