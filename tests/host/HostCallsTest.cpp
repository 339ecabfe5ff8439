// The calls the host makes into the game: handed to the engine thread, performed once each, in the order
// they arrived, and held while the save is not loaded when they would change it.
#include <functional>
#include <map>
#include <thread>

#include "HostTest.h"
#include "app/GlobalSchedule.h"
#include "engine/base/EngineThread.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "host/HostCallQueue.h"
#include "host/HostCallbacks.h"
#include "state/GlobalData.h"

namespace host_test {
namespace {

using namespace engine;

using HostCallsTest = HostTest;

// Waiting for the thread to end means its reports have been handed over before the test goes on.
// It also fixes the order between several calls of this helper and lets the callable refer to the
// caller's local variables.
void fromAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

// The common video counter as held in memory; the saved value is written separately.
int curvideo() {
    return GlobalData::shareGlobalData()->getComActData().at("curvideo").asInt();
}

// Follows one purchase through its stages: the report waits in the hand-off, the next frame posts
// Event_PaySuccess and lists the id as pending, and the one-second tick pays it out, clears the id
// and posts Event_PaySuccessOver.
TEST_F(HostCallsTest, APurchaseReportedOnAnotherThreadIsGrantedOnTheNextTickOnceOnTheEngineThread) {
    loadGame();
    record({"Event_PaySuccess", "Event_PaySuccessOver"});
    const int before = diamonds();
    // Purchase 14 is paid from row 0 of this group, so the expected gain is read from the table
    // rather than written here as a number.
    const int packDiamonds = groupInt("FailRechargePack", 0, "diamond");

    fromAnotherThread([] { CpPayOkCallBack(14); });
    EXPECT_TRUE(events().empty()) << "nothing may happen on the host's thread";

    step();  // the hand-off is performed at the start of the frame
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_PaySuccess=14"}));
    EXPECT_EQ(GlobalData::shareGlobalData()->pendingPayIds, std::vector<int>{14});
    EXPECT_EQ(diamonds(), before) << "the grant waits for the one-second tick";

    stepSeconds(1.0f);
    EXPECT_EQ(diamonds(), before + packDiamonds);
    EXPECT_TRUE(GlobalData::shareGlobalData()->pendingPayIds.empty());

    // Three more ticks pass. The id has left the pending list, so none of them may pay it again.
    stepSeconds(3.0f);
    EXPECT_EQ(diamonds(), before + packDiamonds) << "granted once";
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_PaySuccess=14", "Event_PaySuccessOver=14"}));
    EXPECT_TRUE(allEventsOnThisThread());
}

// The host may call before the engine has made its first frame, on a thread of its own: that thread must not
// become the engine thread, so the call waits for the first frame.
TEST_F(HostCallsTest, ACallBeforeTheFirstFrameFromAnotherThreadWaitsForTheEngineThread) {
    EngineThread::unbind();  // as when the library has just been loaded
    record({"Event_ShowExit", "Event_CloseExit"});

    fromAnotherThread([] { CpShowexit(); });
    // A second thread makes the second call, so neither the first nor a later foreign caller can
    // take over the role of engine thread.
    fromAnotherThread([] { CpCloseexit(); });
    EXPECT_TRUE(events().empty()) << "nothing may happen on the host's thread";
    EXPECT_EQ(EngineThread::pending(), 2u);

    step();  // the first frame makes this the engine thread and performs both
    // Events are recorded as name and number; a report that takes no argument shows -1.
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_ShowExit=-1", "Event_CloseExit=-1"}));
    EXPECT_TRUE(allEventsOnThisThread());
    EXPECT_TRUE(EngineThread::isEngineThread());
    // No step follows this call: on the engine thread with nothing waiting, a report is performed
    // before the call returns.
    CpShowexit();  // from now on at once
    EXPECT_EQ(events().size(), 3u);
}

TEST_F(HostCallsTest, ReportsArePerformedInTheOrderTheyArrived) {
    loadGame();
    record({"Event_PaySuccess", "Event_PayFailed", "Event_PaySuccessOver"});

    fromAnotherThread([] {
        CpPayOkCallBack(20);
        CpPayFailedCallBack(3);
    });
    fromAnotherThread([] { CpPayOkCallBack(14); });
    // A report made on the engine thread comes after those that arrived before it.
    CpPayOkCallBack(23);
    // No frame has run yet. The report of 23 on the engine thread first performs the three that
    // were waiting and then itself, so it cannot overtake them.
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_PaySuccess=20", "Event_PayFailed=3",
                                                  "Event_PaySuccess=14", "Event_PaySuccess=23"}));
    step();
    EXPECT_EQ(events().size(), 4u) << "each report is performed once";

    stepSeconds(1.0f);
    // The first four entries are the reports checked above. One tick settles all three successful
    // purchases in order of arrival, and the failed purchase 3 gets no such event.
    EXPECT_EQ(std::vector<std::string>(events().begin() + 4, events().end()),
              (std::vector<std::string>{"Event_PaySuccessOver=20", "Event_PaySuccessOver=14",
                                        "Event_PaySuccessOver=23"}));
}

// Three of these four reports change the save and are held; the exit report passes them at once.
// When loading finishes the held ones run in their original order.
TEST_F(HostCallsTest, CallsThatChangeTheSaveWaitForTheFirstLoadingAndKeepTheirOrder) {
    record({"Event_PaySuccess", "Event_WatchVideo", "Event_CloseExit", "Event_PaySuccessOver"});
    fromAnotherThread([] {
        CpPayOkCallBack(14);
        CpwatchVideoCallBack();
        CpCloseexit();
        Cpadddiamond();
    });
    step();
    // The exit dialog's report changes no save data and is not held.
    EXPECT_EQ(events(), std::vector<std::string>{"Event_CloseExit=-1"});
    EXPECT_EQ(HostCallQueue::heldCount(), 3u);
    // Time alone must not release the held calls.
    stepSeconds(2.0f);
    EXPECT_EQ(events().size(), 1u);

    // Puts the save's rows in place but leaves the loading unfinished, so the values before can be
    // read while the calls are still held.
    loadGame(false);
    const int videosBefore = curvideo();
    const int diamondsBefore = diamonds();
    step(3);
    EXPECT_EQ(events().size(), 1u) << "the rows are there, but the loading has not finished";

    finishLoading();
    step();
    // The developer's diamonds post none of the recorded events; their turn shows in the balance
    // below instead.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Event_CloseExit=-1", "Event_PaySuccess=14", "Event_WatchVideo=-1"}));
    EXPECT_EQ(curvideo(), videosBefore + 1);
    // The 50000 diamonds are added at once when the call is performed, while those of the purchase
    // wait for the one-second tick and are added to the sum further down.
    EXPECT_EQ(diamonds(), diamondsBefore + 50000);
    EXPECT_EQ(HostCallQueue::heldCount(), 0u);

    stepSeconds(1.0f);
    EXPECT_EQ(diamonds(), diamondsBefore + 50000 + groupInt("FailRechargePack", 0, "diamond"));
    EXPECT_TRUE(allEventsOnThisThread());
}

TEST_F(HostCallsTest, EachReportOfTheHostPostsItsEvent) {
    loadGame();
    struct Case {
        void (*call)();
        const char* event;
    };
    // Each entry pairs a host function without arguments with the one event it must post, written
    // as the recorder writes it.
    const Case cases[] = {
        {&CpCheckLeakCallBack, "Event_CheckLeak=-1"},
        {&Cpgotosuccess, "Event_FastSuccess=-1"},
        {&Cpgotofail, "Event_FastFail=-1"},
        {&CpcloseInterstitialCallback, "Event_CloseInterstitial=-1"},
        {&CpClickedInterstitialCallback, "Event_ClickedInterstitial=-1"},
        {&CpCommonVideoCallback, "Event_WatchComVideo=-1"},
        {&CpevaluateCallback, "Event_EvaluateFinish=-1"},
        {&CpShowexit, "Event_ShowExit=-1"},
        {&CpCloseexit, "Event_CloseExit=-1"},
        {&CpaddPrizeLottery, "Event_addPrizeLottery=-1"},
        {&CpopenActivity, "Event_openActivity=-1"},
        {&CpresetThanksGiving, "Event_resetThanksGiving=-1"},
        {&CpresetChristmas, "Event_ResetChristmasData=-1"},
        {&CpaddRedPackage, "Event_AddRedPackageNum=-1"},
        {&CpRegisterRealNameOk, "Event_RegisterRealName=-1"},
        {&CpwatchVideoCallBack, "Event_WatchVideo=-1"},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        // Recording needs the bare name, so "Event_ShowExit=-1" is cut at the equals sign to
        // "Event_ShowExit".
        std::string name = c.event;
        names.push_back(name.substr(0, name.find('=')));
    }
    // All the names are recorded together, so a report that also posted another event of the table
    // would fail the count of one.
    record(names);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const size_t before = events().size();
        fromAnotherThread(c.call);
        step();
        ASSERT_EQ(events().size(), before + 1);
        EXPECT_EQ(events().back(), c.event);
    }
}

TEST_F(HostCallsTest, FailedPurchasesAndTheHostsMessagesChangeNothing) {
    loadGame();
    record({"Event_PaySuccess", "Event_PayRedeemCodeOkOver", "Event_UserDataUpdate"});
    const int goldBefore = gold();
    const int diamondsBefore = diamonds();
    CpPayFailedCallBack(14);
    CpPayFailedMsg("card declined");
    // A null message is accepted like any text and must not crash.
    CpPayFailedMsg(nullptr);
    CpRedeemCodeFailedMsg("");
    CpRedeemCodeFailedMsg("unknown code");
    // Two seconds take in the one-second tick, so a failed purchase wrongly listed as pending
    // would be paid out by now and show in the balances.
    stepSeconds(2.0f);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(diamonds(), diamondsBefore);
}

TEST_F(HostCallsTest, DeveloperGrantsAddTheirFixedAmounts) {
    GlobalData* store = loadGame();
    struct Case {
        void (*call)();
        int gold, diamonds, experience;
    };
    const Case cases[] = {{&Cpaddgold, 50000, 0, 0}, {&Cpadddiamond, 0, 50000, 0}, {&Cpaddexp, 0, 0, 800}};
    for (const Case& c : cases) {
        // Only one of the three amounts is not zero, so the sum tells which grant a failure
        // belongs to.
        SCOPED_TRACE(c.gold + c.diamonds + c.experience);
        VariantMap& player = store->getPlayerData();
        // Experience may level the player up, which moves "curexp" back: count it as level and remainder.
        const int goldBefore = gold(), diamondsBefore = diamonds();
        const int expBefore = player.at("curexp").asInt(), levelBefore = player.at("level").asInt();
        fromAnotherThread(c.call);
        step();
        // A level-up pays rewards of its own, so the currencies are only compared without experience.
        if (c.experience == 0) {
            EXPECT_EQ(gold() - goldBefore, c.gold);
            EXPECT_EQ(diamonds() - diamondsBefore, c.diamonds);
        }
        // Either number moving counts as a gain, since a level-up can leave the remainder lower
        // than before. The exact 800 is therefore not checked.
        const bool experienceMoved =
            player.at("curexp").asInt() != expBefore || player.at("level").asInt() != levelBefore;
        EXPECT_EQ(experienceMoved, c.experience > 0);
    }
}

TEST_F(HostCallsTest, TwoVideosRaiseTheCommonVideoCounterByTwoAfterTheirEvents) {
    loadGame();
    const int before = curvideo();
    std::vector<int> seenByListeners;
    // The listener reads the counter while the event is being posted, which shows whether the
    // raise comes before or after it.
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "Event_WatchVideo", [&](EventCustom*) { seenByListeners.push_back(curvideo()); });
    fromAnotherThread([] {
        CpwatchVideoCallBack();
        CpwatchVideoCallBack();
    });
    step();
    EXPECT_EQ(curvideo(), before + 2);
    // Each event still sees the old count: the first reads the starting value and the second one
    // more. The counter goes up after the listeners have run, and once per video.
    EXPECT_EQ(seenByListeners, (std::vector<int>{before, before + 1}));
    // The save is written behind the game's back, so the waiting writes are finished before the
    // row is read from the database.
    drainWrites();
    EXPECT_EQ(saveValue("select curvideo from comactdata where id = 1"), std::to_string(before + 2));
}

TEST_F(HostCallsTest, AnAcceptedRedeemCodeGrantsItsRowAndAnUnknownRowNothing) {
    // The table is replaced before the game loads, with two rows only: row 0 pays 700 gold and 7
    // diamonds, row 1 pays 10 gold.
    setGroup("RedeemCode", R"([{"gold": 700, "diamond": 7}, {"gold": 10, "diamond": 0}])");
    loadGame();
    record({"Event_PayRedeemCodeOkOver"});
    struct Case {
        int row, gold, diamonds;
        bool announced;
    };
    // Rows 2 and -1 lie just outside the two rows at either end. They pay nothing and, as
    // important, announce nothing, so no listener is told of a reward that was not given.
    const Case cases[] = {{1, 10, 0, true}, {0, 700, 7, true}, {2, 0, 0, false}, {-1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int goldBefore = gold(), diamondsBefore = diamonds();
        const size_t eventsBefore = events().size();
        // The row can be captured by reference because the helper waits for its thread before the
        // loop moves on.
        fromAnotherThread([&c] { CpPayRedeemCodeOkCallBack(c.row); });
        step();
        EXPECT_EQ(gold() - goldBefore, c.gold);
        EXPECT_EQ(diamonds() - diamondsBefore, c.diamonds);
        ASSERT_EQ(events().size() - eventsBefore, c.announced ? 1u : 0u);
        if (c.announced) {
            // The event carries the row number, not the amounts paid.
            EXPECT_EQ(events().back(), "Event_PayRedeemCodeOkOver=" + std::to_string(c.row));
        }
    }
}

TEST_F(HostCallsTest, ANativeAdvertisementArrivesAsAMapOfItsSevenTexts) {
    std::vector<EventTextMap> ads;
    // The event's user data is a pointer to the map. The listener copies the map, because the test
    // reads it only after the posting is over.
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "Event_showNativeAd",
        [&](EventCustom* e) { ads.push_back(*static_cast<EventTextMap*>(e->getUserData())); });
    fromAnotherThread([] {
        CpNativeAdCallBack("pause", "http://ads/img.png", "http://ads/icon.png", "loading", "Fries",
                           "Crisp and hot", "Get it");
        CpNativeAdCallBack("", "", "", "", "", "", "");
        CpNativeAdCallBack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
    step();
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_EQ(ads[0], (EventTextMap{{"eventkey", "pause"},
                                    {"key1", "http://ads/img.png"},
                                    {"key2", "http://ads/icon.png"},
                                    {"key3", "loading"},
                                    {"key4", "Fries"},
                                    {"key5", "Crisp and hot"},
                                    {"key6", "Get it"}}));
    // All seven keys are present even without content, and a null text arrives as an empty one, so
    // a listener can read each key without checking for it first.
    const EventTextMap empty = {{"eventkey", ""}, {"key1", ""}, {"key2", ""}, {"key3", ""},
                                {"key4", ""},     {"key5", ""}, {"key6", ""}};
    EXPECT_EQ(ads[1], empty);
    EXPECT_EQ(ads[2], empty);
}

TEST_F(HostCallsTest, TheTestHookTurnsItsFlagOverAndBack) {
    EXPECT_FALSE(HostCallbacks::testFlag());
    fromAnotherThread(&CpTestInterface);
    step();
    EXPECT_TRUE(HostCallbacks::testFlag());
    // On the engine thread this takes effect at once and needs no step. The second call also puts
    // the flag back to false, where it was when the test began.
    CpTestInterface();
    EXPECT_FALSE(HostCallbacks::testFlag());
}

// Checks that reports do not nest: the close report made by a listener is put in the queue and
// returns at once, so the listener finishes before anything of the second report happens.
TEST_F(HostCallsTest, AHostCallMadeInsideAnotherWaitsForItToFinish) {
    loadGame();
    std::vector<std::string> order;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("Event_ShowExit", [&](EventCustom*) {
        order.push_back("exit shown");
        CpCloseexit();
        order.push_back("exit listener done");
    });
    dispatcher->addCustomEventListener("Event_CloseExit",
                                       [&](EventCustom*) { order.push_back("exit closed"); });
    // No step follows, so the outer call must itself perform what was queued during its run before
    // it returns.
    CpShowexit();
    EXPECT_EQ(order, (std::vector<std::string>{"exit shown", "exit listener done", "exit closed"}));
}

}  // namespace
}  // namespace host_test
