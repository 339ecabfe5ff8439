/*
 * Drives the three sushi stations through whole makings and checks each stage against the station
 * records, the widgets and the sounds. The foods laid are looked up in a composition table; the
 * Make button then starts a run that scheduler ticks carry through rolling, countdown and
 * unrolling to a finished dish, which is carried off and either flies back or is served.
 * makeStations must run before the helpers that read m_stations, and equipment and food levels are
 * set before it. The tutorial tests add a guide key, which limits what a station accepts and moves
 * on when a step is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SushiStationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/sushi/SuShiSlaver.h"

using namespace engine;

class SuShiSlaverTest : public SushiStationTest {
protected:
    // The stations, built now; the scheduler takes their tick on from the next frame, after which a tick
    // comes every six frames.
    SuShiSlaver* makeStations() {
        m_stations = place(SuShiSlaver::create(kSushi, kChapter, 2027));
        step(1);
        return m_stations;
    }
    // Ten ticks make one second: each takes 0.1 off the time that is running, so a test can name
    // the exact tick at which a stage changes.
    void ticks(int count) { step(6 * count); }

    Node* root(int station) const { return m_stations->getChildren().at(static_cast<size_t>(station)); }
    Button* make(int station) const { return find<Button>("Make_Button", root(station)); }
    ImageView* picture(int station, int position) const {
        return find<ImageView>("Material_Image" + std::to_string(position), root(station));
    }
    Panel* cut(int station) const { return find<Panel>("Cut_Panel", root(station)); }
    Node* materials(int station) const { return findNode("Material_Panel", root(station)); }
    Node* effect(int station) const { return findNode("Effect_Node", root(station)); }
    ImageView* circle(int station) const { return find<ImageView>("Circle_Image", root(station)); }
    // Gives null unless the holder has exactly one child and that child is a ProgressTimer, so
    // check it before use where the timer is in question.
    ProgressTimer* timer(int station) const {
        Node* holder = findNode("Process_TimerNode", root(station));
        return holder->getChildrenCount() == 1 ? dynamic_cast<ProgressTimer*>(holder->getChildren().front())
                                               : nullptr;
    }
    ImageView* dish(int station) const {
        return m_stations->getOperateSuShiSlaver()[static_cast<size_t>(station)];
    }
    Panel* hitPanel(int station) const { return m_stations->getCollisionVec()[static_cast<size_t>(station)]; }

    const VariantMap& record(int station) const {
        return m_stations->getStationData()[static_cast<size_t>(station)].asMap();
    }
    // -1 is locked, 0 takes ingredients, 1 rolls, 2 counts down, 3 unrolls and 4 holds the
    // finished dish.
    int status(int station) const { return record(station).at("status").asInt(); }
    // -2 while nothing is laid, 1072 with the base alone, then the id of the matching composition
    // row, or -1 for a list without one. Once the dish is finished it holds the dish's id: 4460
    // becomes 4418.
    int content(int station) const { return record(station).at("materialid").asInt(); }
    // The dish the station would make as it stands: -1 when empty, and 4425, the failed dish,
    // until a known list names another.
    int madeDish(int station) const { return record(station).at("jumpid").asInt(); }
    // Id of the station's current loop; it is replaced when the next stage starts its own sound.
    int audio(int station) const { return record(station).at("audioid").asInt(); }

    void tapMake(int station) { tap(worldCenterOf(make(station))); }
    // Lays the foods in order, each as the scene drops it: only where the station would take it.
    void lay(int station, const std::vector<int>& foods) {
        for (int food : foods) {
            // A failed ASSERT leaves only this helper, not the test that called it, so the test
            // goes on with the foods laid so far.
            ASSERT_TRUE(m_stations->isUsefullMaterial(food, station)) << food;
            ASSERT_TRUE(m_stations->addMaterial(food, station)) << food;
        }
    }
    // Through the Make button to the finished dish, outside the tutorial ("time" 10).
    void makeDish(int station, const std::vector<int>& foods) {
        lay(station, foods);
        tapMake(station);
        // One tick starts the rolling, 10 roll, 81 count down and 10 unroll, 102 in all. A "time"
        // of 10 leaves 8.0 for the countdown, which needs 81 ticks rather than 80 because of
        // rounding.
        ticks(1 + 10 + 81 + 10);
        ASSERT_EQ(status(station), 4);
    }

    SuShiSlaver* m_stations = nullptr;
};

TEST_F(SuShiSlaverTest, TheLevelsNumOpensTheFirstStationsAndLocksTheOthers) {
    struct Case {
        int level;
        std::vector<int> statuses;
    };
    // Level 0 opens two stations, level 1 all three, and -1, not owned, none; a locked station has
    // the status -1.
    const Case cases[] = {{0, {0, 0, -1}}, {1, {0, 0, 0}}, {-1, {-1, -1, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2027, c.level);
        makeStations();
        ASSERT_NE(m_stations, nullptr);
        const Vec2 places[] = {Vec2(0, 0), Vec2(-133, 0), Vec2(133, 0)};
        for (int station = 0; station < 3; ++station) {
            SCOPED_TRACE(station);
            const bool open = c.statuses[static_cast<size_t>(station)] == 0;
            EXPECT_EQ(status(station), c.statuses[static_cast<size_t>(station)]);
            EXPECT_EQ(root(station)->getPosition(), places[station]);
            EXPECT_EQ(findNode("Lock_Image", root(station))->isVisible(), !open);
            // These hold for open and locked stations alike and must be read before the base is
            // laid below, which changes the content.
            EXPECT_EQ(content(station), -2);
            EXPECT_EQ(madeDish(station), -1);
            EXPECT_EQ(make(station)->getTag(), station);
            EXPECT_FALSE(make(station)->isEnabled());
            EXPECT_FALSE(effect(station)->isVisible());
            ASSERT_NE(timer(station), nullptr);
            EXPECT_FALSE(timer(station)->isVisible());
            EXPECT_EQ(timer(station)->getType(), ProgressTimer::Type::Radial);
            EXPECT_FALSE(circle(station)->isVisible());
            EXPECT_EQ(dish(station)->getPictureName(), "AllRes/Picture/Common/null.png");
            EXPECT_EQ(dish(station)->getTag(), -1);
            EXPECT_FALSE(dish(station)->isVisible());
            EXPECT_EQ(m_stations->isUsefullMaterial(1072, station), open);
            EXPECT_EQ(m_stations->addMaterial(1072, station), open);
            EXPECT_EQ(picture(station, 1)->isVisible(), open);
        }
        m_stations->removeFromParent();
    }
}

TEST_F(SuShiSlaverTest, TheChecklistShowsTheBaseByStationAndTheOthersByTheIngredientsLevel) {
    setFoodLevel(1075, 1);
    setFoodLevel(1078, 2);
    setFoodLevel(1073, -1);
    setFoodLevel(1070, 3);
    makeStations();
    const std::string gameshop = "AllRes/Picture/Gameshop/4/";
    const char* bases[] = {"ssf171.png", "ssf170.png", "ssf172.png"};
    for (int station = 0; station < 3; ++station)
        EXPECT_EQ(picture(station, 1)->getPictureName(), gameshop + bases[station]) << station;
    struct Case {
        int position, food;
        const char* picture;
    };
    // Positions do not follow the food ids; the tag on each picture is what ties it to its food.
    // The names come from the levels set above: 1075 at level 1 gives ssf159.png.
    const Case cases[] = {{1, 1072, "ssf171.png"}, {2, 1075, "ssf159.png"}, {3, 1078, "ssf184.png"},
                          {4, 1073, "ssf173.png"},  // not owned: level 0's
                          {5, 1074, "ssf167.png"}, {6, 1077, "ssf179.png"}, {7, 1076, "ssf164.png"},
                          {8, 1071, "ssf176.png"}, {9, 1070, "ssf163.png"}};  // past the table: the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ImageView* shown = picture(0, c.position);
        EXPECT_EQ(shown->getTag(), c.food);
        EXPECT_FALSE(shown->isVisible());
        EXPECT_EQ(shown->getPictureName(), gameshop + c.picture);
    }
}

TEST_F(SuShiSlaverTest, TheBaseComesFirstEachIngredientOnceAndWithOneMoreTheStationCanStart) {
    makeStations();
    AudioEngine::clearCalls();
    EXPECT_FALSE(m_stations->isUsefullMaterial(1079, 0));  // none of the nine
    EXPECT_FALSE(m_stations->addMaterial(1075, 0));
    EXPECT_FALSE(picture(0, 2)->isVisible());
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 0);
    EXPECT_EQ(content(0), -2);

    EXPECT_TRUE(m_stations->addMaterial(1072, 0));
    EXPECT_TRUE(picture(0, 1)->isVisible());
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 1);
    EXPECT_EQ(content(0), 1072);
    // The base alone already has the failed dish on its way, but Make stays off until a second
    // food is down.
    EXPECT_EQ(madeDish(0), 4425);
    EXPECT_FALSE(make(0)->isEnabled());
    EXPECT_FALSE(m_stations->isUsefullMaterial(1072, 0));
    EXPECT_FALSE(m_stations->addMaterial(1072, 0));
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 1);

    EXPECT_TRUE(m_stations->isUsefullMaterial(1075, 0));
    EXPECT_TRUE(m_stations->addMaterial(1075, 0));
    EXPECT_TRUE(picture(0, 2)->isVisible());
    EXPECT_EQ(content(0), 4460);
    EXPECT_EQ(madeDish(0), 4418);
    EXPECT_TRUE(make(0)->isEnabled());
    EXPECT_FALSE(make(1)->isEnabled());
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 2);
}

TEST_F(SuShiSlaverTest, TheCompositionTableNamesTheDishAndAnUnknownListMakesTheFailedDishForGood) {
    struct Case {
        std::vector<int> foods;
        int content, dish;
    };
    const Case cases[] = {
        {{1072, 1075}, 4460, 4418},
        {{1072, 1075, 1073}, 4461, 4419},
        {{1072, 1071}, 4462, 4416},
        {{1072, 1077}, 4463, 4425},            // a dish on its way without "upid"
        {{1072, 1074}, -1, 4425},              // a list the table does not know
        {{1072, 1071, 1075, 1073}, -1, 4425},  // unknown once, unknown for good: [1072, 1075, 1073] is known
        {{1075, 1073}, -2, -1},                // never laid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.foods));
        makeStations();
        AudioEngine::clearCalls();
        // addMaterial is called directly because lay would assert on the last case, whose foods
        // are refused. In the sixth case the content goes to 1072, to 4462 with 1071, then to -1
        // with 1075, and 1073 cannot bring it back.
        for (int food : c.foods) m_stations->addMaterial(food, 0);
        EXPECT_EQ(content(0), c.content);
        EXPECT_EQ(madeDish(0), c.dish);
        // Only a content of -2 means that nothing was laid. An unknown list still takes its foods,
        // so {1072, 1074} expects two drops and two pictures.
        const int laid = c.content == -2 ? 0 : static_cast<int>(c.foods.size());
        EXPECT_EQ(timesPlayed("voice/Food_Drop"), laid);
        for (int position = 1; position <= 9; ++position) {
            const int food = picture(0, position)->getTag();
            const bool listed = std::find(c.foods.begin(), c.foods.end(), food) != c.foods.end();
            EXPECT_EQ(picture(0, position)->isVisible(), laid > 0 && listed) << food;
        }
        m_stations->removeFromParent();
    }
}

TEST_F(SuShiSlaverTest, AMakeRollsForOneSecondCountsDownTheRestOfTheTimeAndUnrolls) {
    makeStations();
    // Read before the start, since the rolling shrinks the panel to nothing and the unrolling must
    // bring it back to this height.
    const float height = cut(0)->getContentSize().height;
    lay(0, {1072, 1075});
    AudioEngine::clearCalls();
    tapMake(0);
    EXPECT_EQ(status(0), 1);
    EXPECT_FALSE(make(0)->isEnabled());
    // The hit panel is parked from the start until the dish is done, which keeps touches off a
    // working station.
    EXPECT_EQ(hitPanel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(dish(0)->getTag(), 4418);
    EXPECT_FALSE(dish(0)->isVisible());
    EXPECT_EQ(dish(0)->getChildrenCount(), 1u);  // the dish's drawing: one piece
    EXPECT_EQ(dish(0)->getParent(), findNode("Food_Node", root(0)));
    EXPECT_EQ(timesPlayed("voice/Make_Click"), 1);

    // One tick starts the rolling, and nothing else.
    ticks(1);
    EXPECT_TRUE(effect(0)->isVisible());
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 1);
    EXPECT_EQ(soundOf(audio(0)), "voice/Food_Make");
    EXPECT_TRUE(isPlaying(audio(0)));
    EXPECT_FLOAT_EQ(cut(0)->getContentSize().height, height);
    // The starting tick costs no time, which is why the rolling ends 11 ticks after the tap and
    // not 10.
    EXPECT_FLOAT_EQ(record(0).at("animatiiontime").asFloat(), 1.0f);

    ticks(9);
    EXPECT_EQ(status(0), 1);
    // Nine tenths of the second are gone, so a tenth of the height is left; the tolerance covers
    // the rounding of repeated 0.1 steps.
    EXPECT_NEAR(cut(0)->getContentSize().height, height * 0.1f, 0.01f);
    // The loop's id is kept because the record is about to hold the countdown's; the old loop must
    // be stopped, not just forgotten.
    const int rolling = audio(0);
    ticks(1);  // the 10th after the start
    EXPECT_EQ(status(0), 2);
    EXPECT_NEAR(cut(0)->getContentSize().height, 0.0f, 0.01f);
    EXPECT_TRUE(effect(0)->isVisible());
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(timer(0)->isVisible());
    EXPECT_FLOAT_EQ(timer(0)->getPercentage(), 100.0f);
    EXPECT_TRUE(circle(0)->isVisible());
    EXPECT_FALSE(isPlaying(rolling));
    EXPECT_EQ(soundOf(audio(0)), "voice/Count_Down");
    EXPECT_TRUE(isPlaying(audio(0)));

    ticks(1);
    // The share is the remaining time over 8.0: 7.9 / 8.0 gives 98.75.
    EXPECT_FLOAT_EQ(timer(0)->getPercentage(), 7.9f / 8.0f * 100.0f);
    ticks(79);
    EXPECT_EQ(status(0), 2);  // 80 steps of 0.1 leave a little above 0 in single precision
    EXPECT_GT(record(0).at("waittime").asFloat(), 0.0f);
    const int counting = audio(0);
    ticks(1);  // the 81st
    EXPECT_EQ(status(0), 3);
    EXPECT_FALSE(materials(0)->isVisible());
    EXPECT_TRUE(dish(0)->isVisible());
    EXPECT_FALSE(timer(0)->isVisible());
    EXPECT_FLOAT_EQ(timer(0)->getPercentage(), 0.0f);
    EXPECT_FALSE(circle(0)->isVisible());
    EXPECT_EQ(timesPlayed("voice/foodripe1"), 1);
    EXPECT_FALSE(isPlaying(counting));
    EXPECT_EQ(soundOf(audio(0)), "voice/Food_Make");
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 1);
    EXPECT_EQ(hitPanel(0)->getPosition(), MachineParking::parkingPoint());

    ticks(9);
    EXPECT_EQ(status(0), 3);
    ticks(1);  // the unrolling's 10th
    EXPECT_EQ(status(0), 4);
    EXPECT_EQ(content(0), 4418);
    EXPECT_NEAR(cut(0)->getContentSize().height, height, 0.01f);
    EXPECT_FALSE(isPlaying(audio(0)));
    EXPECT_FALSE(effect(0)->isVisible());
    EXPECT_NE(hitPanel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(dish(0)->isVisible());
    EXPECT_EQ(status(1), 0);
}

TEST_F(SuShiSlaverTest, WhileItWorksAStationTakesNoIngredientAndGivesNoDish) {
    makeStations();
    lay(0, {1072, 1075});
    tapMake(0);
    AudioEngine::clearCalls();
    for (int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        while (status(0) < stage) ticks(1);
        EXPECT_EQ(hitPanel(0)->getPosition(), MachineParking::parkingPoint());
        // Food 1073 would fit here, as [1072, 1075, 1073] is a known list, so the refusal comes
        // from the work in progress alone.
        EXPECT_FALSE(m_stations->isUsefullMaterial(1073, 0));
        EXPECT_FALSE(m_stations->addMaterial(1073, 0));
        m_stations->dragfromMachine(0);
        EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 0);
    }
    EXPECT_FALSE(picture(0, 4)->isVisible());
    // Meanwhile another station takes ingredients as before.
    EXPECT_TRUE(m_stations->addMaterial(1072, 1));
}

TEST_F(SuShiSlaverTest, AFinishedDishDroppedNowhereFliesBackAndOnceServedTheStationIsEmpty) {
    makeStations();
    makeDish(0, {1072, 1075});
    const Vec2 panelHome = hitPanel(0)->getPosition();
    AudioEngine::clearCalls();
    m_stations->dragfromMachine(0);
    EXPECT_FALSE(dish(0)->isVisible());
    EXPECT_EQ(hitPanel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 1);
    // The status stays 4 while the dish is carried, because the dish may still come back; it is
    // removeSuShiSlaver that clears the station.
    EXPECT_EQ(status(0), 4);

    const Vec2 home = dish(0)->getParent()->convertToWorldSpace(dish(0)->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/4/ssf171.png", home + Vec2(-1500.0f, 0.0f));
    // The flight ends with the picture leaving its parent, and this reference keeps it readable
    // until the release.
    dragged->retain();
    m_stations->fallingToSuShiSlaver(dragged, 0);
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    dragged->release();
    EXPECT_TRUE(dish(0)->isVisible());
    EXPECT_EQ(hitPanel(0)->getPosition(), panelHome);
    EXPECT_EQ(status(0), 4);
    EXPECT_EQ(dish(0)->getTag(), 4418);

    // Taken again, then served.
    m_stations->dragfromMachine(0);
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 2);
    m_stations->removeSuShiSlaver(0);
    EXPECT_EQ(status(0), 0);
    EXPECT_EQ(content(0), -2);
    EXPECT_EQ(madeDish(0), -1);
    // The panel of ingredients, hidden since the countdown ended, is shown again while each
    // picture in it is hidden, ready for a new list.
    EXPECT_TRUE(materials(0)->isVisible());
    EXPECT_EQ(hitPanel(0)->getPosition(), panelHome);
    EXPECT_FALSE(make(0)->isEnabled());
    for (int position = 1; position <= 9; ++position) EXPECT_FALSE(picture(0, position)->isVisible());
    EXPECT_EQ(dish(0)->getTag(), -1);
    EXPECT_FALSE(dish(0)->isVisible());
    EXPECT_EQ(dish(0)->getPictureName(), "AllRes/Picture/Common/null.png");
    // One child is left, the empty dish picture. An old dish left behind here would add another
    // with each serving.
    EXPECT_EQ(findNode("Food_Node", root(0))->getChildrenCount(), 1u);
    // The next dish starts as the first did.
    EXPECT_TRUE(m_stations->addMaterial(1072, 0));
    EXPECT_EQ(content(0), 1072);
}

TEST_F(SuShiSlaverTest, PausingFreezesTheCountdownItsLoopAndTheRunningAnimation) {
    makeStations();
    lay(0, {1072, 1075});
    tapMake(0);
    // The first tick starts the rolling and the next two take it to about 0.8 s.
    ticks(3);  // rolling
    Node* mat = findNode("Mat_Image", effect(0));
    ASSERT_NE(mat, nullptr);
    m_stations->pauseMachine();
    EXPECT_TRUE(isPaused(audio(0)));
    // The mat turns by the effect's own animation, so holding the time in the record alone would
    // leave it moving.
    EXPECT_TRUE(effect(0)->isPaused());
    const float left = record(0).at("animatiiontime").asFloat();
    const float turned = mat->getRotation();
    ticks(5);
    EXPECT_FLOAT_EQ(record(0).at("animatiiontime").asFloat(), left);
    EXPECT_FLOAT_EQ(mat->getRotation(), turned);
    m_stations->resumeMachine();
    EXPECT_TRUE(isPlaying(audio(0)));
    EXPECT_FALSE(effect(0)->isPaused());
    ticks(1);
    EXPECT_GT(mat->getRotation(), turned);
    while (status(0) < 2) ticks(1);
    // About 5.0 of 8.0 is left here, a share of 62.5.
    ticks(30);
    const float wait = record(0).at("waittime").asFloat();
    const float share = timer(0)->getPercentage();
    m_stations->pauseMachine();
    EXPECT_TRUE(isPaused(audio(0)));
    EXPECT_EQ(soundOf(audio(0)), "voice/Count_Down");
    // Three seconds would be 30 ticks, enough to take 5.0 down to 2.0 if the pause let them
    // through.
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(record(0).at("waittime").asFloat(), wait);
    EXPECT_FLOAT_EQ(timer(0)->getPercentage(), share);
    EXPECT_EQ(status(0), 2);
    m_stations->resumeMachine();
    EXPECT_TRUE(isPlaying(audio(0)));
    // After the pause the time goes on from where it stood: one tick costs 0.1, and the paused
    // seconds are not made up.
    ticks(1);
    EXPECT_FLOAT_EQ(record(0).at("waittime").asFloat(), wait - 0.1f);
}

TEST_F(SuShiSlaverTest, InATutorialOnlyItsMakeKeysStartAMakingOfTwoSecondsOnAnyStation) {
    struct Case {
        const char* key;
        const char* posts;
    };
    const Case cases[] = {{"Gt4_1_5", "Gt4_1_6"}, {"Gt4_1_15", "Gt4_1_16"}, {"Gt4_8_4", "Gt4_8_5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setGuide("");
        makeStations();
        // The foods go down before the tutorial starts, because a running one may refuse them on
        // this station.
        lay(1, {1072, 1075});
        runTutorial(c.key);
        m_guideKeys.clear();
        tapMake(1);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posts});
        EXPECT_EQ(status(1), 1);
        ticks(1 + 10);
        ASSERT_EQ(status(1), 2);
        ticks(1);
        // The tutorial shortens the countdown to 2.0, but the share is still measured against 8.0:
        // 1.9 / 8.0 gives 23.75.
        EXPECT_FLOAT_EQ(timer(1)->getPercentage(), 1.9f / 8.0f * 100.0f);
        ticks(18);
        EXPECT_EQ(status(1), 2);
        ticks(1);  // the 20th tick of the countdown
        EXPECT_EQ(status(1), 3);
        m_stations->removeFromParent();
    }

    // Any other key of a running tutorial: the button does nothing and stays enabled.
    setGuide("");
    makeStations();
    lay(0, {1072, 1075});
    runTutorial("Gt4_1_6");
    m_guideKeys.clear();
    tapMake(0);
    EXPECT_TRUE(m_guideKeys.empty());
    EXPECT_EQ(status(0), 0);
    EXPECT_TRUE(make(0)->isEnabled());
    EXPECT_NE(hitPanel(0)->getPosition(), MachineParking::parkingPoint());
}

TEST_F(SuShiSlaverTest, TheTutorialsLayTheirIngredientsOnStationOneOnly) {
    struct Case {
        const char* key;
        std::vector<int> before;  // already on station 1
        int food;
        const char* posts;
    };
    const Case cases[] = {
        {"Gt4_1_2", {}, 1072, "Gt4_1_3"},           {"Gt4_1_3", {1072}, 1077, "Gt4_1_4"},
        {"Gt4_1_4", {1072, 1077}, 1071, "Gt4_1_5"}, {"Gt4_1_13", {}, 1072, "Gt4_1_14"},
        {"Gt4_1_14", {1072}, 1071, "Gt4_1_15"},     {"Gt4_8_2", {}, 1072, "Gt4_8_3"},
        {"Gt4_8_3", {1072}, 1071, "Gt4_8_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setGuide("");
        makeStations();
        // Both stations get the same foods, so a refusal on index 1 can only come from the
        // tutorial. Station one in these names is index 0.
        lay(0, c.before);
        lay(1, c.before);
        runTutorial(c.key);
        m_guideKeys.clear();
        const int other = c.food == 1075 ? 1074 : 1075;
        // The refusals are tried first: the accepted food moves the tutorial on to the next key.
        EXPECT_FALSE(m_stations->addMaterial(c.food, 1));
        // On an empty station 1075 is refused for want of the base anyway, so the check would show
        // nothing about the tutorial.
        if (!c.before.empty()) {
            EXPECT_FALSE(m_stations->addMaterial(other, 0));
        }
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(m_stations->addMaterial(c.food, 0));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posts});
        m_stations->removeFromParent();
    }
}

TEST_F(SuShiSlaverTest, StationOnesFinishedDishCompletesTheTutorialsStepAtMostOnce) {
    makeStations();
    lay(0, {1072, 1075});
    lay(1, {1072, 1075});
    tapMake(0);
    tapMake(1);
    // 101 ticks leave both stations one tick short of the finish, so the key is set just before
    // both dishes complete on the same tick.
    ticks(1 + 10 + 81 + 9);
    runTutorial("Gt4_1_7");
    m_guideKeys.clear();
    ticks(1);
    ASSERT_EQ(status(0), 4);
    ASSERT_EQ(status(1), 4);
    // The store's listener moved the tutorial on to the posted key: no later finish key matches.
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt4_1_7_1"});
}

TEST_F(SuShiSlaverTest, ATimeOfTwoSecondsOrLessShowsNoShareOfACountdownAndEndsItOnItsFirstTick) {
    for (int level : {1, 2}) {  // "time" 2 and 1
        SCOPED_TRACE(level);
        setEquipmentLevel(2027, level);
        makeStations();
        lay(2, {1072, 1075});
        tapMake(2);
        // The countdown gets the time less 2 seconds, and nothing is left of it here: 2 - 2 is 0
        // and 1 - 2 is -1. The rolling still takes its 11 ticks before the countdown shows 0
        // percent.
        ticks(1 + 10);
        ASSERT_EQ(status(2), 2);
        EXPECT_TRUE(timer(2)->isVisible());
        EXPECT_FLOAT_EQ(timer(2)->getPercentage(), 0.0f);
        ticks(1);
        EXPECT_EQ(status(2), 3);
        EXPECT_FLOAT_EQ(timer(2)->getPercentage(), 0.0f);
        m_stations->removeFromParent();
    }
}

TEST_F(SuShiSlaverTest, ADishWithoutAPictureShowsTheEmptyOneAndSaysSo) {
    makeStations();
    lay(0, {1072, 1075, 1073});
    // Restarting the capture drops the lines logged so far, so the count below covers the tap
    // alone; it is started again afterwards, as it was running when the test began.
    Log::stopCapture();
    Log::startCapture();
    tapMake(0);
    const std::vector<std::string> lines = Log::stopCapture();
    Log::startCapture();
    EXPECT_EQ(status(0), 1);
    EXPECT_EQ(dish(0)->getTag(), 4419);
    EXPECT_EQ(dish(0)->getPictureName(), "AllRes/Picture/Common/null.png");
    EXPECT_EQ(dish(0)->getChildrenCount(), 0u);
    EXPECT_EQ(linesWith(lines, "dish 4419 has no picture"), 1);
    ticks(1 + 10 + 81 + 10);
    EXPECT_EQ(status(0), 4);
    EXPECT_EQ(content(0), 4419);
}

// The base without a composition row: what is laid on it is unknown to the table from the first.
class SuShiSlaverWithoutBaseRowTest : public SuShiSlaverTest {
protected:
    std::string composeRows() const override {
        std::string rows = SushiStationTest::composeRows();
        const std::string base = R"({"sid": 4, "psid": 1072, "hecheng": [1072]},)";
        // The text must match the fixture's row to the letter, comma included: if it is not found,
        // find gives npos and erase throws std::out_of_range.
        rows.erase(rows.find(base), base.size());
        return rows;
    }
};

TEST_F(SuShiSlaverWithoutBaseRowTest, TheNextIngredientMakesTheFailedDish) {
    makeStations();
    lay(0, {1072});
    EXPECT_EQ(content(0), 1072);
    lay(0, {1075});
    EXPECT_EQ(content(0), -1);
    EXPECT_EQ(madeDish(0), 4425);
    EXPECT_TRUE(make(0)->isEnabled());
    tapMake(0);
    EXPECT_EQ(dish(0)->getTag(), 4425);
    EXPECT_EQ(dish(0)->getChildrenCount(), 1u);  // the failed dish's drawing
}
