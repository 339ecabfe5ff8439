/*
 * Drives the salad machine and its bowls with taps and counted timer ticks, then reads back their
 * records, nodes, sounds and events. A tap takes the machine's status from 0 to 1, the tick that
 * uses up the wait takes it to 2, and the next tick posts the finish event and returns it to 0.
 * The shared fixture listens for that event and passes the salad to the bowls, provided a test has
 * built them by then. The bowls are also tested alone, by calling their add, touch, remove and
 * fly-back methods directly. Machine and bowls are read through the fixture's two pointers, so a
 * build helper must run before the readers that use its pointer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/western/SaladMachine.h"
#include "restaurants/western/SaladSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

// The western restaurant's salad machine (2018: "time" 2, 3 and 4 by level) and its three bowls (2022) on
// the sample tree's layouts. The salad (1049) goes on to 1057 at the bowls; a test may state its own "wt".
// Every "Event_FinishFoodJump" is routed as the level and the scene route it: the next stage to its
// station, the bowls' foods into addSalad.
class SaladTest : public StationTest {
protected:
    // The salad's row is joined from three pieces so that a subclass can change its wait through
    // saladWait(). The hook's text brings its own leading comma, which lets an empty result still
    // leave valid JSON: "ct": 0 is then followed directly by "upid".
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 3;
        tables.food = R"([
  {"sid": 3, "ID": 1049, "name": "Salad", "did": 2018, "ct": 0)" +
                      saladWait() + R"(, "upid": 1057},
  {"sid": 3, "ID": 1057, "name": "Bowl of salad", "did": 2022, "ct": 2, "wt": 0}
])";
        tables.facility = R"([
  {"sid": 3, "ID": 2018, "name": "Salad machine", "lv": [{"time": 2, "num": 1}, {"time": 3, "num": 1},
                                                         {"time": 4, "num": 1}]},
  {"sid": 3, "ID": 2022, "name": "Salad bowls", "lv": [{"time": 0, "num": 3}]}
])";
        tables.compose = R"([{"sid": 3, "psid": 1057, "hecheng": [1057]}])";
        const std::string scene = "res/GameScene/Scene/WesternFood/";
        for (int n = 1; n <= 3; ++n) {
            tables.sampleFiles.push_back(scene + "SaladMachine/SaladMachine" + std::to_string(n) +
                                         ".csb.json");
            tables.sampleFiles.push_back(scene + "SaladSlaver/Salad/SaladLv" + std::to_string(n) +
                                         ".csb.json");
        }
        tables.sampleFiles.push_back(scene + "SaladMachine/SaladEffect.csb.json");
        tables.sampleFiles.push_back(scene + "SaladSlaver/SaladSlaver.csb.json");
        for (const char* sheet : {"Gameshop/3/Gameshop3", "Material/3/Material3"})
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/") + sheet + ".plist.json");
        tables.frames = {{"AllRes/Picture/Gameshop/3/salad.png", 55, 40}};
        for (const char* sound : {"Chocolate_Sauce", "Chocolate_Sauce_Tips", "Salad_In_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {2018, 2022};
        tables.foods = {1049};
        return tables;
    }

    // The salad's "wt" member as its row writes it; empty: the row has none.
    virtual std::string saladWait() const { return R"(, "wt": 6)"; }

    // The listener looks at m_bowls when the event arrives, not when it is registered, so tests
    // may build the bowls later or leave them out. For the salad it receives 1049, reads "upid"
    // 1057, finds that row's "did" 2022 and calls addSalad(3, 1057).
    void SetUp() override {
        StationTest::SetUp();
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "Event_FinishFoodJump", [this](EventCustom* event) {
                DataManager* data = DataManager::shareDataManager();
                const VariantMap* food = data->getFoodData(3, *static_cast<const int*>(event->getUserData()));
                // Without bowls the event is dropped here, which lets the machine be tested alone.
                // A food with no "upid", such as 1057, ends here too. The next stage's row is used
                // unchecked below, so an "upid" in these tables must name a row that exists.
                if (!food || !food->contains("upid") || !m_bowls) return;
                const int next = food->at("upid").asInt();
                if (data->getFoodData(3, next)->at("did").asInt() == 2022) m_bowls->addSalad(3, next);
            });
    }

    SaladMachine* buildMachine() {
        m_machine = place(SaladMachine::create(3, 2018));
        return m_machine;
    }
    SaladSlaver* buildBowls() { return m_bowls = place(SaladSlaver::create(3, 1, 2022)); }

    // In these tests 0 is idle, 1 is stirring and 2 is finished but not yet handed on.
    int status() const { return m_machine->getSaladData().at("status").asInt(); }
    float waitLeft() const { return m_machine->getSaladData().at("waittime").asFloat(); }
    int audioId() const { return m_machine->getSaladData().at("audioid").asInt(); }
    Node* machineNode(const std::string& name) const { return UiManager::GetChildByName(m_machine, name); }
    std::string light() const {
        return dynamic_cast<ImageView*>(machineNode("Light_Image"))->getPictureName();
    }
    // Compares with exactly one action, so a second stirring action started on top of the first
    // would fail as well as a missing one.
    bool stirring() const { return machineNode("SaladEffect")->getNumberOfRunningActions() == 1; }
    // The foods the bowls hold, by bowl.
    std::vector<int> bowlTags() const {
        std::vector<int> tags;
        for (Node* bowl : m_bowls->getOperateVec()) tags.push_back(bowl->getTag());
        return tags;
    }
    // Ticks of the machine's 0.1 s timer, counted from its creation.
    void tick(int count = 1) { step(6 * count); }

    SaladMachine* m_machine = nullptr;
    SaladSlaver* m_bowls = nullptr;
};

class SaladMachineTest : public SaladTest {};

// The expected wait is the salad's "wt" less the level's "time": 6 - 2 = 4, 6 - 3 = 3 and 6 - 4 =
// 2. Level 5 lies past the three entries, so it uses the last one and also waits 2.
TEST_F(SaladMachineTest, EachOwnedLevelLoadsItsLayoutIdleAndAnUnownedMachineIsNotBuilt) {
    struct Case {
        int level;
        int layout;
        int wait;
    };
    // A level past "lv" takes its last entry, and says so.
    const Case cases[] = {{0, 1, 4}, {1, 2, 3}, {2, 3, 2}, {5, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setEquipmentLevel(2018, c.level);
        // The capture starts afresh for each case, otherwise a message logged by an earlier level
        // would count for this one.
        Log::stopCapture();
        Log::startCapture();
        ASSERT_NE(buildMachine(), nullptr);
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        EXPECT_EQ(Log::capturedContains("past its"), c.level == 5);
        EXPECT_NE(machineNode("SaladMachine" + std::to_string(c.layout)), nullptr);
        EXPECT_TRUE(machineNode("SaladEffect")->isVisible());
        EXPECT_FALSE(machineNode("Cover_Image")->isVisible());
        EXPECT_EQ(light(), "AllRes/Picture/Material/3/wf104.png");
        EXPECT_EQ(m_machine->getCollisionPanel(), machineNode("Collision_Panel"));
        const VariantMap& record = m_machine->getSaladData();
        EXPECT_EQ(record.at("originid").asInt(), 1049);
        EXPECT_EQ(record.at("jumpid").asInt(), 1057);
        EXPECT_EQ(record.at("totalwaittime").asInt(), c.wait);
        EXPECT_EQ(record.at("waittime").asInt(), c.wait);
        EXPECT_EQ(status(), 0);
        EXPECT_EQ(audioId(), -1);
        m_machine->removeFromParent();
    }
    // Level -1 stands for a machine the player does not own, and create() answers it with null.
    setEquipmentLevel(2018, -1);
    EXPECT_EQ(SaladMachine::create(3, 2018), nullptr);
}

// Follows one salad through the whole cycle and taps at each stage. The tap is accepted in status
// 0 and refused in 1 and 2, and a refused tap neither restarts the sound nor changes the wait.
TEST_F(SaladMachineTest, ATapStirsUnderTheCoverAndASecondTapIsRefusedUntilTheSaladIsHandedOn) {
    buildMachine();
    buildBowls();
    ASSERT_TRUE(m_machine->activeMachine());
    EXPECT_EQ(status(), 1);
    EXPECT_TRUE(machineNode("Cover_Image")->isVisible());
    EXPECT_EQ(light(), "AllRes/Picture/Material/3/wf105.png");
    EXPECT_TRUE(isPlaying(audioId()));
    EXPECT_EQ(soundOf(audioId()), "voice/Chocolate_Sauce");
    EXPECT_TRUE(stirring());
    // The id is kept because the record's "audioid" goes back to -1 when the salad is handed on,
    // while the test still has to ask whether this loop was stopped.
    const int loop = audioId();

    tick(3);
    EXPECT_FALSE(m_machine->activeMachine());
    EXPECT_EQ(timesPlayed("voice/Chocolate_Sauce"), 1);
    EXPECT_EQ(audioId(), loop);
    EXPECT_FLOAT_EQ(waitLeft(), 3.7f);

    // Three ticks have passed, so 38 more make 41. Taking 0.1 from 4 forty times in single
    // precision leaves slightly more than zero, and one further tick is needed to reach the end.
    tick(38);  // the 41st tick ends the wait
    EXPECT_EQ(status(), 2);
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/Chocolate_Sauce_Tips"), 1);
    EXPECT_FALSE(stirring());
    EXPECT_TRUE(machineNode("SaladEffect")->isVisible());
    // Finishing and handing on are separate ticks. In between, the salad still occupies the
    // machine, so a tap is refused and no event has been posted.
    EXPECT_FALSE(m_machine->activeMachine());
    EXPECT_TRUE(m_jumps.empty());

    // This tick posts the event and resets the record in one go: status 0, the full wait of 4 and
    // no sound. The next tap therefore starts a complete new cycle.
    tick();
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(m_jumps, std::vector<int>{1049});
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, -1, -1}));
    EXPECT_FALSE(machineNode("Cover_Image")->isVisible());
    EXPECT_EQ(light(), "AllRes/Picture/Material/3/wf104.png");
    EXPECT_EQ(waitLeft(), 4.0f);
    EXPECT_EQ(audioId(), -1);
    EXPECT_TRUE(m_machine->activeMachine());
    EXPECT_EQ(timesPlayed("voice/Chocolate_Sauce"), 2);
}

// Checks that the tutorial's one second replaces the wait for a single salad. Ten ticks of 0.1 s
// end it, the ninth does not, and after the reset the next salad waits 4 again and needs 41 ticks.
TEST_F(SaladMachineTest, AtItsTutorialStepTheSaladTakesOneSecondAndTheNextOneItsOwnWait) {
    buildMachine();
    setGuide("Gt3_8_2");
    ASSERT_TRUE(m_machine->activeMachine());
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt3_8_3"});
    EXPECT_FLOAT_EQ(waitLeft(), 1.0f);
    tick(9);
    EXPECT_EQ(status(), 1);
    tick();
    EXPECT_EQ(status(), 2);

    // Handing the salad on completes the step that waits for it.
    setGuide("Gt3_8_4");
    tick();
    EXPECT_EQ(m_jumps, std::vector<int>{1049});
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt3_8_3", "Gt3_8_5"}));

    ASSERT_TRUE(m_machine->activeMachine());
    EXPECT_EQ(waitLeft(), 4.0f);
    tick(41);
    EXPECT_EQ(status(), 2);
    tick();
    EXPECT_EQ(m_guideKeys.size(), 2u);  // outside the steps, nothing is reported
}

// Pausing stops the countdown and the sound, while the stirring action keeps running, which is
// what the test's name means by "not the stirring".
TEST_F(SaladMachineTest, APauseKeepsTheWaitAndTheLoopButNotTheStirring) {
    buildMachine();
    ASSERT_TRUE(m_machine->activeMachine());
    tick(5);
    const int loop = audioId();
    const float left = waitLeft();
    m_machine->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    tick(20);
    // Compared exactly, since a paused machine takes nothing off. After the resume one tick costs
    // one tenth, so the 20 ticks spent paused are not caught up.
    EXPECT_EQ(waitLeft(), left);
    EXPECT_TRUE(stirring());
    m_machine->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    tick();
    EXPECT_FLOAT_EQ(waitLeft(), left - 0.1f);
    EXPECT_EQ(status(), 1);
}

// The salad's wait by its "wt" against the level's "time" 2, counted in single-precision tenths: the tick
// that ends it, and the salad in a bowl one tick later.
struct WaitCase {
    // A piece of the JSON row with its leading comma, in the form saladWait() returns; empty means
    // that the row has no "wt" at all.
    const char* wt;
    int total;
    // Counted from the tap, with the first tick after it as 1.
    int finishTick;
};

// GoogleTest finds this overload by the argument's type and uses it to name the parameter in its
// output, in place of a dump of the struct's bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << "\"wt\" member \"" << c.wt << "\"";
}

class SaladMachineWaitTest : public SaladTest, public testing::WithParamInterface<WaitCase> {
protected:
    std::string saladWait() const override { return GetParam().wt; }
};

TEST_P(SaladMachineWaitTest, TheSaladFinishesOnTheTickItsWaitRunsOutAndLandsInABowlOnTheNext) {
    const WaitCase& c = GetParam();
    buildMachine();
    buildBowls();
    EXPECT_EQ(m_machine->getSaladData().at("totalwaittime").asInt(), c.total);
    ASSERT_TRUE(m_machine->activeMachine());
    // With no wait the salad finishes on the first tick, so there is no earlier tick on which a
    // positive rest could be seen, and this check has to be left out.
    if (c.finishTick > 1) {
        tick(c.finishTick - 1);
        EXPECT_EQ(status(), 1);
        EXPECT_GT(waitLeft(), 0.0f);
    }
    tick();
    EXPECT_EQ(status(), 2);
    EXPECT_LE(waitLeft(), 0.0f);
    // The bowls must still be empty on the finishing tick, because the event that fills one is
    // posted on the tick after it.
    EXPECT_EQ(bowlTags(), (std::vector<int>{-1, -1, -1}));
    tick();
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, -1, -1}));
}

INSTANTIATE_TEST_SUITE_P(Waits, SaladMachineWaitTest,
                         testing::Values(WaitCase{R"(, "wt": 6)", 4, 41},   // 40 tenths leave a rest
                                         WaitCase{R"(, "wt": -1)", 2, 20},  // the level's "time"
                                         WaitCase{"", 0, 1}));              // no "wt": no wait

class SaladBowlsTest : public SaladTest {
protected:
    Node* bowlNode(const std::string& name) const { return UiManager::GetChildByName(m_bowls, name); }
};

// Level -1, a salad that is not owned, shows layout 1 just as level 0 does; from there the layout
// is the level plus one.
TEST_F(SaladBowlsTest, TheBowlsShowTheLayoutOfTheSaladsOwnedLevel) {
    struct Case {
        int level;
        int layout;
    };
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setFoodLevel(1049, c.level);
        Log::stopCapture();
        Log::startCapture();
        ASSERT_NE(buildBowls(), nullptr);
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        ASSERT_EQ(m_bowls->getOperateVec().size(), 3u);
        ASSERT_EQ(m_bowls->getCollisionVec().size(), 3u);
        for (int bowl = 0; bowl < 3; ++bowl) {
            const std::string n = std::to_string(bowl + 1);
            Node* look = m_bowls->getOperateVec()[static_cast<size_t>(bowl)];
            EXPECT_EQ(look->getName(), "SaladLv" + std::to_string(c.layout));
            EXPECT_EQ(look->getParent(), bowlNode("SaladNode" + n));
            // A single child shows that just the chosen layout hangs in the bowl's node, with no
            // other level's look left beside it.
            EXPECT_EQ(look->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(look->getAnchorPoint(), Vec2(0.5f, 0.0f));
            EXPECT_FALSE(look->isVisible());
            EXPECT_EQ(look->getTag(), -1);
            EXPECT_EQ(m_bowls->getCollisionVec()[static_cast<size_t>(bowl)], bowlNode("Collision_Panel" + n));
        }
        EXPECT_EQ(m_bowls->getfreeSaladBowlindex(), 0);
        m_bowls->removeFromParent();
    }
}

// A bowl is free when its tag is -1, not when it is hidden. Lifting bowl 2 hides it and parks its
// panel but keeps its tag, so no bowl is free until removeSalad() clears the tag and brings the
// panel home.
TEST_F(SaladBowlsTest, SaladsFillTheFirstEmptyBowlAndOneWithEveryBowlFullIsLostInSilence) {
    buildBowls();
    for (int salad = 0; salad < 3; ++salad) m_bowls->addSalad(3, 1057);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, 1057, 1057}));
    EXPECT_EQ(timesPlayed("voice/Salad_In_Plate"), 3);
    for (Node* bowl : m_bowls->getOperateVec()) EXPECT_TRUE(bowl->isVisible());
    EXPECT_EQ(m_bowls->getfreeSaladBowlindex(), -1);

    m_bowls->addSalad(3, 1057);
    EXPECT_EQ(timesPlayed("voice/Salad_In_Plate"), 3);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, 1057, 1057}));

    // Bowl 2 is lifted and served: it is the next one filled, with whatever food the level sends.
    Node* panel = m_bowls->getCollisionVec()[1];
    const Vec2 panelHome = panel->getPosition();
    m_bowls->touchSalad(1);
    EXPECT_FALSE(m_bowls->getOperateVec()[1]->isVisible());
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(m_bowls->getfreeSaladBowlindex(), -1);
    m_bowls->removeSalad(1);
    EXPECT_EQ(panel->getPosition(), panelHome);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, -1, 1057}));
    EXPECT_FALSE(m_bowls->getOperateVec()[1]->isVisible());
    EXPECT_EQ(m_bowls->getfreeSaladBowlindex(), 1);
    // The food 9999 has no row in the tables, yet the bowl takes it: for shop 3 the id is stored
    // as it comes.
    m_bowls->addSalad(3, 9999);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, 9999, 1057}));
    EXPECT_TRUE(m_bowls->getOperateVec()[1]->isVisible());
}

TEST_F(SaladBowlsTest, AnotherRestaurantsFoodIsReportedAndNotHeld) {
    buildBowls();
    m_bowls->addSalad(4, 1057);
    EXPECT_TRUE(Log::capturedContains("addSalad shopid is error"));
    EXPECT_EQ(bowlTags(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(timesPlayed("voice/Salad_In_Plate"), 0);
}

// Dropping the salad outside any target must leave the bowl as it was before the touch: same food,
// visible again, panel at home. The bowl stays hidden until the flight ends, so the salad is not
// seen twice.
TEST_F(SaladBowlsTest, ASaladDroppedNowhereFliesBackAtItsBowlsWidthAndShowsAgain) {
    buildBowls();
    m_bowls->addSalad(3, 1057);
    m_bowls->addSalad(3, 1057);
    Node* bowl = m_bowls->getOperateVec()[1];
    Node* panel = m_bowls->getCollisionVec()[1];
    const Vec2 panelHome = panel->getPosition();
    m_bowls->touchSalad(1);

    const Vec2 home = bowl->getParent()->convertToWorldSpace(bowl->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/3/salad.png", home + Vec2(0.0f, 1500.0f));
    // The end of the flight takes the picture off its parent, which could destroy it. The extra
    // reference keeps it alive for the position and scale checks, and the release below gives it
    // back.
    dragged->retain();
    m_bowls->SaladfallingToHolder(dragged, 1);
    // The flight is still under way after 0.45 s and over after 0.55 s, so its length is pinned
    // down between these two readings.
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(bowl->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    // The bowl picture is 110 points wide, the dragged salad 55.
    EXPECT_FLOAT_EQ(dragged->getScale(), 2.0f);
    dragged->release();
    EXPECT_TRUE(bowl->isVisible());
    EXPECT_EQ(panel->getPosition(), panelHome);
    EXPECT_EQ(bowlTags(), (std::vector<int>{1057, 1057, -1}));
}
