/*
 * Steps a Christmas visitor frame by frame through his whole visit: walk in, open the bubble, take
 * foods, ask for more, run out of time, pay and walk out. Most tests build a lone visitor whose
 * callbacks write into the fixture, so counts paid and requests for a new list can be checked
 * without a level. The last test instead enters a level, lets it make the visitor and follows his
 * pay on to the prize view and the save. Moments in time are mostly checked from both sides: a few
 * frames too early nothing has happened, a few frames later it has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "events/christmas/ChristmasMan.h"
#include "level/GameState.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The visitor on the customer fixture: its foods (4002 with "menu" scale 0.5, 1013 and 1079 with pictures,
// 1020 without), the sample visitor's layout ("popout" 0.3 s, "popin" 0.2 s) and figure (box from -90, 0).
// His visit lasts 10 s; the prize rows give 5 diamonds above 0 foods, 10 above 2, 20 above 4.
class ChristmasManTest : public CustomerFixture {
protected:
    // The base SetUp calls this before startGame(), so the rows are in place when the game reads
    // its tables.
    void beforeStart() override {
        setGroup("ChristmasMan", R"([{"showpercent": 30, "LimitNum": 3, "duration": 10}])");
        setGroup("ChristmasPrize",
                 R"([{"num": 0, "prize": 5}, {"num": 2, "prize": 10}, {"num": 4, "prize": 20}])");
    }

    // Gives null when the visitor cannot be created, before the scene is touched. Both callbacks
    // hold the fixture, so several visitors made in one test all write into the same m_paid and
    // m_asked.
    ChristmasMan* makeVisitor(const std::vector<int>& foods) {
        VariantList list;
        for (int food : foods) list.emplace_back(food);
        ChristmasMan* visitor = ChristmasMan::createWithId(kShop, kChapter, 19, list);
        if (!visitor) return nullptr;
        visitor->setPosition(kStart);
        scene()->addChild(visitor);
        // Keeps only the served count; the other numbers are ignored and the returned 0 adds no
        // delay of the test's own.
        visitor->setPayCallback([this](ChristmasMan*, int served, int, int, int) {
            m_paid.push_back(served);
            return 0.0f;
        });
        // Counts every request, but answers only if m_next was filled beforehand. The new list is
        // handed over from inside the visitor's own callback.
        visitor->setUpDateFoodCallback([this](ChristmasMan* asking) {
            ++m_asked;
            if (m_next.empty()) return;
            asking->updateRoleDemondFood(m_next);
        });
        return visitor;
    }
    // Walks in and steps until his clock runs (fails the test after 5 s).
    void arriveAndStart(ChristmasMan* visitor) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        visitor->activeWithDestination(kSeat);
        ASSERT_GE(stepUntil([visitor] { return visitor->isActive(); }, 5.0f), 0.0f);
    }
    // The check mark on an icon, or null.
    static ImageView* markOf(const ChristmasMan::FoodIcon& icon) {
        // A food without a picture has an icon entry but no image, so it can never carry a mark.
        // Otherwise the mark is found among the image's children by its picture name.
        if (!icon.image) return nullptr;
        for (Node* child : icon.image->getChildren()) {
            auto* picture = dynamic_cast<ImageView*>(child);
            if (picture && picture->getPictureName() == ChristmasMan::kCheckMark) return picture;
        }
        return nullptr;
    }

    // The served counts passed to the pay callback, in order; comparing the whole vector also
    // shows a visitor who pays twice.
    std::vector<int> m_paid;
    int m_asked = 0;
    // Read at the moment he asks, so a test must fill it before the last food's half second is
    // over. Empty means he gets no new list.
    VariantList m_next;
};

TEST_F(ChristmasManTest, EachServedFoodTicksItsOwnIconInWhateverOrderItComes) {
    struct ServeCase {
        const char* what;
        std::vector<int> foods;
        std::vector<int> served;  // in this order
    };
    const ServeCase cases[] = {
        {"three served 2, 3, 1", {4002, 1013, 1079}, {1013, 1079, 4002}},
        // The food without a picture keeps its slot, so the others' marks stay on their own icons.
        {"the first without a picture", {1020, 1013, 1079}, {1079, 1020, 1013}},
        {"the same food twice", {1013, 1013}, {1013, 1013}},
        // Nothing pops, and his clock still starts.
        {"only a food without a picture", {1020}, {1020}},
    };
    for (const ServeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChristmasMan* visitor = makeVisitor(c.foods);
        ASSERT_NE(visitor, nullptr);
        arriveAndStart(visitor);
        const std::vector<ChristmasMan::FoodIcon>& icons = visitor->getFoodIcons();
        ASSERT_EQ(icons.size(), c.foods.size());
        // The test's own model of the ticks, one flag per slot, compared with the icons after
        // every single food.
        std::vector<bool> expected(c.foods.size(), false);
        for (int food : c.served) {
            // Cleared before each food, so that the comparison below sees exactly the one sound
            // this food caused.
            clearSounds();
            ASSERT_TRUE(visitor->receiveFood(food));
            EXPECT_EQ(sounds(), std::vector<std::string>{"voice/Get_Food"});
            // A food ticks the first slot that asks for it and is still open. With {1013, 1013}
            // the first cola sets slot 0; the second finds slot 0 taken and sets slot 1.
            for (size_t i = 0; i < c.foods.size(); ++i) {
                if (!expected[i] && c.foods[i] == food) {
                    expected[i] = true;
                    break;
                }
            }
            for (size_t i = 0; i < icons.size(); ++i) {
                EXPECT_EQ(icons[i].served, expected[i]) << i;
                // The served flag must hold for every slot, but a mark can be looked for only
                // where there is a picture.
                if (icons[i].image) {
                    EXPECT_EQ(markOf(icons[i]) != nullptr, expected[i]) << i;
                }
            }
        }
        // Food 1020 has no dish row in the fixture, so it is the one food here whose icon lacks an
        // image.
        EXPECT_EQ(icons[0].image == nullptr, c.foods[0] == 1020);
        EXPECT_EQ(visitor->getServedCount(), static_cast<int>(c.served.size()));
        // Takes this visitor off the scene before the next case adds its own. The icons reference
        // points into him and must not be used after this.
        visitor->removeFromParent();
    }
}

TEST_F(ChristmasManTest, TheCheckMarkStampsOntoTheIconAtItsMenuScale) {
    ChristmasMan* visitor = makeVisitor({4002});
    arriveAndStart(visitor);
    ASSERT_TRUE(visitor->receiveFood(4002));
    ImageView* mark = markOf(visitor->getFoodIcons()[0]);
    ASSERT_NE(mark, nullptr);
    // The mark is a child of the icon, so its scale is divided by the icon's 0.5 to cancel it: it
    // starts at 1.6 / 0.5 = 3.2 and settles at 0.8 / 0.5 = 1.6. This first pair is read before any
    // frame is stepped.
    EXPECT_FLOAT_EQ(mark->getScale(), 1.6f / 0.5f);
    EXPECT_EQ(mark->getOpacity(), 30);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(mark->getScale(), 0.8f / 0.5f);
    EXPECT_EQ(mark->getOpacity(), 255);
}

TEST_F(ChristmasManTest, TheLastFoodAsksForANewListOnceHalfASecondLaterWhoseIconsComeAfterTheOldOnesGo) {
    ChristmasMan* visitor = makeVisitor({4002, 1013, 1079});
    arriveAndStart(visitor);
    m_next = {Variant(1013), Variant(1079)};
    ASSERT_TRUE(visitor->receiveFood(1013));
    ASSERT_TRUE(visitor->receiveFood(4002));
    // The order holds one burger and it is already ticked, so a second one is refused and does not
    // count towards finishing the list.
    EXPECT_FALSE(visitor->receiveFood(4002));
    ASSERT_TRUE(visitor->receiveFood(1079));
    // The half second starts with the last food. Two frames short of it he has not asked; three
    // frames later, one past it, he has asked once.
    stepSeconds(0.5f - 2 * kFrame);
    EXPECT_EQ(m_asked, 0);
    stepSeconds(3 * kFrame);
    EXPECT_EQ(m_asked, 1);
    EXPECT_TRUE(visitor->getOrder().empty());
    // Three old icons: the new ones come 0.15 x 3 + 0.3 s after the replacement.
    stepSeconds(0.75f - 3 * kFrame);
    EXPECT_TRUE(visitor->getOrder().empty());
    // He asked somewhere in the three frames stepped earlier, so the check above comes at least
    // one frame before the 0.75 s are over, and these three frames carry it to 0.75 s or later.
    stepSeconds(3 * kFrame);
    ASSERT_EQ(visitor->getOrder().size(), 2u);
    const std::vector<ChristmasMan::FoodIcon>& icons = visitor->getFoodIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].image->getParent(), icons[1].image->getParent());
    // The second pops 0.15 s after the first.
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(icons[0].image->getScale(), 1.0f);
    EXPECT_LT(icons[1].image->getScale(), 0.5f) << "only starting";
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(icons[1].image->getScale(), 1.0f);
    // Getting a new list does not itself lead to another request.
    EXPECT_EQ(m_asked, 1);
    EXPECT_TRUE(visitor->receiveFood(1079));
}

TEST_F(ChristmasManTest, ATenSecondVisitWarnsOnceAtThreeTwoAndOneSecondsLeftAndEndsWhenTheSumReachesTen) {
    // The ticks, counted as the clock counts them in single precision.
    std::vector<int> warnings;
    int end = 0;
    float sum = 0.0f;
    // Repeated addition of 0.1f is rounded at each step, so the ticks are worked out with the same
    // sum instead of being written down as 70, 80, 90 and 100. The size of warnings serves as the
    // stage: one warning per threshold, at most one per tick.
    for (int tick = 1; end == 0; ++tick) {
        sum += 0.1f;
        const float left = 10.0f - sum;
        if ((warnings.empty() && left <= 3.0f) || (warnings.size() == 1 && left <= 2.0f) ||
            (warnings.size() == 2 && left <= 1.0f))
            warnings.push_back(tick);
        if (sum >= 10.0f) end = tick;
    }
    ChristmasMan* visitor = makeVisitor({4002});
    arriveAndStart(visitor);
    clearSounds();
    std::vector<int> warned;
    int ticks = 0;
    float elapsed = visitor->getElapsed();
    while (!visitor->isLeaving() && ticks < 200) {
        step();
        // The clock moves only on some frames. A frame that leaves the elapsed time unchanged is
        // not a tick and is not counted.
        if (visitor->getElapsed() == elapsed) continue;
        elapsed = visitor->getElapsed();
        ++ticks;
        // A count above the warnings noted so far means that this tick played a new one.
        if (soundCount("voice/Npc_Warning") > static_cast<int>(warned.size())) warned.push_back(ticks);
    }
    EXPECT_EQ(warned, warnings);
    EXPECT_EQ(ticks, end);
    EXPECT_EQ(soundCount("voice/Npc_Warning"), 3);
}

TEST_F(ChristmasManTest, HisVisitEndsWithTheCountPaidAfterHisBubbleClosesAndHeWalksOut) {
    struct EndCase {
        const char* how;
        int served;  // foods given first
        int paid;
    };
    // When time runs out he pays for the foods really served, and a count of 0 is reported too.
    // The two shortcuts pay 7 whether he was given no food or one.
    const EndCase cases[] = {{"time up, none served", 0, 0},
                             {"time up, one served", 1, 1},
                             {"F6", 0, 7},
                             {"the developer event", 1, 7}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.how);
        m_paid.clear();
        ChristmasMan* visitor = makeVisitor({4002, 1013});
        arriveAndStart(visitor);
        if (c.served) {
            ASSERT_TRUE(visitor->receiveFood(4002));
        }
        const std::string how = c.how;
        if (how == "F6") {
            pressKey(KeyCode::KEY_F6);
        } else if (how == "the developer event") {
            director()->getEventDispatcher()->dispatchCustomEvent("Event_FastChristmasMan");
        } else {
            // Stops just short of the 10 s, so that the wait below catches the start of his
            // leaving to within a few frames. The closing times that follow are measured from
            // there.
            stepSeconds(9.9f);
        }
        ASSERT_GE(stepUntil([visitor] { return visitor->isLeaving(); }, 0.15f), 0.0f);
        clearSounds();
        // Once he is leaving, even a food still open on his list is refused, without a sound, and
        // his list is no longer offered.
        EXPECT_FALSE(visitor->receiveFood(1013));
        EXPECT_TRUE(sounds().empty()) << "refused silently";
        EXPECT_EQ(visitor->getDemondFood(), nullptr);
        // The two icons bump 0.15 s each, then "popin" 0.2 s, then 0.1 s more.
        stepSeconds(0.6f - 2 * kFrame);
        EXPECT_TRUE(m_paid.empty());
        stepSeconds(3 * kFrame);
        EXPECT_EQ(m_paid, std::vector<int>{c.paid});
        // Walking out takes him off his parent, which could free him. The extra reference keeps
        // him alive for the position checks and is given back after them.
        visitor->retain();
        stepSeconds(1.0f);
        EXPECT_EQ(visitor->getParent(), nullptr);
        const float x = visitor->getPositionX();
        // Either end of the walk out is accepted.
        EXPECT_TRUE(x == 165.0f || x == 1371.0f) << x;
        visitor->release();
    }
}

TEST_F(ChristmasManTest, PausedHisWalkAndClockStandAndGoOnWhenResumed) {
    ChristmasMan* visitor = makeVisitor({4002});
    arriveAndStart(visitor);
    const float elapsed = visitor->getElapsed();
    visitor->pauseChristmasMan();
    stepSeconds(1.0f);
    // A second is about ten ticks of 0.1 s, so a clock still running would show here. The half
    // second after resuming is long enough for several ticks.
    EXPECT_EQ(visitor->getElapsed(), elapsed);
    visitor->resumeChristmasMan();
    stepSeconds(0.5f);
    EXPECT_GT(visitor->getElapsed(), elapsed);
}

TEST_F(ChristmasManTest, WalksToHisPlaceInOneSecondAndOffersADropAreaThereAndOpensHisBubble) {
    ChristmasMan* visitor = makeVisitor({4002});
    clearSounds();
    visitor->activeWithDestination(Vec2(600.0f, 300.0f));
    stepSeconds(0.5f);
    EXPECT_NE(visitor->getPosition(), Vec2(600.0f, 300.0f));
    // Null means he takes no food yet, as on the way in. That differs from the empty list at the
    // end of this test, where he is seated and everything has been served.
    EXPECT_EQ(visitor->getDemondFood(), nullptr);
    stepSeconds(0.5f + kFrame);
    EXPECT_EQ(visitor->getPosition(), Vec2(600.0f, 300.0f));
    EXPECT_EQ(soundCount("voice/Order"), 1);
    const Rect drop = visitor->getRoleWorldRect();
    EXPECT_EQ(drop.origin, Vec2(600.0f - 90.0f, 300.0f));
    EXPECT_EQ(drop.size, Size(354.0f, 270.0f));
    // A food he asked for is taken before his clock runs.
    EXPECT_TRUE(visitor->receiveFood(4002));
    // "popout" 0.3 s, one icon 0.15 s, then 0.4 s.
    EXPECT_LT(stepUntil([visitor] { return visitor->isActive(); }, 1.0f), 0.9f);
    ASSERT_NE(visitor->getDemondFood(), nullptr);
    EXPECT_TRUE(visitor->getDemondFood()->empty());
}

// A visit of no length: his clock shows 0 % and he leaves on its first tick.
class ChristmasManWithoutTimeTest : public ChristmasManTest {
protected:
    // The base rows go in first because the prize rows are still needed; then only the visitor's
    // own row is replaced.
    void beforeStart() override {
        ChristmasManTest::beforeStart();
        setGroup("ChristmasMan", R"([{"showpercent": 30, "LimitNum": 3, "duration": 0}])");
    }
};

TEST_F(ChristmasManWithoutTimeTest, ShowsAnEmptyClockAndLeavesOnTheFirstTick) {
    ChristmasMan* visitor = makeVisitor({4002});
    arriveAndStart(visitor);
    // The first tick comes after 0.1 s and already reaches a duration of 0, so 0.15 s is enough.
    ASSERT_GE(stepUntil([visitor] { return visitor->isLeaving(); }, 0.15f), 0.0f);
    Node* process = findNode("Process_Node", visitor);
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->getChildrenCount(), 1u);
    auto* clock = dynamic_cast<ProgressTimer*>(process->getChildren()[0]);
    ASSERT_NE(clock, nullptr);
    // With no duration a plain division would give no usable number; comparing with 0 also fails
    // on a NaN.
    EXPECT_EQ(clock->getPercentage(), 0.0f);
}

// State 3 set by the test: a drop on him is taken, his pay when his time is up gives state 4, the prize (5
// diamonds above 0 foods) is credited and shown, and the closing of the prize view returns the level to play.
TEST_F(ChristmasManTest, ThroughTheLevelADropIsTakenAndHisPayBringsThePrizeAndThenPlay) {
    testing_support::TestLevelScene* level = enterLevel(kShop, kChapter);
    ASSERT_NE(level, nullptr);
    level->ChangeGameState(kGameStatePlaying);
    tick();
    level->ChangeGameState(kGameStateChristmasMan);
    tick();
    ChristmasMan* visitor = level->m_pchristmasman;
    ASSERT_NE(visitor, nullptr);
    ASSERT_GE(stepUntil([visitor] { return visitor->isActive(); }, 5.0f), 0.0f);
    // The level chose this order itself, so the food to drop is read from it. A picture tagged
    // with that id on the drag panel stands for the player's drag.
    const int wanted = visitor->getOrder().at(0).asInt();
    level->m_pdragimg = ImageView::create();
    level->m_pdragimg->setTag(wanted);
    level->m_pdragpanel->addChild(level->m_pdragimg);
    EXPECT_TRUE(level->touchendcheckChristmasMan(visitor->getRoleWorldRect().origin + Vec2(50.0f, 50.0f),
                                                 level->m_pdragimg));
    EXPECT_EQ(visitor->getServedCount(), 1);

    const int diamonds = GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt();
    // The limit covers the 10 s visit and the closing of his bubble before he pays.
    ASSERT_GE(
        stepUntil([] { return UiManager::isexistUI("ChristmasPrizeView/ChristmasPrizeView.csb"); }, 12.0f),
        0.0f);
    EXPECT_EQ(level->m_ngamestate, kGameStateChristmasPrize);
    Node* prize = UiManager::getTopUiPanel();
    // One food was served: more than 0 but not more than 2, so the first prize row applies. The
    // diamonds are already in the player data while the view is open.
    EXPECT_EQ(GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt(), diamonds + 5);
    EXPECT_EQ(find<TextAtlas>("DiamondNum_Label", prize)->getString(), "+5");
    Node* shown = findNode("Daimond_Node", prize);
    stepSeconds(0.2f + 1.0f - 2 * kFrame);  // grown in, then a second
    EXPECT_FALSE(shown->isVisible());
    stepSeconds(3 * kFrame);
    EXPECT_TRUE(shown->isVisible());
    ASSERT_GE(stepUntil([this] { return eventCount("Event_ChristmasPrizeViewClose") == 1; }, 5.0f), 0.0f);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    // The amount in memory was checked above; after drain() the row in the save database must show
    // the same total.
    drain();
    EXPECT_EQ(saveValue("SELECT diamond FROM userdata"), std::to_string(diamonds + 5));
}

}  // namespace
