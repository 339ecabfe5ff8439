#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WavesFixture.h"
#include "engine/base/Color.h"
#include "engine/events/KeyCode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

constexpr const char* kStarFull = "AllRes/Picture/Gameshop/public/S148.png";
constexpr const char* kStarEmpty = "AllRes/Picture/Gameshop/public/S147.png";

class PlayingStateTest : public WavesFixture {
protected:
    int ticksUntil(const std::function<bool()>& done, int limit = 300) {
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (done()) return ticks;
            tick();
        }
        return -1;
    }
    // The host's calls for the minutes' limit (server value 0).
    size_t limitAsked() const {
        size_t calls = 0;
        for (const std::vector<int>& args : hostInts("getServerConfig"))
            if (!args.empty() && args[0] == 0) ++calls;
        return calls;
    }
    static std::string timerText(const TestLevelScene* level) { return level->m_ptimerlabel->getString(); }
    static Widget* panelOf(Node* pile) {
        return dynamic_cast<Widget*>(UiManager::GetChildByName(pile, "Clicked_Panel"));
    }
    // Two customers at seats 0 and 1, served in the same frame: their piles come together.
    void layTwoPiles(TestLevelScene* level) {
        Customer* first = seatCustomer(level, kExample, {4002}, 0);
        Customer* second = seatCustomer(level, kExample, {4002}, 1);
        ASSERT_GE(stepUntil([first, second] { return first->isWaiting() && second->isWaiting(); }), 0.0f);
        ASSERT_TRUE(first->receiveFood(4002));
        ASSERT_TRUE(second->receiveFood(4002));
        ASSERT_GE(stepUntil([level] { return !level->m_vmoneydata.empty(); }), 0.0f);
        ASSERT_EQ(level->m_vmoneydata.size(), 2u);
    }
};

TEST_F(PlayingStateTest, TheClockCountsDownAndBlinksWithASoundEverySecondInItsLastTen) {
    TestLevelScene* level = enterPlaying(kQuiet);
    ASSERT_NE(level, nullptr);
    TextAtlas* timer = level->m_ptimerlabel;
    EXPECT_EQ(timerText(level), "01:30");
    tick();
    EXPECT_EQ(timerText(level), "01:29");
    EXPECT_EQ(timer->getUserObject(), 0);

    level->m_flefttime = 10.05f;
    clearSounds();
    tick();
    step();
    EXPECT_EQ(timerText(level), "00:09");
    EXPECT_EQ(timer->getUserObject(), 1);
    EXPECT_EQ(soundCount("voice/Time_Over"), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(soundCount("voice/Time_Over"), 1);
    EXPECT_EQ(timer->getColor(), Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(timer->getScale(), 1.0f);
    EXPECT_EQ(timer->getOpacity(), 255);
    stepSeconds(1.0f);
    EXPECT_EQ(soundCount("voice/Time_Over"), 2);

    // To the end of the clock, then the timer stands still in red. The sounds came at 9.95 s left and every
    // second after, the last in the frame in which the clock ran out, before the tick stopped the blink.
    ASSERT_GE(stepUntil([level] { return level->m_flefttime <= 0.0f; }, 10.0f), 0.0f);
    step();
    EXPECT_EQ(soundCount("voice/Time_Over"), 11);
    EXPECT_EQ(timerText(level), "00:00");
    EXPECT_EQ(timer->getUserObject(), 0);
    EXPECT_EQ(timer->getColor(), Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(timer->getScale(), 1.0f);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
    stepSeconds(2.0f);
    EXPECT_EQ(soundCount("voice/Time_Over"), 11);
}

TEST_F(PlayingStateTest, PausingHoldsTheBlinkAndTheFirstTickAfterTheResumeGoesOnWithIt) {
    TestLevelScene* level = enterPlaying(kQuiet);
    ASSERT_NE(level, nullptr);
    TextAtlas* timer = level->m_ptimerlabel;
    tick();
    level->m_flefttime = 5.05f;
    clearSounds();
    tick();
    step();
    ASSERT_EQ(soundCount("voice/Time_Over"), 1);
    stepSeconds(0.4f);

    tapWidget("Pause_Button");
    tick();
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    EXPECT_EQ(timer->getUserObject(), 2);
    const float held = level->m_flefttime;
    stepSeconds(3.0f);
    EXPECT_EQ(soundCount("voice/Time_Over"), 1);
    EXPECT_EQ(level->m_flefttime, held);

    pressKey(KeyCode::KEY_BACK);  // the pause view closes and play resumes
    ASSERT_GE(ticksUntil([timer] { return timer->getUserObject() == 1; }, 20), 0);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    step();
    // Not started afresh (that would sound at once): the second sound ends the interrupted second.
    EXPECT_EQ(soundCount("voice/Time_Over"), 1);
    stepSeconds(0.6f);
    EXPECT_EQ(soundCount("voice/Time_Over"), 2);
}

// Chapter 8 brings a customer every 0.1 s while the room has place; with the clock run out nobody else comes,
// and play ends only once the customers have gone and their piles are collected.
TEST_F(PlayingStateTest, OutOfTimeTheSeatedCustomersAreServedAndPlayEndsWhenTheRoomIsEmpty) {
    TestLevelScene* level = enterPlaying(kFullRoom);
    ASSERT_NE(level, nullptr);
    ASSERT_GE(ticksUntil([level] { return level->m_vcustomer.size() == 2; }), 0);
    level->m_flefttime = 0.15f;
    tick(2);
    EXPECT_EQ(timerText(level), "00:00");
    EXPECT_EQ(level->m_ptimerlabel->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(level->m_ptimerlabel->getUserObject(), 0);
    const size_t present = level->m_vcustomer.size();
    const int spawned = level->m_nwavecustomer;
    tick(30);
    EXPECT_EQ(level->m_vcustomer.size(), present);
    EXPECT_EQ(level->m_nwavecustomer, spawned);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);

    std::vector<Customer*> customers = level->m_vcustomer;
    for (Customer* customer : customers) {
        ASSERT_GE(stepUntil([customer] { return customer->isWaiting(); }), 0.0f);
        ASSERT_TRUE(customer->receiveFood(4002));
    }
    bool endedEarly = false;
    ASSERT_GE(stepUntil(
                  [level, &endedEarly] {
                      const bool empty = level->m_vcustomer.empty() && level->m_vmoneydata.empty();
                      if (!empty && level->m_ngamestate != kGameStatePlaying) endedEarly = true;
                      return empty;
                  },
                  15.0f),
              0.0f);
    EXPECT_FALSE(endedEarly);
    ASSERT_GE(ticksUntil([level] { return level->m_ngamestate != kGameStatePlaying; }, 1), 0);
    EXPECT_EQ(level->m_ngamestate, kGameStateFinish);  // a few coins of a target of 1000: no star
    EXPECT_EQ(level->m_nwavecustomer, spawned);
}

TEST_F(PlayingStateTest, APileCollectsItselfAndTheNextWaitsUntilTheFirstHasGone) {
    TestLevelScene* level = enterHeld(kQuiet);
    ASSERT_NE(level, nullptr);
    layTwoPiles(level);
    Widget* first = panelOf(level->m_vmoneynode[0]);
    Widget* second = panelOf(level->m_vmoneynode[1]);
    const int bill = level->m_vmoneydata[0].at("paynum").asInt();
    level->ChangeGameState(kGameStatePlaying);

    // The first tick at which its 0.5 s fall below 0.
    int expected = 0;
    for (float left = 0.5f; left >= 0.0f; left -= 0.1f) ++expected;
    const int ticksBefore = level->updatesOf(kGameStatePlaying);
    ASSERT_GE(stepUntil([first] { return !first->isEnabled(); }), 0.0f);
    EXPECT_EQ(level->updatesOf(kGameStatePlaying) - ticksBefore, expected);
    EXPECT_TRUE(second->isEnabled());
    // Its money arrives 1.2 s later, and the second pile begins at the first tick after (perhaps that very
    // frame).
    stepSeconds(1.15f);
    EXPECT_EQ(level->m_npaynum, 0);
    EXPECT_TRUE(second->isEnabled());
    const float collected = stepUntil([level, bill] { return level->m_npaynum == bill; }, 3.0f);
    EXPECT_NEAR(collected, 0.05f, 1.5f / 60.0f);
    const float next = stepUntil([second] { return !second->isEnabled(); }, 3.0f);
    EXPECT_GE(next, 0.0f);
    EXPECT_LE(next, 0.1f + 0.5f / 60.0f);
}

TEST_F(PlayingStateTest, TheShownGoldRisesByTwentyASecondAndTheStarsFollowTheRealTotal) {
    TestLevelScene* level = enterPlaying(kQuiet);
    ASSERT_NE(level, nullptr);
    tick();
    std::vector<ImageView*> stars = level->m_vstarimage;
    ASSERT_EQ(stars.size(), 3u);
    clearSounds();
    level->m_npaynum = 590;
    level->m_ntipnum = 10;
    tick(10);
    EXPECT_EQ(level->m_nshowgold, 20);
    EXPECT_EQ(level->m_pgoldlabel->getString(), "20");
    EXPECT_FLOAT_EQ(level->m_pgoldbar->getPercent(), 2.0f);
    EXPECT_EQ(stars[0]->getPictureName(), kStarFull);
    EXPECT_EQ(stars[0]->getUserObject(), 1);
    EXPECT_EQ(stars[1]->getPictureName(), kStarEmpty);
    EXPECT_EQ(soundCount("voice/ArriveStar"), 1);

    // A penalty under the shown gold shows at once, and the star goes back until it is earned again.
    level->m_npaynum = 5;
    tick();
    EXPECT_EQ(level->m_nshowgold, 15);
    EXPECT_EQ(stars[0]->getPictureName(), kStarEmpty);
    EXPECT_EQ(stars[0]->getUserObject(), 0);
    level->m_npaynum = 590;
    tick();
    EXPECT_EQ(level->m_nshowgold, 17);
    EXPECT_EQ(stars[0]->getPictureName(), kStarFull);
    EXPECT_EQ(soundCount("voice/ArriveStar"), 2);

    // Within two of the total it is shown as it is.
    level->m_npaynum = 8;
    tick();
    EXPECT_EQ(level->m_nshowgold, 18);
}

TEST_F(PlayingStateTest, StarsCountByTheTargetsSharesOrByStarGold) {
    struct StarCase {
        int chapter;  // 9: target 1000, no "stargold"; 2: [300, 500, 800] of a target of 800
        int total;
        int stars;
    };
    const StarCase cases[] = {
        {kQuiet, 599, 0},  {kQuiet, 600, 1},   {kQuiet, 799, 1},   {kQuiet, 800, 2},   {kQuiet, 999, 2},
        {kQuiet, 1000, 3}, {kChapter, 299, 0}, {kChapter, 300, 1}, {kChapter, 799, 2}, {kChapter, 800, 3},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + ": " + std::to_string(c.total));
        TestLevelScene* level = enterHeld(c.chapter);
        ASSERT_NE(level, nullptr);
        level->m_npaynum = c.total - 7;
        level->m_ntipnum = 7;
        level->calculateGameData(0.0f);
        EXPECT_EQ(level->m_nstar, c.stars);
        EXPECT_EQ(level->m_nshowgold, c.total);
    }
}

TEST_F(PlayingStateTest, TheTallyCountsAndRemovesTheWaitingPiles) {
    TestLevelScene* level = enterHeld(kQuiet);
    ASSERT_NE(level, nullptr);
    layTwoPiles(level);
    int pay = 0;
    int tips = 0;
    for (const VariantMap& record : level->m_vmoneydata) {
        pay += record.at("paynum").asInt();
        tips += record.at("tipnum").asInt();
    }
    Node* pile = level->m_vmoneynode[0];
    pile->retain();
    level->calculateGameData(0.0f);
    EXPECT_EQ(level->m_npaynum, pay);
    EXPECT_EQ(level->m_ntipnum, tips);
    EXPECT_TRUE(level->m_vmoneydata.empty());
    EXPECT_TRUE(level->m_vmoneynode.empty());
    EXPECT_EQ(pile->getParent(), nullptr);
    EXPECT_EQ(level->m_nshowgold, pay + tips);
    pile->release();
}

// Wins raise the player's count until a rating prompt is due: after 10 wins, or 5 once the prompt was closed
// before, when the host's switch 0 is on and enough minutes were played. Otherwise the reward chain.
TEST_F(PlayingStateTest, TheEndOfPlayChoosesSettlementRatingPromptOrTheRewardChain) {
    struct EndCase {
        const char* name;
        KeyCode key;  // F1 wins, F2 loses
        int evaluate;
        int closerate;
        int wins;
        bool switchOn;
        int minutes;
        int newyear;
        bool video;
        GameState state;
        int winsAfter;
        size_t serverCalls;  // of the minutes' limit, so far (the host's answer is kept)
    };
    const EndCase cases[] = {
        {"no star: settlement, nothing counted", KeyCode::KEY_F2, 0, 0, 3, true, 20, -1, false,
         kGameStateFinish, 3, 0},
        {"below the threshold", KeyCode::KEY_F1, 0, 0, 7, true, 20, -1, false, kGameStateFinish, 8, 0},
        {"the threshold with switch 0 off", KeyCode::KEY_F1, 0, 0, 9, false, 20, -1, false, kGameStateFinish,
         10, 0},
        {"and with too few minutes", KeyCode::KEY_F1, 0, 0, 10, true, 9, -1, false, kGameStateFinish, 11, 1},
        {"both hold: the prompt", KeyCode::KEY_F1, 0, 0, 11, true, 20, -1, false, kGameStateEvalute, 0, 1},
        {"five once the prompt was closed", KeyCode::KEY_F1, 0, 1, 4, true, 20, -1, false, kGameStateEvalute,
         0, 1},
        {"rated: nothing counted", KeyCode::KEY_F1, 1, 0, 11, true, 20, -1, false, kGameStateFinish, 11, 1},
        {"newyear 0: the red packet", KeyCode::KEY_F1, 0, 0, 0, true, 20, 0, false, kGameStateRedPackage, 1,
         1},
        {"a video: the prize box", KeyCode::KEY_F1, 0, 0, 0, true, 20, -1, true, kGameStateSurprisePrizeBox,
         1, 1},
    };
    hostAnswers("isIncludeAd", "()Z", true);
    GlobalData* store = GlobalData::shareGlobalData();
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestLevelScene* level = enterPlaying(kQuiet);
        ASSERT_NE(level, nullptr);
        VariantMap& player = store->getPlayerData();
        player["evaluate"] = c.evaluate;
        player["closerate"] = c.closerate;
        player["wincount"] = c.wins;
        player["playtime"] = c.minutes;
        store->rateWinCount = 0;  // as a process starts
        (*store->getChapterDatabyid(kShop, kQuiet))["newyear"] = c.newyear;
        hostAnswers("getswichState", "(I)Z", c.switchOn);
        hostAnswers("hasAwardAd", "(I)Z", c.video);
        drain();
        const std::string saved = saveValue("select wincount from userdata");
        const size_t asked = hostInts("getswichState").size();

        tick();
        pressKey(c.key);
        ASSERT_GE(ticksUntil([level] { return level->m_ngamestate != kGameStatePlaying; }, 1), 0);
        EXPECT_EQ(level->m_ngamestate, c.state);
        EXPECT_EQ(store->getPlayerData().at("wincount").asInt(), c.winsAfter);
        const bool written = c.key == KeyCode::KEY_F1 && c.evaluate == 0;
        EXPECT_EQ(store->rateWinCount, written ? c.winsAfter : 0);
        // A win asks the host's switch whatever the count.
        EXPECT_EQ(hostInts("getswichState").size(), asked + (c.key == KeyCode::KEY_F1 ? 1u : 0u));
        EXPECT_EQ(limitAsked(), c.serverCalls);
        drain();
        EXPECT_EQ(saveValue("select wincount from userdata"), written ? std::to_string(c.winsAfter) : saved);
    }
}

}  // namespace
