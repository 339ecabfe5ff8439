/*
 * Checks the bar's mixer from filling a cup, through the timed mix, to the finished drink being
 * used or flown back. build() places a mixer at a given level in m_mixer, which the other helpers
 * read, so it comes first in a test. drop() fills a cup, activeMachine() or the Make button starts
 * the mix, and time then passes either by direct updateProcess() calls, for exact tick counts, or
 * through stepSeconds(), which also runs actions and the scheduler. Results are read from the
 * cup's record, its nodes and the recorded sounds and tutorial keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "level/machines/MachineParking.h"
#include "restaurants/bar/BarWineMachine.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBar = 7;
constexpr int kMixer = 2055;
// One tick of the mixer. The tests count 20 of them for a mix of 2 seconds, so a tick is 0.1 s.
constexpr float kDt = BarWineMachine::kInterval;

}  // namespace

// The mixer on the sample tree's layout and pictures, over tables of its own: the cup's foods 1155-1161 and
// the empty cup; rum on the rocks 4500 [1163, 1159, 1161] and 4503 [1163, 1159, 1156], and 4504 [1163,
// 1160] without a picture. Levels: "time" 2 / "num" 1, "time" 2 / "num" 3, "time" 0 / "num" 3.
class BarWineMachineTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBar;
        std::string foods = "[";
        // Makes nine food records, 1155 to 1163. "sp" is the id less 1150, so 5 for 1155 and 12
        // for 1162, but 0 for the empty cup 1163.
        for (int id = 1155; id <= 1163; ++id)
            foods += (id > 1155 ? ", " : "") + std::string(R"({"sid": 7, "ID": )") + std::to_string(id) +
                     R"(, "name": "F", "did": 2054, "ct": 2, "lv": [{"sp": )" +
                     std::to_string(id == 1163 ? 0 : id - 1150) + "}]}";
        // The drink 4500 gets a food record too, so a test can offer a known food that no cup
        // accepts.
        tables.food = foods + R"(, {"sid": 7, "ID": 4500, "name": "Rum", "did": 2055, "ct": 2}])";
        tables.facility = R"([{"sid": 7, "ID": 2055, "name": "Mixer", "lv": [{"time": 2, "num": 1},
  {"time": 2, "num": 3}, {"time": 0, "num": 3}]}])";
        // The lists begin with 1163, because a cup holds that id from the start and it counts in
        // the match.
        tables.compose = R"([{"sid": 7, "psid": 4500, "hecheng": [1163, 1159, 1161]},
  {"sid": 7, "psid": 4503, "hecheng": [1163, 1159, 1156]}, {"sid": 7, "psid": 4504, "hecheng": [1163, 1160]}])";
        tables.sampleFiles = {"res/GameScene/Scene/BarScene/BarWineMachine/BarWineMachine.csb.json",
                              "res/AllRes/Data/7/7.json",
                              "res/AllRes/Picture/Gameshop/7/Gameshop7.plist.json",
                              "res/AllRes/Picture/Common/Common.plist.json"};
        for (const char* sound : {"Make_Click", "rectification", "complete", "Pickup_wine", "TakeUp_Plate",
                                  "Food_Drop", "Infunde_wine", "Ice_Infunde"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kMixer};
        for (int id = 1155; id <= 1163; ++id) tables.foods.push_back(id);
        return tables;
    }

    BarWineMachine* build(int level) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kMixer, level);
        m_mixer = place(BarWineMachine::create(kBar, 1, kMixer));
        // Sounds played while building are forgotten here, so the counts in a test start from
        // zero.
        AudioEngine::clearCalls();
        return m_mixer;
    }
    // Cups are counted from 0 in calls and from 1 in node names: cup 0 has "Make_Button1".
    Node* named(const char* name, int cup) const {
        return UiManager::GetChildByName(m_mixer, name + std::to_string(cup + 1));
    }
    Button* make(int cup) const { return dynamic_cast<Button*>(named("Make_Button", cup)); }
    float bar(int cup) const { return dynamic_cast<LoadingBar*>(named("LoadingBar", cup))->getPercent(); }
    // The search is limited to one cup's MixCup node, so a digit in these names is not a cup
    // number: "Whisky_Image1" and "Whisky_Image2" both belong to the same cup.
    ImageView* inCup(int cup, const char* name) const {
        return dynamic_cast<ImageView*>(UiManager::GetChildByName(named("MixCup", cup), name));
    }
    const VariantMap& cupRecord(int cup) const { return m_mixer->getCupData().at(cup).asMap(); }
    // The states seen in these tests are -1 for a locked cup, 0 for one being filled, 1 while
    // mixing and 2 when the drink is ready.
    int status(int cup) const { return cupRecord(cup).at("status").asInt(); }
    // Asks first and adds only on a yes, so addMaterial() is not reached for a food the query
    // refuses.
    bool drop(int food, int cup = 0) {
        return m_mixer->isUsefullMaterial(kBar, food, cup) && m_mixer->addMaterial(kBar, food, cup);
    }
    std::vector<int> held(int cup) const {
        std::vector<int> ids;
        for (const Variant& id : m_mixer->getMaterialVec(cup)) ids.push_back(id.asInt());
        return ids;
    }
    // Returns the number of the tick at which the drink appeared, counted from 1, or -1 if the
    // limit ran out. The ticks spent stay spent, so a second call goes on from where the first
    // stopped.
    int ticksToDrink(int cup, int limit = 100) {
        for (int tick = 1; tick <= limit; ++tick) {
            m_mixer->updateProcess(kDt);
            if (status(cup) == 2) return tick;
        }
        return -1;
    }
    void runTutorial(const std::string& key) {
        GlobalData* store = GlobalData::shareGlobalData();
        // An existing row is set back to status 0. Otherwise a new one is appended and the index
        // is emptied and built again, so that lookups can find it.
        if (VariantMap* row = store->getGuideDataById(kBar, 1)) {
            (*row)["status"] = 0;
        } else {
            store->guideRows.emplace_back(VariantMap{{"shopid", kBar}, {"chapterid", 1}, {"status", 0}});
            store->guideDataIndex.clear();
            store->initDBGuideKeyData();
        }
        setGuide(key);
    }

    BarWineMachine* m_mixer = nullptr;
};

TEST_F(BarWineMachineTest, TheLevelsNumOpensTheFirstCupsAndAnUnownedMixerLocksThemAll) {
    struct Case {
        int level;
        std::vector<int> statuses;
    };
    // "num" 1 opens only the first cup and "num" 3 all of them. Locked cups still hold 1163 and
    // have a picture tagged -1, so the same checks run for both kinds.
    for (const Case& c : {Case{0, {0, -1, -1}}, Case{1, {0, 0, 0}}, Case{-1, {-1, -1, -1}}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        for (int cup = 0; cup < BarWineMachine::kCups; ++cup) {
            SCOPED_TRACE(cup);
            const bool open = c.statuses[cup] == 0;
            EXPECT_EQ(status(cup), c.statuses[cup]);
            EXPECT_EQ(named("LockImage", cup)->isVisible(), !open);
            EXPECT_EQ(named("MixCup", cup)->isVisible(), open);
            EXPECT_FALSE(make(cup)->isEnabled());
            EXPECT_EQ(held(cup), std::vector<int>{1163});
            EXPECT_EQ(m_mixer->getOperateMaterialImgVec()->at(cup)->getTag(), -1);
            EXPECT_EQ(m_mixer->isUsefullMaterial(kBar, 1155, cup), open);
        }
    }
}

TEST_F(BarWineMachineTest, ACupTakesOneLiquorOneLeftFruitAndNoFoodTwice) {
    build(1);
    struct Drop {
        int food;
        bool taken;
    };
    // 1160 is refused because 1159 has already filled the liquor's place, and 1157 because 1156
    // has taken the left fruit's. 1162 and 4500 have records but no place in a cup, and 1154 has
    // no record at all.
    const std::vector<Drop> drops = {{1159, true},  {1160, false}, {1159, false}, {1156, true},
                                     {1157, false}, {1155, true},  {1158, true},  {1161, true},
                                     {1161, false}, {1162, false}, {4500, false}, {1154, false}};
    for (const Drop& d : drops) EXPECT_EQ(drop(d.food), d.taken) << d.food;
    // The ids are kept in the order of the drops, after the 1163 the cup began with.
    EXPECT_EQ(held(0), (std::vector<int>{1163, 1159, 1156, 1155, 1158, 1161}));
    // Each shows in its place; a garnish by the player's level of it.
    for (const char* shown : {"Whisky_Image1", "Whisky_Image2", "FruitL_Image", "FruitR_Image",
                              "Drinks_Image", "Ice_Image", "Cup_Image", "Cover_Image"})
        EXPECT_TRUE(inCup(0, shown)->isVisible()) << shown;
    for (const char* hidden : {"Vodka_Image1", "Vodka_Image2"}) EXPECT_FALSE(inCup(0, hidden)->isVisible());
    EXPECT_EQ(inCup(0, "FruitL_Image")->getPictureName(), "AllRes/Picture/Gameshop/7/bar71.png");
    // Another cup starts anew; the other liquor and fruit go there; a foreign shop is refused and reported.
    setFoodLevel(kBar, 1157, 2);
    EXPECT_TRUE(drop(1160, 1));
    EXPECT_TRUE(drop(1157, 1));
    EXPECT_EQ(inCup(1, "FruitL_Image")->getPictureName(), "AllRes/Picture/Gameshop/7/bar76.png");
    // The third cup is open and still empty, so the shop number is the one reason left to refuse
    // 1155.
    EXPECT_FALSE(m_mixer->isUsefullMaterial(1, 1155, 2));
    // Seven drops were taken in the two cups and the sounds add up to the same, 3 + 1 + 3, so the
    // refused ones played none of these.
    EXPECT_EQ(timesPlayed("voice/Infunde_wine"), 3);
    EXPECT_EQ(timesPlayed("voice/Ice_Infunde"), 1);
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 3);
}

// Make lights at the drop that completes a drink and goes dark at one that breaks it.
TEST_F(BarWineMachineTest, MakeLightsWhileTheCupIsADrinkAndADrinkMixesForTheLevelsTime) {
    build(0);
    EXPECT_TRUE(drop(1159));
    EXPECT_FALSE(make(0)->isEnabled());
    EXPECT_TRUE(drop(1161));
    EXPECT_TRUE(make(0)->isEnabled());
    EXPECT_EQ(cupRecord(0).at("jumpid").asInt(), 4500);
    // The match is exact: with 1155 added, [1163, 1159, 1161, 1155] is no dish any more, and
    // "jumpid" falls from 4500 to -1.
    EXPECT_TRUE(drop(1155));
    EXPECT_FALSE(make(0)->isEnabled());
    EXPECT_EQ(cupRecord(0).at("jumpid").asInt(), -1);
    // Empties the cup back to 1163, so that the next two drops make 4500 again.
    m_mixer->removeMaterial(0);
    drop(1159);
    drop(1161);

    ASSERT_TRUE(m_mixer->activeMachine(0));
    EXPECT_EQ(status(0), 1);
    EXPECT_FALSE(make(0)->isEnabled());
    // The panel is parked for the length of the mix and is back from there once the drink is
    // ready.
    EXPECT_EQ(named("Collision_Panel", 0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(timesPlayed("voice/Make_Click"), 1);
    // The sound's id is taken now, so the end of the loop can be checked after the mix is over.
    const int loop = cupRecord(0).at("audioid").asInt();
    EXPECT_EQ(soundOf(loop), "voice/rectification");
    // Mixing, it takes nothing.
    EXPECT_FALSE(m_mixer->isUsefullMaterial(kBar, 1158, 0));
    // After 19 ticks 1.9 of the 2 seconds are gone, which the bar shows as 95 %. The twentieth
    // tick ends the mix and puts the bar back to 0.
    EXPECT_EQ(ticksToDrink(0, 19), -1);
    EXPECT_NEAR(bar(0), 95.0f, 0.01f);
    EXPECT_EQ(ticksToDrink(0, 1), 1);
    // The arguments are the full length and the time left, so nothing left gives 100. The bar
    // itself reads 0 by now because finishing resets it.
    EXPECT_FLOAT_EQ(BarWineMachine::percentMixed(2.0f, 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(bar(0), 0.0f);
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/complete"), 1);
    ImageView* drink = m_mixer->getOperateMaterialImgVec()->at(0);
    EXPECT_EQ(drink->getTag(), 4500);
    EXPECT_TRUE(drink->isVisible());
    EXPECT_FALSE(named("MixCup", 0)->isVisible());
    EXPECT_FLOAT_EQ(named("MixCup", 0)->getRotation(), 0.0f);
    EXPECT_NE(named("Collision_Panel", 0)->getPosition(), MachineParking::parkingPoint());
    // Finished, it takes nothing either, until the drink is used.
    EXPECT_FALSE(m_mixer->isUsefullMaterial(kBar, 1158, 0));
    m_mixer->touchMaterial(0);
    EXPECT_FALSE(drink->isVisible());
    EXPECT_EQ(timesPlayed("voice/Pickup_wine"), 1);
    // Using the drink returns the cup to state 0 with only 1163 in it, and 1158, refused a moment
    // ago, is welcome again.
    m_mixer->removeMaterial(0);
    EXPECT_EQ(status(0), 0);
    EXPECT_EQ(held(0), std::vector<int>{1163});
    EXPECT_EQ(m_mixer->getOperateMaterialImgVec()->at(0)->getTag(), -1);
    EXPECT_TRUE(named("MixCup", 0)->isVisible());
    EXPECT_TRUE(m_mixer->isUsefullMaterial(kBar, 1158, 0));
}

// Pressed through its button, the cup closes and shakes on the scheduler's tick.
TEST_F(BarWineMachineTest, TheMakeButtonStartsTheMixAndTheCupShakesUntilTheDrinkShows) {
    build(0);
    drop(1159);
    drop(1161);
    tapWidget("Make_Button1");
    EXPECT_EQ(status(0), 1);
    // At 0.3 s the cover and the fruit are in their closed places and the cup still has an action
    // running.
    stepSeconds(0.3f);
    EXPECT_EQ(inCup(0, "Cover_Image")->getPosition(), Vec2(-2.21f, 60.14f));
    EXPECT_EQ(inCup(0, "FruitL_Image")->getPosition(), Vec2(30.42f, 75.04f));
    EXPECT_NE(named("MixCup", 0)->getNumberOfRunningActions(), 0u);
    // This brings the total to 2.3 s, past the 2 s mix, so the drink is ready and the shaking has
    // to have stopped.
    stepSeconds(2.0f);
    EXPECT_EQ(status(0), 2);
    EXPECT_EQ(named("MixCup", 0)->getNumberOfRunningActions(), 0u);
}

TEST_F(BarWineMachineTest, TheTutorialsFirstMixLastsOneSecondAndARefusedMakeKeepsTheButtonOn) {
    build(0);
    runTutorial("Gt7_1_2");
    EXPECT_FALSE(drop(1159));  // at this step only 1155 into the first cup
    EXPECT_TRUE(drop(1155));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt7_1_3"});
    // The 1155 has to go, since no drink in the tables contains it and the steps below need 4500.
    m_mixer->removeMaterial(0);
    m_guideKeys.clear();
    setGuide("Gt7_1_6");
    EXPECT_TRUE(drop(1159));
    setGuide("Gt7_1_7");
    EXPECT_TRUE(drop(1161));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt7_1_7", "Gt7_1_8"}));
    // The cup is already a full 4500, but making it belongs to "Gt7_1_8". At the earlier key the
    // press is refused, and the button must stay lit or the step could not be finished.
    setGuide("Gt7_1_7");
    EXPECT_FALSE(m_mixer->activeMachine(0));
    EXPECT_TRUE(make(0)->isEnabled());
    EXPECT_EQ(status(0), 0);
    setGuide("Gt7_1_8");
    m_guideKeys.clear();
    ASSERT_TRUE(m_mixer->activeMachine(0));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt7_1_9"});
    setGuide("Gt7_1_9");
    m_mixer->updateProcess(kDt);
    // A second of the level's two is left after the first tick: the bar starts part-filled.
    EXPECT_NEAR(bar(0), 55.0f, 0.01f);
    // The 1 adds the tick already made by hand: ten ticks of 0.1 s make the one second.
    EXPECT_EQ(ticksToDrink(0) + 1, 10);
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt7_1_9", "Gt7_1_10"}));
}

TEST_F(BarWineMachineTest, APauseHoldsTheCountdownAndTheLoop) {
    build(0);
    drop(1159);
    drop(1161);
    m_mixer->activeMachine(0);
    stepSeconds(0.55f);
    const float left = cupRecord(0).at("waittime").asFloat();
    const int loop = cupRecord(0).at("audioid").asInt();
    m_mixer->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    // Three seconds is more than the mix had left, so a countdown that kept running would have
    // ended in state 2.
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(cupRecord(0).at("waittime").asFloat(), left);
    EXPECT_EQ(status(0), 1);
    m_mixer->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    // A little longer than one tick, so the countdown has moved at least once after resuming.
    stepSeconds(0.15f);
    EXPECT_LT(cupRecord(0).at("waittime").asFloat(), left);
}

// A filling cup carried away hides only its glass; dropped nowhere it flies back to the glass, a drink to
// its picture, at 3000 points a second.
TEST_F(BarWineMachineTest, ACupOrADrinkDroppedNowhereFliesBackAt3000PointsASecond) {
    build(0);
    drop(1159);
    m_mixer->touchSpecialMaterial(0);
    EXPECT_FALSE(inCup(0, "Cup_Image")->isVisible());
    EXPECT_TRUE(inCup(0, "Whisky_Image1")->isVisible());
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 1);
    Node* panel = named("Collision_Panel", 0);
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    // Starts a dragged picture 600 points to the side, 0.2 s away at this speed: still in flight
    // at 0.15 s, gone at 0.25 s. The tag is set before the call and differs by what is carried,
    // kCocktail for the cup itself and 4500 for a drink.
    auto flyBack = [&](Node* to, const std::string& frame, int tag) {
        const Vec2 place = to->getParent()->convertToWorldSpace(to->getPosition());
        ImageView* dragged = pickUp(frame, place + Vec2(600.0f, 0.0f));
        dragged->setTag(tag);
        dragged->retain();
        m_mixer->fallingToMachine(dragged, 0);
        stepSeconds(0.15f);
        EXPECT_NE(dragged->getParent(), nullptr);
        stepSeconds(0.1f);
        EXPECT_EQ(dragged->getParent(), nullptr);
        dragged->release();
    };
    flyBack(inCup(0, "Cup_Image"), "AllRes/Picture/Gameshop/7/MixGlass.png", BarWineMachine::kCocktail);
    EXPECT_TRUE(inCup(0, "Cup_Image")->isVisible());
    EXPECT_NE(panel->getPosition(), MachineParking::parkingPoint());
    // The trip costs the cup nothing: the 1159 is still in it, so adding 1161 below completes
    // 4500.
    EXPECT_EQ(held(0), (std::vector<int>{1163, 1159}));

    drop(1161);
    m_mixer->activeMachine(0);
    ticksToDrink(0);
    m_mixer->touchMaterial(0);
    ImageView* drink = m_mixer->getOperateMaterialImgVec()->at(0);
    flyBack(drink, "AllRes/Picture/Gameshop/7/dish4500.png", 4500);
    EXPECT_TRUE(drink->isVisible());
    EXPECT_NE(panel->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(status(0), 2);
}

// A mix of no length shows 0 % and its drink comes at the first tick; a drink without a picture stands as
// the empty picture with its id (logged).
TEST_F(BarWineMachineTest, AMixOfNoLengthEndsAtTheFirstTickAndADrinkWithoutPictureKeepsItsId) {
    build(2);
    drop(1160);
    ASSERT_TRUE(make(0)->isEnabled());
    ASSERT_TRUE(m_mixer->activeMachine(0));
    // Capture starts before the tick because the missing picture is logged when the drink is put
    // out, and the count at the end wants exactly one such line.
    Log::startCapture();
    m_mixer->updateProcess(kDt);
    EXPECT_EQ(status(0), 2);
    EXPECT_FLOAT_EQ(bar(0), 0.0f);
    // A length of 0 yields 0 and not a division by zero, even with the time left already below
    // zero.
    EXPECT_FLOAT_EQ(BarWineMachine::percentMixed(0.0f, -0.1f), 0.0f);
    ImageView* drink = m_mixer->getOperateMaterialImgVec()->at(0);
    EXPECT_EQ(drink->getTag(), 4504);
    EXPECT_TRUE(drink->isVisible());
    EXPECT_EQ(drink->getPictureName(), "AllRes/Picture/Common/null.png");
    EXPECT_EQ(linesWith(Log::stopCapture(), "drink 4504 has no picture"), 1);
}
