#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/bar/BarIceMachine.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBar = 7;
constexpr int kIceMachine = 2056;
constexpr int kIce = 1161;
constexpr float kDt = BarIceMachine::kInterval;

}  // namespace

// The ice machine on the sample tree's layout, over tables of its own: the ice has "wt" -1, so a batch
// takes the level's "time": 1, 2, 5, 10, 20 and 0 seconds at levels 0 to 5.
class BarIceMachineTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBar;
        tables.food = R"([{"sid": 7, "ID": 1161, "name": "Ice", "did": 2056, "ct": 2, "wt": -1}])";
        tables.facility = R"([{"sid": 7, "ID": 2056, "name": "Ice machine", "lv": [{"time": 1}, {"time": 2},
  {"time": 5}, {"time": 10}, {"time": 20}, {"time": 0}]}])";
        tables.compose = R"([{"sid": 7, "psid": 1161, "hecheng": [1161]}])";
        tables.sampleFiles = {"res/GameScene/Scene/BarScene/BarIceMachine/BarIceMachine.csb.json",
                              "res/AllRes/Picture/Material/7/Material7.plist.json",
                              "res/AllRes/Picture/Gameshop/7/Gameshop7.plist.json"};
        for (const char* sound : {"Roast_Turkey", "foodripe1", "Ice_pickup"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kIceMachine};
        tables.foods = {kIce};
        return tables;
    }

    BarIceMachine* build(int level) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kIceMachine, level);
        m_machine = place(BarIceMachine::create(kBar, 1, kIceMachine));
        AudioEngine::clearCalls();
        return m_machine;
    }
    ImageView* ice(int portion) const { return m_machine->getOperateMaterialImgVec()->at(portion); }
    ImageView* light(int n) const {
        return dynamic_cast<ImageView*>(
            UiManager::GetChildByName(m_machine, "Light_Image" + std::to_string(n + 1)));
    }
    Node* cover() const { return UiManager::GetChildByName(m_machine, "Cover_Image"); }
    int lit() const {
        int count = 0;
        for (int n = 0; n < BarIceMachine::kLights; ++n) count += light(n)->isVisible() ? 1 : 0;
        return count;
    }
    int touchable() const {
        int count = 0;
        for (ImageView* portion : *m_machine->getOperateMaterialImgVec())
            count += portion->isVisible() && portion->getTag() == kIce ? 1 : 0;
        return count;
    }
    // The portion a touch on the one panel takes, as the level engine walks them: the first shown and
    // tagged, none while the panel is parked.
    int touched() const {
        if (m_machine->getCollision()->getPosition() == MachineParking::parkingPoint()) return -1;
        for (int portion = 0; portion < BarIceMachine::kPortions; ++portion)
            if (ice(portion)->isVisible() && ice(portion)->getTag() != -1) return portion;
        return -1;
    }
    // Ticks the machine by hand until its batch is ready; the number of ticks (at most limit).
    int ticksToBatch(int limit = 200) {
        for (int tick = 1; tick <= limit; ++tick) {
            m_machine->updateProcess(kDt);
            if (!m_machine->isProducing()) return tick;
        }
        return -1;
    }
    void takeAll() {
        for (int n = 0; n < BarIceMachine::kPortions; ++n) {
            const int portion = touched();
            m_machine->touchMaterial(portion);
            m_machine->removeMaterial(portion);
        }
    }

    BarIceMachine* m_machine = nullptr;
};

TEST_F(BarIceMachineTest, ABatchEndsAtTheFirstTickWhoseRemainderIsZeroOrLess) {
    struct Case {
        int level;
        float seconds;
        int ticks;
    };
    const Case cases[] = {{0, 1, 6}, {1, 2, 10}, {2, 5, 26}, {3, 10, 51}, {4, 20, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ASSERT_NE(build(c.level), nullptr);
        const VariantMap& record = m_machine->getSlotData().at(0).asMap();
        EXPECT_FLOAT_EQ(record.at("totalwaittime").asFloat(), c.seconds);
        m_machine->actionMachine();
        EXPECT_EQ(record.at("waittime").getType(), Variant::Type::Int);
        EXPECT_EQ(ticksToBatch(), c.ticks);
        EXPECT_EQ(touchable(), BarIceMachine::kPortions);
    }
}

// A running batch loops "voice/Roast_Turkey" and slides the cover in; the lights fill up as the wait goes;
// ready, all five portions show together, the cover slides out and the lights go once it is there.
TEST_F(BarIceMachineTest, ABatchSlidesTheCoverFillsTheLightsAndShowsFivePortionsAtOnce) {
    build(1);  // 2 s
    EXPECT_EQ(touchable(), 0);
    EXPECT_EQ(lit(), 0);
    m_machine->actionMachine();
    const int loop = m_machine->getSlotData().at(0).asMap().at("audioid").asInt();
    EXPECT_EQ(soundOf(loop), "voice/Roast_Turkey");
    EXPECT_TRUE(isPlaying(loop));
    stepSeconds(0.35f);
    EXPECT_EQ(cover()->getPosition(), Vec2(-28.85f, 45.03f));
    // After the first tick: floor((2 - 1.8 + 0.2) / 2 * 8).
    EXPECT_EQ(lit(), 1);
    stepSeconds(1.0f);  // six ticks: floor((2 - 0.8 + 0.2) / 2 * 8)
    EXPECT_EQ(lit(), 5);
    EXPECT_EQ(touchable(), 0);
    stepSeconds(0.7f);
    EXPECT_FALSE(m_machine->isProducing());
    EXPECT_EQ(touchable(), BarIceMachine::kPortions);
    EXPECT_EQ(lit(), BarIceMachine::kLights);
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_EQ(m_machine->getSlotData().at(0).asMap().at("audioid").asInt(), -1);
    stepSeconds(0.35f);
    EXPECT_EQ(cover()->getPosition(), Vec2(80.15f, 45.03f));
    EXPECT_EQ(lit(), 0);
}

// At "Gt7_1_1" a batch lasts 1 s whatever its base wait, the lights measured against the whole of it.
TEST_F(BarIceMachineTest, AtGt7_1_1ABatchTakesSixTicksItsLightsMeasuredAgainstTheBaseWait) {
    build(2);  // 5 s
    setGuide("Gt7_1_1");
    EXPECT_TRUE(m_machine->isguideEvent());
    m_machine->actionMachine();
    EXPECT_EQ(m_machine->getSlotData().at(0).asMap().at("waittime").asInt(), 1);
    m_machine->updateProcess(kDt);
    EXPECT_EQ(lit(), static_cast<int>(std::floor((5.0 - 0.6) / 5.0 * 8)));
    EXPECT_FLOAT_EQ(m_machine->getSlotData().at(0).asMap().at("totalwaittime").asFloat(), 5.0f);
    EXPECT_EQ(ticksToBatch() + 1, 6);
}

// Only the lowest portion left can be taken, none while one is dragged; a failed drop brings that one back
// and starts nothing; the next batch starts at the fifth use, not before.
TEST_F(BarIceMachineTest, PortionsLeaveLowestFirstAndTheNextBatchStartsAtTheFifthUse) {
    build(0);
    m_machine->actionMachine();
    ASSERT_EQ(ticksToBatch(), 6);
    Node* panel = m_machine->getCollision();
    const Vec2 home = panel->getPosition();
    ASSERT_EQ(touched(), 0);
    m_machine->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Ice_pickup"), 1);
    EXPECT_FALSE(ice(0)->isVisible());
    EXPECT_EQ(ice(0)->getTag(), kIce);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(touched(), -1);

    // Dropped nowhere, 600 points away: back in 0.2 s at 3000 points a second.
    const Vec2 place = ice(0)->getParent()->convertToWorldSpace(ice(0)->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/7/bar1161.png", place + Vec2(0.0f, 600.0f));
    dragged->retain();
    m_machine->fallingToMachine(dragged, 0);
    stepSeconds(0.15f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_EQ(panel->getPosition(), home);
    EXPECT_EQ(touched(), 0);
    EXPECT_EQ(touchable(), BarIceMachine::kPortions);
    EXPECT_FALSE(m_machine->isProducing());

    for (int used = 1; used < BarIceMachine::kPortions; ++used) {
        m_machine->touchMaterial(touched());
        m_machine->removeMaterial(used - 1);
        EXPECT_EQ(touched(), used);
        EXPECT_FALSE(m_machine->isProducing()) << used;
    }
    AudioEngine::clearCalls();
    m_machine->touchMaterial(4);
    m_machine->removeMaterial(4);
    EXPECT_TRUE(m_machine->isProducing());
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 1);
    EXPECT_EQ(touchable(), 0);
    EXPECT_EQ(panel->getPosition(), home);
    // A start while producing is ignored.
    m_machine->actionMachine();
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 1);
    EXPECT_EQ(ticksToBatch(), 6);
}

TEST_F(BarIceMachineTest, APauseKeepsTheWaitAndTheLoopAndTheResumedTickStartsANewInterval) {
    build(1);
    stepSeconds(0.1f);
    m_machine->actionMachine();
    stepSeconds(0.15f);  // the first tick
    const VariantMap& record = m_machine->getSlotData().at(0).asMap();
    const int loop = record.at("audioid").asInt();
    ASSERT_FLOAT_EQ(record.at("waittime").asFloat(), 1.8f);
    m_machine->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(record.at("waittime").asFloat(), 1.8f);
    m_machine->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(record.at("waittime").asFloat(), 1.8f);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(record.at("waittime").asFloat(), 1.6f);
}

// A base wait of 0 divides nothing: the batch comes at the first tick with every light on.
TEST_F(BarIceMachineTest, ABaseWaitOfNoneLightsAllEightInTheFinishingTick) {
    build(5);
    m_machine->actionMachine();
    m_machine->updateProcess(kDt);
    EXPECT_FALSE(m_machine->isProducing());
    EXPECT_EQ(touchable(), BarIceMachine::kPortions);
    EXPECT_EQ(lit(), BarIceMachine::kLights);
    EXPECT_EQ(BarIceMachine::litLights(-1.0f, -0.2f, kDt), BarIceMachine::kLights);
}

// The machine's picture follows its level; a level outside the four shows the nearest. Not owned, it is
// built and never starts.
TEST_F(BarIceMachineTest, ThePictureFollowsTheLevelAndAnUnownedMachineNeverStarts) {
    struct Case {
        int level;
        const char* picture;
    };
    for (const Case& c :
         {Case{0, "bar61"}, Case{2, "bar63"}, Case{3, "bar64"}, Case{5, "bar64"}, Case{-1, "bar61"}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        auto* picture = dynamic_cast<ImageView*>(UiManager::GetChildByName(m_machine, "MachineImage"));
        EXPECT_EQ(picture->getPictureName(), std::string("AllRes/Picture/Material/7/") + c.picture + ".png");
    }
    m_machine->actionMachine();
    stepSeconds(3.0f);
    EXPECT_FALSE(m_machine->isProducing());
    EXPECT_EQ(touchable(), 0);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 0);
}

// Ice without "wt" is made nowhere: every start hands it on.
class BarIceWithoutWaitTest : public BarIceMachineTest {
protected:
    StationTables tables() const override {
        StationTables tables = BarIceMachineTest::tables();
        tables.food = R"([{"sid": 7, "ID": 1161, "name": "Ice", "did": 2056, "ct": 2}])";
        return tables;
    }
};

TEST_F(BarIceWithoutWaitTest, EachStartPostsTheIceOnAndMakesNothing) {
    build(0);
    m_machine->actionMachine();
    m_machine->actionMachine();
    EXPECT_EQ(m_jumps, (std::vector<int>{kIce, kIce}));
    EXPECT_FALSE(m_machine->isProducing());
    EXPECT_FLOAT_EQ(m_machine->getSlotData().at(0).asMap().at("totalwaittime").asFloat(), 0.0f);
}
