/*
 * Plays whole levels of the hamburger restaurant in the scene that the game's factory builds, with
 * taps, drags and keys as input. A test starts the game, enters the level and steps until the
 * first customer waits. Then it cooks and serves, or leaves the customer alone, and follows the
 * level to its settlement. Results are read from the running scene's members, the save database
 * and the calls recorded by the host. Tables are set before the game starts, the tutorial state
 * before the scene is built, and drain() comes before reads of the save database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LevelReadings.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "restaurants/hamburger/Slaver.h"
#include "state/GlobalData.h"
#include "support/LevelTest.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// What the tests read of the running level; the scene itself is the factory's, not a test subclass.
struct LevelMembers : LevelReadings<HamburgerScene> {
    // The pointer to member is named through LevelMembers, which gives access to a protected
    // member, yet it has the type of the class that declares the member. So it applies to the
    // factory's plain HamburgerScene without a cast to a class the object does not have.
    static ImageView* dragged(HamburgerScene* level) { return level->*(&LevelMembers::m_pdragimg); }
    static FryingPan* pan(HamburgerScene* level) { return level->*(&LevelMembers::m_pfryingpan); }
    static Slaver* plates(HamburgerScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static ColaMachine* pourer(HamburgerScene* level) {
        const std::vector<ColaMachine*>& pourers = level->*(&LevelMembers::m_vcolamachine);
        return pourers.empty() ? nullptr : pourers.front();
    }
};

// Shop 1's first level as the scene factory builds it on the sample tree's scene, station, customer and
// coin layouts, with the sample foods, machines and decorations and a data set of the level's own: one role
// (wait 30, tip time 20, most tip 10, speed 101); chapter 1 (gold 20, 90 s, one customer ordering a burger,
// 4002) with its tutorial done, chapter 2 still locked.
class HamburgerLevelTest : public testing_support::LevelTest {
protected:
    // One role, so the customers are alike: each waits 30 s at most and tips no more than 10, the
    // bounds the tests below count on.
    static constexpr const char* kRoles = R"([
  {"id": 1, "spine": "role1", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 101,
   "play": [{"key": "walk", "p": 0}, {"key": "idle", "p": 1.0}], "change": 1.0}])";
    // "pn" is the number of customers and "ti" the seconds between them. With one customer in
    // chapter 1 the level ends once that one has left, without running out its 90 s.
    static constexpr const char* kLevels = R"([
  {"sid": 1, "lv": 1, "id": 101, "time": 90, "gold": 20, "piggem": 2,
   "rules": [{"pn": 1, "wt": 1.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 1}],
   "req": [{"id": 4002}], "unlock": [1000, 1002, 1021, 2002, 2003, 2004, 10001]},
  {"sid": 1, "lv": 2, "id": 102, "time": 90, "gold": 300, "piggem": 2,
   "rules": [{"pn": 2, "wt": 1.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 1}], "req": [{"id": 4002}]},
  {"sid": 2, "lv": 1, "id": 201, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]},
  {"sid": 3, "lv": 1, "id": 301, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]},
  {"sid": 4, "lv": 1, "id": 401, "time": 90, "gold": 300, "piggem": 1, "rules": [{"pn": 3, "wt": 2.0, "ti": 4.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 1}]}
])";

    void SetUp() override {
        LevelTest::SetUp();
        for (const char* table : {"food", "facility", "adorn", "confihecheng", "guide"}) setTable(table, "");
        setTable("role", kRoles);
        setTable("level", kLevels);
        const std::string samples = std::string(SW_TEST_ASSETS) + "/res";
        FileUtils* files = FileUtils::getInstance();
        for (const char* folder : {"/GameScene", "", "/AllRes", "/AllRes/Spine"})
            files->addSearchPath(samples + folder);
    }

    static GlobalData* store() { return GlobalData::shareGlobalData(); }

    // Marks the tutorial of shop 1, chapter 1 as done in the loaded data, so it has to come after
    // startGame() and before enter(). The test that wants the tutorial calls startGame() alone.
    GlobalData* startWithTutorialDone() {
        GlobalData* data = startGame();
        VariantMap* guide = data->getGuideDataById(1, 1);
        if (guide) (*guide)["status"] = 1;
        return data;
    }

    // The level the scene factory builds for the selection, running; null when none.
    HamburgerScene* enter(int chapter = 1) {
        // The selection comes first, since the factory is given just the shop and takes the
        // chapter from what is selected.
        selectLevel(1, chapter);
        // As the loading before a restaurant does.
        DataManager::shareDataManager()->readFromPsdFile(1);
        Scene* next = GameSceneManager::getGameSceneById(1);
        if (!next) return nullptr;
        director()->replaceScene(next);
        step();
        return running();
    }
    // Goes through the child named "rootlayer", because the level is a layer below the scene and
    // not the scene itself. Null when no scene runs, when it has no such child or when that child
    // is another kind of layer.
    HamburgerScene* running() const {
        Scene* scene = director()->getRunningScene();
        return scene ? dynamic_cast<HamburgerScene*>(scene->getChildByName("rootlayer")) : nullptr;
    }

    // Steps frames of 1/60 s until the condition holds. It is tested before each step, so a limit
    // of 0 tests it exactly once, on the state as it stands, and 1.5 s gives 91 tests, the last
    // after 90 steps.
    bool stepUntil(const std::function<bool()>& done, float limitSeconds) {
        for (int frame = 0; frame <= static_cast<int>(limitSeconds * 60.0f); ++frame) {
            if (done()) return true;
            step();
        }
        return false;
    }

    // Into play, and the first customer waiting at its seat with its order open.
    Customer* playingWithACustomer(HamburgerScene* level) {
        if (!stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 10.0f)) {
            ADD_FAILURE() << "state " << LevelMembers::state(level);
            return nullptr;
        }
        // Held by reference, so the condition below sees a customer who arrives while it steps.
        // The result is null when either wait runs out, and callers assert on it before using it.
        const std::vector<Customer*>& customers = LevelMembers::customers(level);
        if (!stepUntil([&customers] { return !customers.empty() && customers.front()->isWaiting(); }, 20.0f))
            return nullptr;
        return customers.front();
    }

    static Vec2 centre(const Node* node) {
        const Rect box = CommonMethod::getWorldBoundingBox(node);
        return Vec2(box.getMidX(), box.getMidY());
    }
    static Vec2 centre(const Rect& rect) { return Vec2(rect.getMidX(), rect.getMidY()); }
    // Panel 4 holds the buns and panel 5 the raw patties.
    Vec2 rawStock(int n) const { return centre(findNode("Material_Panel" + std::to_string(n))); }
    Vec2 trash() const { return centre(findNode("TrashClick_Panel")); }
    // The item counts in filling order, not by slot. The panel's place is looked up at the moment
    // of the call, so a call made after the pan has changed aims at the right patty.
    static Vec2 panItem(HamburgerScene* level, int item) {
        return centre(LevelMembers::pan(level)->getOperColVec().at(static_cast<size_t>(item)));
    }
    static Vec2 plateItem(HamburgerScene* level, int item) {
        return centre(LevelMembers::plates(level)->getCollisionPanelVec().at(static_cast<size_t>(item)));
    }

    // A bun on the first plate and a patty in the pan, cooked.
    void cookAPatty(HamburgerScene* level) {
        // Expects an empty pan and no bun on the plates. An ASSERT here leaves just this helper,
        // not the test, so after a failure the caller's next lines still run.
        tap(rawStock(4));
        tap(rawStock(5));
        ASSERT_EQ(LevelMembers::plates(level)->getOperateImgVec().size(), 1u);
        ASSERT_EQ(LevelMembers::pan(level)->getMeatData().size(), 1u);
        // The reference is read again on each step to see the stage change in place. It holds
        // because nothing is put in or taken out while the test waits.
        const VariantMap& patty = LevelMembers::pan(level)->getMeatData().front().asMap();
        ASSERT_TRUE(stepUntil([&patty] { return patty.at("meatid").asInt() == 1010; }, 6.0f));
    }

    // The burger built on the plate and served to the customer.
    void serveABurger(HamburgerScene* level, Customer* customer) {
        // Counted beforehand because the pan may hold a second patty. The drag has to take exactly
        // one out, and the plate must then hold burger 4002, the customer's order, before it is
        // carried over.
        const size_t patties = LevelMembers::pan(level)->getMeatData().size();
        drag(panItem(level, 0), plateItem(level, 0));
        ASSERT_EQ(LevelMembers::pan(level)->getMeatData().size(), patties - 1);
        ASSERT_EQ(LevelMembers::plates(level)->getCombinationId(0, 0), 4002);
        drag(plateItem(level, 0), centre(customer->getcustomerWorldRect()));
    }

    int playerGold() const { return std::stoi(saveValue("select glod from userdata")); }
};

TEST_F(HamburgerLevelTest, AServedBurgerIsPaidCollectedCountedInStarsBookedAndLeadsToTheUpgradeScreen) {
    startWithTutorialDone();
    const int goldBefore = store()->userRows.at(0).asMap().at("glod").asInt();
    HamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    // The new foods' notice, then the target prompt; play starts when it closes by itself.
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("TargetPrompt/TargetPrompt.csb"); }, 10.0f));
    EXPECT_EQ(LevelMembers::state(level), kGameStateReady);
    Customer* customer = playingWithACustomer(level);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(eventCount("Event_TargetPromptClose"), 1);
    ASSERT_EQ(customer->getDemondFood()->size(), 1u);
    EXPECT_EQ(customer->getDemondFood()->front().asInt(), 4002);

    cookAPatty(level);
    serveABurger(level, customer);
    EXPECT_TRUE(LevelMembers::plates(level)->getOperateImgVec().empty());
    EXPECT_EQ(LevelMembers::dragged(level), nullptr);

    // The customer pays and walks out; its pile is collected by itself; nobody else is to come.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 20.0f));
    const int bill = LevelMembers::paid(level);
    const int tip = LevelMembers::tips(level);
    // The burger is billed at its own cost, and the tip is kept apart: above 0 for a customer
    // served while still waiting, and at most the role's 10.
    EXPECT_EQ(bill, DataManager::shareDataManager()->getMaterialCost(1, 4002));
    EXPECT_GT(tip, 0);
    EXPECT_LE(tip, 10);
    EXPECT_GE(LevelMembers::stars(level), 1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));

    stepSeconds(8.0f);  // the reveal, after which the buttons answer
    tapWidget("Next_Button");
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("GameShopMenu/GameShopMenu.csb"); }, 3.0f));
    EXPECT_EQ(LevelMembers::state(level), kGameStateFinishMenu);

    drain();
    EXPECT_EQ(playerGold(), goldBefore + bill + tip);
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 1"),
              std::to_string(LevelMembers::stars(level)));
    // A value of 0 means open but not yet won; a locked chapter holds -1, as it still does after a
    // lost level.
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "0");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("maxlv", 0), 102);
    using Calls = std::vector<std::vector<int>>;
    // Each list must match as a whole, so these lines also prove that each report was made once
    // and, further down, that no failure was reported.
    EXPECT_EQ(hostInts("startLevel"), (Calls{{1, 1, 0}}));
    EXPECT_EQ(hostInts("finishLevel"), (Calls{{1, 1}}));
    EXPECT_EQ(hostInts("QZGameWin"), (Calls{{bill + tip}}));
    EXPECT_EQ(hostInts("maxLevel"), (Calls{{102}}));
    EXPECT_TRUE(hostInts("failLevel").empty());
}

TEST_F(HamburgerLevelTest, ACustomerLeftWaitingWalksOutAngryAndTheLevelEndsWithoutAStar) {
    startWithTutorialDone();
    HamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(playingWithACustomer(level), nullptr);
    // The customer gives up after 30 s, well inside this limit of 60 s, and the level ends with it
    // rather than with the chapter's 90 s.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 60.0f));
    EXPECT_EQ(LevelMembers::stars(level), 0);
    EXPECT_EQ(LevelMembers::paid(level) + LevelMembers::tips(level), 0);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));
    drain();
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "-1");
    EXPECT_EQ(hostInts("failLevel"), (std::vector<std::vector<int>>{{1, 1}}));
}

TEST_F(HamburgerLevelTest, ThrowingAwayAPattyCostsHalfItsPriceFromWhatWasEarned) {
    // Two customers, the second long in coming, so that the first one's money is in before the throw.
    std::string levels = kLevels;
    // The pattern has to match the table text to the letter. If it is not found, replace() throws
    // std::out_of_range, so a changed table stops the test instead of running it with one
    // customer.
    const std::string firstWave = R"("pn": 1, "wt": 1.0, "ti": 1.0)";
    levels.replace(levels.find(firstWave), firstWave.size(), R"("pn": 2, "wt": 1.0, "ti": 60.0)");
    setTable("level", levels);
    startWithTutorialDone();
    HamburgerScene* level = enter(1);
    ASSERT_NE(level, nullptr);
    Customer* customer = playingWithACustomer(level);
    ASSERT_NE(customer, nullptr);
    cookAPatty(level);
    tap(rawStock(5));  // a second patty
    // The size is tested first, so that at(1) is not reached with a single patty in the pan.
    ASSERT_TRUE(stepUntil(
        [level] {
            return LevelMembers::pan(level)->getMeatData().size() == 2 &&
                   LevelMembers::pan(level)->getMeatData().at(1).asMap().at("meatid").asInt() == 1010;
        },
        6.0f));
    serveABurger(level, customer);
    // The cost is taken from what was earned, so the test waits for the first payment before it
    // throws the patty away.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::paid(level) > 0; }, 10.0f));
    const int paid = LevelMembers::paid(level);

    // The first patty went into the burger, so the second one is item 0 now.
    drag(panItem(level, 0), trash());
    EXPECT_TRUE(LevelMembers::pan(level)->getMeatData().empty());
    EXPECT_EQ(LevelMembers::paid(level),
              paid - DataManager::shareDataManager()->getMaterialCost(1, 1010) / 2);
    EXPECT_EQ(dynamic_cast<ImageView*>(findNode("Trash_Image"))->getPictureName(),
              "AllRes/Picture/Gameshop/1/dp8.png");
}

TEST_F(HamburgerLevelTest, APauseDuringADragFliesTheFoodBackAndPlayGoesOnWhereItWas) {
    startWithTutorialDone();
    HamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(playingWithACustomer(level), nullptr);
    cookAPatty(level);
    const Vec2 home = panItem(level, 0);
    // A touch that began and moved but has not ended keeps the food in the player's hand while the
    // pause comes.
    touchBegan(home);
    touchMoved(home + Vec2(-150.0f, 60.0f));
    ASSERT_NE(LevelMembers::dragged(level), nullptr);
    pressKey(KeyCode::KEY_BACK);
    tick();  // the pause state puts the food down on its first tick
    EXPECT_EQ(LevelMembers::state(level), kGameStatePause);
    EXPECT_EQ(LevelMembers::dragged(level), nullptr);
    // The finger lifts after the food has been put down, and this late end must neither move nor
    // use the patty.
    touchEnded(home + Vec2(-300.0f, 60.0f));
    // Enough for the way home: about 162 points, at the pan's flight speed of 3000 points per
    // second, take less than 0.1 s.
    stepSeconds(0.5f);
    // Back in its slot, still the same cooked patty.
    ASSERT_EQ(LevelMembers::pan(level)->getMeatData().size(), 1u);
    EXPECT_EQ(LevelMembers::pan(level)->getMeatData().front().asMap().at("meatid").asInt(), 1010);
    EXPECT_EQ(panItem(level, 0), home);
    EXPECT_EQ(findNode("Drag_Panel")->getChildrenCount(), 0u);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("PauseView/PauseView.csb"); }, 2.0f));
    pressKey(KeyCode::KEY_BACK);
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 2.0f));
}

TEST_F(HamburgerLevelTest, ATripToTheBackgroundPausesOnlyWhenTheClockMovedOnMeanwhile) {
    struct TripCase {
        int foreground;
        int back;
        bool pauseView;
    };
    // The value sent on return decides: 1 goes straight back to play, while -1 stays in the pause
    // and opens its view.
    const TripCase cases[] = {{1, kGameStatePlaying, false}, {-1, kGameStatePause, true}};
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.foreground);
        // The first round leaves a game running with a patty in its pan, so it is stopped and
        // installed anew for the second.
        if (started()) stopGame();
        reinstallGame();
        GlobalData::shareGlobalData()->getGuideDataById(1, 1)->at("status") = 1;
        HamburgerScene* level = enter();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(playingWithACustomer(level), nullptr);
        // The event carries the address of the number, so the variable has to live until the
        // dispatch returns. The state is checked without a step in between, so the pause must be
        // set within the call.
        int away = -1;
        director()->getEventDispatcher()->dispatchCustomEvent("Event_GoBackGround", &away);
        EXPECT_EQ(LevelMembers::state(level), kGameStatePause);
        int back = c.foreground;
        director()->getEventDispatcher()->dispatchCustomEvent("Event_GoForeGround", &back);
        EXPECT_EQ(LevelMembers::state(level), c.back);
        stepSeconds(0.5f);
        EXPECT_EQ(UiManager::isexistUI("PauseView/PauseView.csb"), c.pauseView);
        // Machines tick again after a trip that ends in play: a patty put in cooks.
        if (!c.pauseView) cookAPatty(level);
    }
}

TEST_F(HamburgerLevelTest, TheFirstDeveloperKeyEndsTheLevelWonAtItsTarget) {
    startWithTutorialDone();
    HamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(playingWithACustomer(level), nullptr);
    // Nothing has been served, so the three stars and the opened second chapter come from the key
    // alone.
    pressKey(KeyCode::KEY_F1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 10.0f));
    EXPECT_EQ(LevelMembers::stars(level), 3);
    drain();
    EXPECT_EQ(hostInts("finishLevel"), (std::vector<std::vector<int>>{{1, 1}}));
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 1"), "3");
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "0");
}

TEST_F(HamburgerLevelTest, TheSecondDeveloperKeyEndsTheLevelWithWhatTheCustomersLeft) {
    startWithTutorialDone();
    HamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(playingWithACustomer(level), nullptr);
    // Unlike the first key, this one adds no earnings of its own, so the level is lost and chapter
    // 2 stays locked at -1.
    pressKey(KeyCode::KEY_F2);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 10.0f));
    // The waiting customer is sent away and pays its tip alone, short of the first star.
    EXPECT_EQ(LevelMembers::paid(level), 0);
    EXPECT_EQ(LevelMembers::stars(level), 0);
    drain();
    EXPECT_EQ(hostInts("failLevel"), (std::vector<std::vector<int>>{{1, 1}}));
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "-1");
}

TEST_F(HamburgerLevelTest, TheFirstTutorialLeadsThroughItsKeysToTheEndOfTheLevelAndIsDoneForGood) {
    // The sample first level and its tutorial: the guided customer (a burger and a cola), then one more.
    setTable("level", "");
    startGame();
    GlobalData* data = store();
    HamburgerScene* level = enter(1);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStatePlaying; }, 10.0f));
    ASSERT_TRUE(data->isGuideRuning());
    auto standsAt = [data](int key) { return data->isGuideEvent("Gt1_1_" + std::to_string(key)); };
    // Each action, and the key the tutorial stands at once it is done.
    const Vec2 anywhere(800.0f, 400.0f);
    // The guided customer's arrival is the first key; its dialogue then holds play.
    const std::vector<Customer*>& customers = LevelMembers::customers(level);
    ASSERT_TRUE(stepUntil([this] { return eventCount("Event_UpdateGuideData") == 1; }, 20.0f));
    ASSERT_TRUE(standsAt(1));
    ASSERT_EQ(customers.size(), 1u);
    Customer* guided = customers.front();
    EXPECT_EQ(guided->getUserObject(), 1);
    // Both places are taken once, while the guided customer is at its seat. The cup's place serves
    // again for the second customer at the end.
    const Vec2 atGuided = centre(guided->getcustomerWorldRect());
    const Vec2 cup = centre(LevelMembers::pourer(level)->getCollisionPanel());
    struct Step {
        std::function<void()> action;
        int key;
        float seconds;  // the most the game may take to post it
    };
    // The order is the tutorial's own: each action leads on from the key before it. The lambdas
    // look up pan and plate when they run, because the patties they drag do not exist yet while
    // this table is built.
    const Step steps[] = {
        {[&] { tap(anywhere); }, 2, 0.0f},
        {[&] { tap(rawStock(4)); }, 3, 0.0f},
        {[&] { tap(rawStock(5)); }, 4, 0.0f},
        {[] {}, 5, 1.5f},  // cooked
        {[&] { tap(anywhere); }, 6, 0.0f},
        {[] {}, 7, 1.5f},  // burnt
        {[&] { tap(anywhere); }, 8, 0.0f},
        {[&] { drag(panItem(level, 0), trash()); }, 9, 0.0f},
        {[&] { tap(anywhere); }, 10, 0.0f},
        {[&] { tap(rawStock(5)); }, 11, 0.0f},
        {[] {}, 12, 1.5f},
        {[&] { drag(panItem(level, 0), plateItem(level, 0)); }, 13, 0.0f},
        {[&] { tap(anywhere); }, 14, 0.0f},
        {[&] { drag(plateItem(level, 0), atGuided); }, 15, 0.0f},
        {[&] { tap(anywhere); }, 16, 0.0f},
        {[&] { drag(cup, atGuided); }, 17, 5.0f},  // paid once its order bubble has closed
        {[] {}, 18, 20.0f},                        // the next customer sits down
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        step.action();
        // With 0 s the key must already be there when the action returns. ASSERT ends the test on
        // a miss, as the later actions make sense only from the right key.
        ASSERT_TRUE(stepUntil([&] { return standsAt(step.key); }, step.seconds));
    }
    // Key 18 is the last in the list, yet the tutorial still counts as open; it ends only after
    // the second customer is served.
    EXPECT_EQ(data->getGuideDataById(1, 1)->at("status").asInt(), 0);
    // The second customer wants a cola, once the pourer has filled its cup again.
    ASSERT_EQ(customers.size(), 1u);
    Customer* next = customers.front();
    ASSERT_TRUE(stepUntil([next] { return next->isWaiting(); }, 3.0f));
    // Dragging before the refill would find no cup to pick up.
    ASSERT_TRUE(
        stepUntil([level] { return LevelMembers::pourer(level)->getOperateCola() != nullptr; }, 10.0f));
    drag(cup, centre(next->getcustomerWorldRect()));
    ASSERT_TRUE(stepUntil([data] { return !data->isGuideRuning(); }, 10.0f));
    EXPECT_EQ(eventCount("Event_GuideOverGame"), 1);
    ASSERT_TRUE(stepUntil([] { return UiManager::isexistUI("SettlementView/SettlementView.csb"); }, 5.0f));
    EXPECT_EQ(LevelMembers::stars(level), 3);
    drain();
    // The flag has to be in the save and not just in memory, or the tutorial would not be done for
    // good.
    EXPECT_EQ(saveValue("select status from guidedata where shopid = 1 and chapterid = 1"), "1");
    EXPECT_EQ(saveValue("select starlv from chapterdata where shopid = 1 and chapterid = 1"), "3");
    EXPECT_FALSE(data->GetGuideStatus(1, 1));
}

}  // namespace
