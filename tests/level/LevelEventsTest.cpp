/*
 * Drives a running level from outside, by posting custom events, pressing keys and closing views,
 * then checks the state it lands in, the view that is open and what the recorded host and machine
 * calls say. ChangeGameState only switches the state; the view belonging to it opens in the
 * state's update on the next tick, so the tests alternate a change, a tick and a check. Closing a
 * view posts an event whose listener picks the next state. The tests loop over case tables in one
 * process, so leftover views, recorded calls and cumulative counts have to be cleared or compared
 * with an earlier reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "support/LevelTest.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

constexpr const char* kPauseView = "PauseView/PauseView.csb";
constexpr const char* kRewardTip = "SettlementView/AddRewardTip.csb";

class LevelEventsTest : public testing_support::LevelTest {
protected:
    // The tip's layout is copied from the test assets under the relative path it has there, with
    // ".json" added on both sides, so the game finds it by its usual name.
    void SetUp() override {
        LevelTest::SetUp();
        // The sample reward tip, with its one-second animation.
        writeAsset(std::string(kRewardTip) + ".json",
                   testing_support::readFile(std::string(SW_TEST_ASSETS) + "/res/" + kRewardTip + ".json"));
    }

    static GlobalData* store() { return GlobalData::shareGlobalData(); }

    // A level in play (state 5): chapter 2 has no tutorial, chapter 1 still has its tutorial to do.
    TestLevelScene* playing(int chapterId = 2) {
        // Views left open by the previous case of a loop would otherwise be counted by getUiCount
        // and isexistUI in the next one.
        UiManager::clearUI();
        TestLevelScene* level = enterLevel(1, chapterId);
        if (!level) return nullptr;
        // The level is switched out of state 0 before its first tick here, so neither the new-food
        // notice nor the target prompt gets in the way. Null is passed on for the caller to
        // assert.
        level->ChangeGameState(kGameStatePlaying);
        tick();
        return level;
    }
    // Enters the state and lets its update open its view.
    void enter(TestLevelScene* level, GameState state) {
        level->ChangeGameState(state);
        tick();
    }

    void post(const char* name) { director()->getEventDispatcher()->dispatchCustomEvent(name); }
    void post(const char* name, int value) {
        // Listeners receive a pointer to this parameter, which lives only until post returns. They
        // must copy the int while the event is being dispatched and never keep the pointer.
        director()->getEventDispatcher()->dispatchCustomEvent(name, &value);
    }
    void postText(const char* name, const char* text) {
        // The user data is not const, hence the cast. The text comes from a string literal, so a
        // listener may read it but must not write through the pointer.
        director()->getEventDispatcher()->dispatchCustomEvent(name, const_cast<char*>(text));
    }

    // Matches by substring, so callers can leave out folder and extension. The count covers the
    // whole recording, which is why loops take a reading first and compare the difference.
    static int played(const std::string& sound) {
        const auto& calls = AudioEngine::calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&sound](const AudioEngine::Call& c) {
                return c.operation == "play" && c.file.find(sound) != std::string::npos;
            }));
    }
    // Counts recorded host calls by their argument lists, one list per call. Call clearCalls first
    // when only what follows matters.
    int calls(const std::string& method) const { return static_cast<int>(hostInts(method).size()); }
};

TEST_F(LevelEventsTest, ResumingReturnsOnlyToPlayElseThePauseViewOpensAgain) {
    struct ResumeCase {
        GameState before, after;
    };
    // Play and the visitor's play are returned to when the pause view closes. Ready and Finish are
    // not: the level remains in Pause, and since its view is gone, the next tick opens the view
    // again.
    const ResumeCase cases[] = {{kGameStatePlaying, kGameStatePlaying},
                                {kGameStateChristmasMan, kGameStateChristmasMan},
                                {kGameStateReady, kGameStatePause},
                                {kGameStateFinish, kGameStatePause}};
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        TestLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        level->ChangeGameState(c.before);
        enter(level, kGameStatePause);
        ASSERT_TRUE(UiManager::isexistUI(kPauseView));
        // Entering the pause has already talked to the host; clearing here leaves only what the
        // closing causes.
        m_host->clearCalls();
        UiManager::CloseUI(0.0f);  // the pause view's own buttons close it this way
        stepSeconds(0.3f);
        EXPECT_EQ(level->m_ngamestate, c.after);
        // The host and the machines are told to resume in all four cases, even in the two where
        // the state stays Pause.
        EXPECT_EQ(calls("QZGameResume"), 1);
        EXPECT_EQ(level->hookCount("resumeMachine"), 1);
        tick();
        // One flag drives three checks: a case that ends in Pause must have both an open view and
        // a filled latch after the tick, the others neither.
        const bool reopened = c.after == kGameStatePause;
        EXPECT_EQ(UiManager::isexistUI(kPauseView), reopened);
        EXPECT_EQ(level->m_ppauseview != nullptr, reopened);
        if (!reopened) {
            // ChangeGameState stores the state being left, so a return to play leaves Pause as the
            // previous state.
            EXPECT_EQ(level->m_nprestate, kGameStatePause);
        }
    }
}

TEST_F(LevelEventsTest, TheUnlockNoticesClosingLeadsToTheTargetAfterAFifthOfASecondOnce) {
    // Chapter 1 has a new food to announce ("Tip") and has never been won.
    for (bool built : {true, false}) {
        SCOPED_TRACE(built ? "shown" : "cannot be built");
        UiManager::clearUI();
        if (!built) LayoutLoader::getInstance()->unregisterLayout("UnlockView/UnlockView.csb");
        TestLevelScene* level = enterLevel(1, 1);
        ASSERT_NE(level, nullptr);
        // The count goes on across both runs, so the closing is awaited relative to this reading.
        // The limit of 300 steps turns a closing that never comes into a failed assertion instead
        // of an endless loop.
        const int before = eventCount("Event_UnlockViewClose");
        for (int frame = 0; frame < 300 && eventCount("Event_UnlockViewClose") == before; ++frame) step();
        ASSERT_EQ(eventCount("Event_UnlockViewClose"), before + 1);
        EXPECT_EQ(level->m_ngamestate, kGameStateUnlock);
        // During the delay the latch points at the level itself, a non-null value although no
        // notice is open. It becomes null only when the state moves on.
        EXPECT_EQ(level->m_punlockview, level);
        // The two waits bracket the delay of 0.2 seconds: at 0.15 the state must not have moved,
        // at 0.25 it must have.
        stepSeconds(0.15f);
        EXPECT_EQ(level->m_ngamestate, kGameStateUnlock);
        stepSeconds(0.1f);
        EXPECT_EQ(level->m_ngamestate, kGameStateReady);
        EXPECT_EQ(level->m_punlockview, nullptr);
        // Further ticks must not post the closing again, and they give the Ready state the update
        // that opens the target prompt.
        tick(3);
        EXPECT_EQ(eventCount("Event_UnlockViewClose"), before + 1);
        EXPECT_NE(level->m_ptargetprompt, nullptr);
    }
}

TEST_F(LevelEventsTest, TheSettlementsClosingHidesTheHeadUpDisplayForTheUpgradeScreen) {
    TestLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    level->ChangeGameState(kGameStateFinish);
    post("Event_ChangeFinishMenuState");
    EXPECT_EQ(level->m_ngamestate, kGameStateFinishMenu);
    // The five display nodes are hidden by the event itself, before any tick. The upgrade screen
    // appears only after the tick below, because the event merely changes the state.
    for (Node* node : std::vector<Node*>{level->m_pcustomernode, level->m_pexpnode, level->m_pgoldnode,
                                         level->m_ptimernode, level->m_ppausebutton}) {
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isVisible()) << node->getName();
    }
    tick();
    EXPECT_TRUE(UiManager::isexistUI("GameShopMenu/GameShopMenu.csb"));
}

// A pointer to member lets the table name the field in which a state keeps its view's root;
// level->*c.latch then reads that field from the level of the current case.
TEST_F(LevelEventsTest, ThePrizeViewsClosingsFollowTheRewardChainOrResumePlay) {
    using Latch = Node* TestLevelScene::*;
    struct CloseCase {
        GameState state;
        const char* path;
        Latch latch;
        bool selfClosing;  // else closed as its button does
        bool ads, video;
        GameState after;
        bool resumes;
    };
    const char* const redPacket = "NYPrizePrompt/NYPrizePrompt.csb";
    const Latch redPacketLatch = &TestLevelScene::m_predpackageview;
    // After the red packet the prize box comes only when ads are included and a video is ready;
    // with either one missing the settlement follows. The prize box leads to the settlement even
    // with both present. The recipe book and the Christmas prize are not part of the chain: they
    // go back to play, and only they resume the machines.
    const CloseCase cases[] = {
        {kGameStateRedPackage, redPacket, redPacketLatch, true, true, true, kGameStateSurprisePrizeBox,
         false},
        {kGameStateRedPackage, redPacket, redPacketLatch, true, true, false, kGameStateFinish, false},
        {kGameStateRedPackage, redPacket, redPacketLatch, true, false, true, kGameStateFinish, false},
        {kGameStateSurprisePrizeBox, "SettlementView/PrizeBoxView.csb", &TestLevelScene::m_pprizeboxview,
         false, true, true, kGameStateFinish, false},
        {kGameStateCookBook, "Recipes/RecipesView.csb", &TestLevelScene::m_precipesview, false, false, false,
         kGameStatePlaying, true},
        {kGameStateChristmasPrize, "ChristmasPrizeView/ChristmasPrizeView.csb",
         &TestLevelScene::m_pchristmasprizeview, true, false, false, kGameStatePlaying, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.ads ? " ads" : "") + (c.video ? " video" : ""));
        // The answers stay in force from case to case, so both are set anew, false ones included.
        // "()Z" and "(I)Z" are JNI signatures: a boolean result from no argument and from one int.
        hostAnswers("isIncludeAd", "()Z", c.ads);
        hostAnswers("hasAwardAd", "(I)Z", c.video);
        TestLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        enter(level, c.state);
        ASSERT_TRUE(UiManager::isexistUI(c.path));
        if (c.selfClosing) {
            // Self-closing views need their whole display time, while a view closed by hand needs
            // only a few frames for the closing to reach the listener.
            stepSeconds(2.3f);
        } else {
            UiManager::CloseUI(0.0f);
            stepSeconds(0.3f);
        }
        EXPECT_FALSE(UiManager::isexistUI(c.path));
        EXPECT_EQ(level->*c.latch, nullptr);
        EXPECT_EQ(level->m_ngamestate, c.after);
        EXPECT_EQ(level->hookCount("resumeMachine"), c.resumes ? 1 : 0);
    }
}

TEST_F(LevelEventsTest, TheBackKeyActsByStateAndNotWhileTheTutorialIsUndone) {
    struct BackCase {
        const char* name;
        int chapterId;
        GameState state;
        GameState after;  // a moment after the key
        int taps;
        int viewsAfter;
    };
    // A tap sound is expected only where the key does something. The target prompt and the upgrade
    // screen ignore it and stay open; in chapter 1 the unfinished tutorial blocks it even during
    // play.
    const BackCase cases[] = {
        {"target prompt", 2, kGameStateReady, kGameStateReady, 0, 1},
        {"play pauses, the view opens on the next tick", 2, kGameStatePlaying, kGameStatePause, 1, 1},
        {"the pause view closes, play resumes", 2, kGameStatePause, kGameStatePlaying, 1, 0},
        {"the recipe book closes", 2, kGameStateCookBook, kGameStatePlaying, 1, 0},
        {"the upgrade screen keeps its view", 2, kGameStateFinishMenu, kGameStateFinishMenu, 0, 1},
        {"tutorial to do: nothing", 1, kGameStatePlaying, kGameStatePlaying, 0, 0},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestLevelScene* level = playing(c.chapterId);
        ASSERT_NE(level, nullptr);
        // playing() already leaves the level in play, so only other states are entered. For the
        // pause case this makes Playing the previous state, which is where closing the view leads
        // back to.
        if (c.state != kGameStatePlaying) enter(level, c.state);
        const int taps = played("voice/Tap_Button");
        pressKey(KeyCode::KEY_BACK);
        // Pausing by key is checked in two steps, because the state changes at once and the view
        // follows a tick later. The other cases may have a view to close, which takes some frames.
        if (c.state == kGameStatePlaying && c.after == kGameStatePause) {
            EXPECT_EQ(level->m_ngamestate, kGameStatePause);
            EXPECT_EQ(UiManager::getUiCount(), 0);  // not yet
            tick();
        } else {
            stepSeconds(0.3f);
        }
        EXPECT_EQ(level->m_ngamestate, c.after);
        EXPECT_EQ(played("voice/Tap_Button") - taps, c.taps);
        EXPECT_EQ(UiManager::getUiCount(), c.viewsAfter);
    }
}

TEST_F(LevelEventsTest, TheBackgroundPausesPlayAndTheForegroundResumesItUnlessTheClockMoved) {
    struct TripCase {
        const char* name;
        int chapterId;
        GameState state;
        int foreground;    // the event's value
        GameState away;    // after the background
        GameState back;    // after the foreground
        bool pauseView;    // open a tick later
        bool heldByGuide;  // while away
    };
    // A foreground value of 1 resumes and -1 keeps the pause, so its view opens on the next tick.
    // The settlement is not touched by the trip. With the tutorial undone the level is held by
    // m_bguidepause while its state stays Playing, and it is released even on -1.
    const TripCase cases[] = {
        {"back at once", 2, kGameStatePlaying, 1, kGameStatePause, kGameStatePlaying, false, false},
        {"the clock moved on", 2, kGameStatePlaying, -1, kGameStatePause, kGameStatePause, true, false},
        {"the visitor's play", 2, kGameStateChristmasMan, 1, kGameStatePause, kGameStateChristmasMan, false,
         false},
        {"settlement", 2, kGameStateFinish, 1, kGameStateFinish, kGameStateFinish, false, false},
        {"tutorial to do", 1, kGameStatePlaying, -1, kGameStatePlaying, kGameStatePlaying, false, true},
    };
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestLevelScene* level = playing(c.chapterId);
        ASSERT_NE(level, nullptr);
        level->ChangeGameState(c.state);
        post("Event_GoBackGround", -1);
        EXPECT_EQ(level->m_ngamestate, c.away);
        EXPECT_EQ(level->m_bguidepause, c.heldByGuide);
        // Both ways of holding the level pause the machines once. Resuming is expected only if the
        // level was paused and no pause view follows: for "the clock moved on" that is one pause
        // and no resume, for the settlement neither.
        const bool paused = c.away == kGameStatePause || c.heldByGuide;
        EXPECT_EQ(level->hookCount("pauseMachine"), paused ? 1 : 0);
        post("Event_GoForeGround", c.foreground);
        EXPECT_EQ(level->m_ngamestate, c.back);
        EXPECT_FALSE(level->m_bguidepause);
        tick();
        EXPECT_EQ(UiManager::isexistUI(kPauseView), c.pauseView);
        EXPECT_EQ(level->hookCount("resumeMachine"), paused && !c.pauseView ? 1 : 0);
        if (!c.heldByGuide) {
            // A finished trip leaves -1 here, also for the settlement that was never paused;
            // set-up starts the field at 0.
            EXPECT_EQ(level->m_nbgstate, -1);
        }
    }
}

TEST_F(LevelEventsTest, TheTutorialHoldsAndReleasesPlayAndItsEndResumesUnlessOnTheUpgradeScreen) {
    hostAnswers("hasBanner", "()Z", true);
    TestLevelScene* level = playing(1);
    ASSERT_NE(level, nullptr);
    // The value chooses the direction: 1 holds the level and pauses the machines, 0 releases both.
    post("Event_GuidePauseGame", 1);
    EXPECT_TRUE(level->m_bguidepause);
    EXPECT_EQ(level->hookCount("pauseMachine"), 1);
    post("Event_GuidePauseGame", 0);
    EXPECT_FALSE(level->m_bguidepause);
    EXPECT_EQ(level->hookCount("resumeMachine"), 1);

    // The next overlay shows at the store's step.
    store()->SetUpGuideStepData(1, 1);
    postText("Event_Guide", "Gt1_1_1");
    EXPECT_NE(scene()->getChildByName("guidelayer"), nullptr);

    for (GameState state : {kGameStatePlaying, kGameStateFinishMenu}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The hold is set by hand so that both passes start from a held level. The end of the
        // tutorial clears it in either state and shows the banner, but the machines resume only in
        // play, not behind the upgrade screen.
        level->ChangeGameState(state);
        level->m_bguidepause = true;
        // The level is shared by both passes and has already resumed once above, so the hook is
        // compared with this reading.
        const int resumes = level->hookCount("resumeMachine");
        m_host->clearCalls();
        post("Event_GuideOverGame");
        EXPECT_EQ(scene()->getChildByName("guidelayer"), nullptr);
        EXPECT_FALSE(level->m_bguidepause);
        EXPECT_EQ(level->hookCount("resumeMachine") - resumes, state == kGameStatePlaying ? 1 : 0);
        EXPECT_EQ(calls("showBanner"), 1);
    }
}

TEST_F(LevelEventsTest, TheDeveloperKeysWinLoseSetTheClockTipAndAskForARating) {
    TestLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    int tip = 0;
    // Both listeners copy the int out during the dispatch. They hold references to the locals tip
    // and value, so they must not be called once this test has returned.
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_AddRewardTip", [&tip](EventCustom* event) { tip = *static_cast<int*>(event->getUserData()); });
    int value = 0;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_FastFail", [&value](EventCustom* event) { value = *static_cast<int*>(event->getUserData()); });

    pressKey(KeyCode::KEY_F1);
    EXPECT_EQ(eventCount("Event_FastSuccess"), 1);
    pressKey(KeyCode::KEY_F2);
    EXPECT_EQ(eventCount("Event_FastFail"), 1);
    EXPECT_EQ(value, -1);
    pressKey(KeyCode::KEY_F3);
    EXPECT_FLOAT_EQ(level->m_flefttime, 10.0f);
    pressKey(KeyCode::KEY_F4);
    EXPECT_EQ(tip, 100);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    pressKey(KeyCode::KEY_F6);  // not a shortcut
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    // F5 is pressed last because it takes the level out of play, while the checks before it expect
    // the level still to be playing.
    pressKey(KeyCode::KEY_F5);
    EXPECT_EQ(level->m_ngamestate, kGameStateEvalute);
    tick();
    EXPECT_TRUE(UiManager::isexistUI("Evaluate/Evaluate.csb"));
}

// The rating prompt: the reward is paid once, when "evaluate" goes from 0 to 1, and the prompt's closing
// shows a diamond tip only for what this rating paid before the reward chain goes on.
TEST_F(LevelEventsTest, TheRatingPromptsClosingGoesOnAtOnceOrAfterTheTipOfWhatTheRatingPaid) {
    struct RatingCase {
        const char* name;
        int evaluateBefore;
        int ratingReports;
        int paid;
    };
    // With "evaluate" at 0, one report pays 20 diamonds, and a second report adds nothing, as the
    // mark is then 1. Starting at 1, a report closes the prompt but pays nothing.
    const RatingCase cases[] = {
        {"closed unrated", 0, 0, 0},
        {"rated", 0, 1, 20},
        {"rated, reported twice", 0, 2, 20},
        {"rated before", 1, 1, 0},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save per case: otherwise the "evaluate" mark and the diamonds of one case would
        // carry over into the next.
        reinstallGame();
        store()->getPlayerData()["evaluate"] = c.evaluateBefore;
        TestLevelScene* level = playing();
        ASSERT_NE(level, nullptr);
        const int diamonds = store()->getPlayerData().at("diamond").asInt();
        enter(level, kGameStateEvalute);
        ASSERT_TRUE(UiManager::isexistUI("Evaluate/Evaluate.csb"));
        m_host->clearCalls();
        const int buys = played("voice/Diamends_Buy");
        const int closings = eventCount("Event_EvaluteClose");
        for (int i = 0; i < c.ratingReports; ++i) post("Event_EvaluateFinish", -1);
        EXPECT_EQ(store()->getPlayerData().at("diamond").asInt(), diamonds + c.paid);
        using Calls = std::vector<std::vector<int>>;
        // Even two reports must produce a single bonus call with the amount paid; an unpaid case
        // must produce none.
        const Calls bonus = c.paid ? Calls{{c.paid, 3}} : Calls{};
        EXPECT_EQ(hostInts("bonus"), bonus);
        // A report makes the prompt close by itself, so only the case without reports needs
        // closing by hand. Both ways have to post exactly one closing event.
        if (c.ratingReports == 0) UiManager::CloseUI(0.0f);  // its close button
        // Enough frames for the prompt to close, yet short of the tip's one second, so that the
        // tip is still there to be examined.
        step(12);
        EXPECT_EQ(eventCount("Event_EvaluteClose"), closings + 1);
        EXPECT_FALSE(UiManager::isexistUI("Evaluate/Evaluate.csb"));
        Node* tip = level->getChildByName("AddRewardTip");
        ASSERT_EQ(tip != nullptr, c.paid > 0);
        EXPECT_EQ(played("voice/Diamends_Buy") - buys, c.paid ? 1 : 0);
        if (tip) {
            // The tip first, with what was paid; the chain waits for it.
            auto* amount = dynamic_cast<TextAtlas*>(UiManager::GetChildByName(tip, "Num_Label"));
            ASSERT_NE(amount, nullptr);
            EXPECT_NE(amount->getString().find(std::to_string(c.paid)), std::string::npos);
            EXPECT_EQ(level->m_ngamestate, kGameStateEvalute);
            EXPECT_EQ(level->m_pevaluteview, level);
            // Slightly more than the tip's animation: it must be gone by then, and its end lets
            // the chain go on.
            stepSeconds(1.1f);
            EXPECT_EQ(level->getChildByName("AddRewardTip"), nullptr);
        }
        EXPECT_EQ(level->m_ngamestate, kGameStateFinish);  // no stars: the settlement
        EXPECT_EQ(level->m_pevaluteview, nullptr);
        tick(3);
        EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
        drain();
        EXPECT_EQ(saveValue("select closerate from userdata"), "1");
        // The conditional operator binds more loosely than ||, so this reads as (reported or rated
        // before) ? "1" : "0". The closing mark "closerate" is saved in all cases, rated or not.
        EXPECT_EQ(saveValue("select evaluate from userdata"),
                  c.ratingReports || c.evaluateBefore ? "1" : "0");
        EXPECT_EQ(saveValue("select diamond from userdata"), std::to_string(diamonds + c.paid));
        UiManager::clearUI();
    }
}

TEST_F(LevelEventsTest, FoodsGoToTheMachineOfTheirRecordOrTheirNextStagesAndUnknownOnesNowhere) {
    struct FoodCase {
        const char* event;
        int food;
        const char* routed;  // the machine call, "" none
        bool logged;
    };
    // AddFood sends the food itself to the machine in its "did": 1000 goes to 2003. FinishFoodJump
    // first follows "upid" and sends the next stage: 1002 becomes 1003, which goes to 2004. A food
    // without a next stage is a normal end and stays quiet, but a missing record or "did" is
    // logged.
    const FoodCase cases[] = {
        {"Event_AddFood", 1000, "MachineAddMaterial 2003 1000", false},
        {"Event_AddFood", 1002, "MachineAddMaterial 2004 1002", false},
        {"Event_AddFood", 1010, "", true},  // no "did"
        {"Event_AddFood", 4242, "", true},  // no record
        {"Event_FinishFoodJump", 1002, "MachineAddMaterial 2004 1003", false},
        {"Event_FinishFoodJump", 1003, "", false},  // no next stage
        {"Event_FinishFoodJump", 1011, "", true},   // its next stage has no "did"
        {"Event_FinishFoodJump", 4242, "", true},
    };
    // The table is replaced before playing() enters the level, so the level works with these five
    // records.
    setTable("food", R"([
  {"sid": 1, "ID": 1000, "did": 2003, "ct": 2, "img": [{"pic": "dp54.png"}]},
  {"sid": 1, "ID": 1002, "did": 2004, "ct": 2, "upid": 1003, "img": [{"pic": "dp81.png"}]},
  {"sid": 1, "ID": 1003, "did": 2004, "ct": 2, "img": [{"pic": "dp82.png"}]},
  {"sid": 1, "ID": 1010, "ct": 2, "img": [{"pic": "dp83.png"}]},
  {"sid": 1, "ID": 1011, "did": 2004, "ct": 2, "upid": 1010, "img": [{"pic": "dp84.png"}]}
])");
    TestLevelScene* level = playing();
    ASSERT_NE(level, nullptr);
    for (const FoodCase& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.food));
        // The hook list grows over the level's life. Comparing the part added after this point for
        // equality also catches any extra hook the event might run.
        const size_t before = level->hooks().size();
        Log::startCapture();
        post(c.event, c.food);
        EXPECT_EQ(Log::capturedContains("nothing takes it"), c.logged);
        Log::stopCapture();
        std::vector<std::string> routed(level->hooks().begin() + static_cast<long>(before),
                                        level->hooks().end());
        // An empty routed text stands for no machine call, so the expected list is then empty
        // rather than holding one empty string.
        EXPECT_EQ(routed, *c.routed ? std::vector<std::string>{c.routed} : std::vector<std::string>{});
    }
    Log::startCapture();
    post("Event_AddFood");
    EXPECT_TRUE(Log::capturedContains("without a food id"));
    Log::stopCapture();
}

}  // namespace
