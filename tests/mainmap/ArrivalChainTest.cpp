#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "mainmap/MainScene.h"
#include "meta/SignInRecord.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using testing_support::LocalClock;
using testing_support::MainMapTest;
using Paths = std::vector<std::string>;

const char* const kSignView = "SignView/SignView.csb";
const char* const kShopMenu = "ShopMenu/ShopMenu.csb";
const char* const kDailyTask = "DailyTask/DailyTask.csb";
const char* const kFailPack = "FailRechargePack/FailRechargePack.csb";
const char* const kDiscountPack = "PreferentialRechargePack/PreferentialRechargePack.csb";
const char* const kFirstPack = "FirstRechargePack/FirstRechargePack.csb";
const char* const kDailyPack = "DailyRechargePack/DailyRechargePack.csb";

// The map entered as after a loading, with a player the fixture has not prepared: the sample save's new
// player, who has not signed in and has the first level's tutorial (0, 0) ahead.
class ArrivalChainTest : public MainMapTest {
protected:
    ArrivalChainTest() { m_returningPlayer = false; }

    // The sample's task window stays open for years; its pass on every tick would open it again.
    void startWithoutTasks() {
        setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])");
        startGame();
    }

    // The loading forgets the views of the scene before; the map's own draws are scripted first, so that
    // draws queued after them reach the chain.
    MainScene* arrive() {
        UiManager::clearUI();
        scriptMapDraws();
        return enterMap();
    }
    void closeTop() {
        UiManager::CloseUI(0.0f);
        step(30);
    }
    // Claims today's sign-in on the calendar that is open (the sample's days pay gold, no ads are ready)
    // and waits for the prize pop-up and the calendar to close.
    void sign() {
        step(15);  // grown in
        if (UiManager::isexistUI(kSignView)) {
            tapWidget("Rec_Button");
        } else {
            const std::string today = "SignBg_Image" + std::to_string(SignInRecord::getSignDayIndex());
            tap(worldCenterOf(findNode("Rec_Button", findNode(today))));
        }
        stepSeconds(2.5f);
    }
    std::string nowText() const { return std::to_string(LocalClock::now()); }
    // A day on which none of the four windows nor a timed offer is open, signed in and past the first
    // tutorial.
    void quietDay() {
        for (const char* flag : {"Thanksopen", "Christmasopen", "NewYearopen", "DailyTaskopen",
                                 "DiscountActivitystatus", "DailyActivitystatus"})
            setColumn("activitydata", flag, Variant(0));
        setColumn("userdata", "signtime", Variant(nowText()));
        finishFirstLevelTutorial();
    }
    // Only the pack of the test can be due.
    void offersOnWithNoPackDue() {
        setColumn("activitydata", "Activitystatus", Variant(1));
        for (const char* status : {"NewActivitystatus", "DiscountActivitystatus", "DailyActivitystatus"})
            setColumn("activitydata", status, Variant(0));
    }
    std::string activityText(const char* column) { return activity().at(column).asString(); }
    bool overlayShown() const { return scene()->getChildByName("guidelayer") != nullptr; }
};

TEST_F(ArrivalChainTest, ANewSaveShowsOnlyTheSignInAndTheRestOnceItIsSigned) {
    startGame();
    finishFirstLevelTutorial();
    store()->curShopIndex = 0;
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);  // the sample's task window is open
    ASSERT_EQ(player().at("signtime").asString(), "0");

    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{kSignView});
    EXPECT_EQ(eventCount("Event_CheckActivity"), 0);

    sign();
    EXPECT_EQ(player().at("signtime").asString(), nowText());
    EXPECT_EQ(saved("select signtime from userdata"), nowText());
    EXPECT_EQ(eventCount("Event_CheckActivity"), 1);
    // The task list of the day; the sign-in path never brings the menu.
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kDailyTask);
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(0)});
    EXPECT_EQ(saved("select Taskshowtime from activitydata"), nowText());

    // Later that day: no sign-in, the task list was shown, so the restaurant's menu.
    closeTop();
    LocalClock::advance(60);
    ASSERT_NE(arrive(), nullptr);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kShopMenu);
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(0)});
}

TEST_F(ArrivalChainTest, SignedTheSignInWaitsForTheNextDayAndTheNewYearHasItsOwnOnTheSameCycle) {
    startWithoutTasks();
    finishFirstLevelTutorial();
    ASSERT_NE(arrive(), nullptr);
    sign();
    EXPECT_EQ(openViews().size(), 0u);
    EXPECT_EQ(eventCount("Event_CheckActivity"), 1);
    EXPECT_EQ(saved("select signtime || ' ' || signcount from userdata"), nowText() + " 1");
    setColumn("activitydata", "NewYearopen", Variant(1));
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{"NewYear/NYGameDescribe.csb"})
        << "signed today: the window's own pop-up only";

    LocalClock::advance(86400);
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{"NYSignView/NYSignView.csb"});
    sign();
    EXPECT_EQ(saved("select signtime || ' ' || signcount from userdata"), nowText() + " 2");
}

TEST_F(ArrivalChainTest, SignedTodayWithTheFirstTutorialAheadOnlyTheOverlayComesOneFrameAfterArrival) {
    startGame();
    setColumn("userdata", "signtime", Variant(nowText()));
    store()->curShopIndex = 0;
    ASSERT_TRUE(store()->GetGuideStatus(0, 0));
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);

    ASSERT_NE(arrive(), nullptr);
    EXPECT_FALSE(overlayShown());
    step();
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(openViews().size(), 0u);
    EXPECT_EQ(activityText("Taskshowtime"), "0");

    // A sign-in closing with the tutorial ahead starts it at once and carries nothing on.
    UiManager::CloseGuide();
    setColumn("userdata", "signtime", Variant("0"));
    ASSERT_NE(arrive(), nullptr);
    sign();
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(eventCount("Event_CheckActivity"), 0);
    EXPECT_EQ(openViews().size(), 0u);
}

TEST_F(ArrivalChainTest,
       TheSignInClosingInTheChristmasWindowWithTasksOpenShowsTheStartPromptAndTheTasksOnly) {
    setLocalTime(2018, 12, 22, 10, 0, 0);  // the sample's Christmas window and task window are open
    startGame();
    finishFirstLevelTutorial();
    store()->curShopIndex = 0;
    ASSERT_EQ(activity().at("Christmasopen").asInt(), 1);
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    // Offers on and the first-purchase pack due: the windows keep them away all the same.
    setColumn("activitydata", "Activitystatus", Variant(1));
    setColumn("activitydata", "NewActivitystatus", Variant(1));
    setColumn("activitydata", "ChristmasGameLimitCount", Variant(0));
    setColumn("activitydata", "ChristmasGameshow", Variant(0));
    setColumn("userdata", "ChristmasGame", Variant(2));

    ASSERT_NE(arrive(), nullptr);
    sign();
    ASSERT_EQ(openViews().size(), 2u);
    EXPECT_EQ(openViews()[0].path, "Christmas/ChmGamePrompt.csb");
    EXPECT_EQ(openViews()[0].values, ViewArgs{});
    EXPECT_EQ(openViews()[1].path, kDailyTask);
    EXPECT_EQ(openViews()[1].values, ViewArgs{Variant(0)});
    EXPECT_EQ(activity().at("ChristmasGameshow").asInt(), 1);
    EXPECT_EQ(activity().at("ChristmasGameLimitCount").asInt(), 5);  // "Shoplimit"
    EXPECT_EQ(
        saved("select ChristmasGameshowtime || ' ' || ChristmasGameshow || ' ' || ChristmasGameLimitCount "
              "from activitydata"),
        nowText() + " 1 5");
    EXPECT_EQ(saved("select ChristmasGame from userdata"), "0");
    EXPECT_EQ(activityText("ChristmasActivityshowtime"), "0");

    // Later that day the pack offer (never shown, so its interval has passed), and its closing brings the
    // menu; within its interval of an hour the arrival shows the menu instead, after it the offer again.
    closeTop();
    closeTop();
    struct Later {
        int seconds;  // after the arrival before
        bool offer;
    };
    const Later kLater[] = {{10, true}, {3599, false}, {1, true}};
    for (const Later& later : kLater) {
        SCOPED_TRACE(later.seconds);
        LocalClock::advance(later.seconds);
        ASSERT_NE(arrive(), nullptr);
        if (later.offer) {
            EXPECT_EQ(openPaths(), Paths{"Christmas/ChmActicityPrompt.csb"});
            EXPECT_EQ(activityText("ChristmasActivityshowtime"), nowText());
            closeTop();
        }
        EXPECT_EQ(openPaths(), Paths{kShopMenu});
        closeTop();
    }
    EXPECT_EQ(eventCount("Event_ShowShopMenu"), 2);
}

TEST_F(ArrivalChainTest, TheFailureOfferNeedsALostLevelAndADrawOfThirtyAndShowsOnceADay) {
    startWithoutTasks();
    quietDay();
    offersOnWithNoPackDue();
    struct Case {
        const char* what;
        int offers;       // "Activitystatus"
        int draw;         // 0: no draw is made
        bool failed;      // the flag before
        bool shownToday;  // "Failshowtime" today
        bool offer;       // with layout draw 1
        bool failedAfter;
    };
    const Case kCases[] = {
        {"a lost level and a draw of 30", 1, 30, true, false, true, true},
        {"a draw of 31", 1, 31, true, false, false, true},
        {"a draw of 1 without a lost level", 1, 1, false, false, false, false},
        {"a passing draw once shown today clears the flag", 1, 30, true, true, false, false},
        {"a failing draw once shown today keeps it", 1, 31, true, true, false, true},
        {"offers off: no draw at all", 0, 0, true, false, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        setColumn("activitydata", "Activitystatus", Variant(c.offers));
        setColumn("activitydata", "Failshowtime", Variant(c.shownToday ? nowText() : "0"));
        store()->lastLevelFailed = c.failed;
        UiManager::clearUI();
        scriptMapDraws();
        if (c.draw > 0) drawNext(c.draw, 1, 100);
        if (c.offer) drawNext(1, 0, 1);
        ASSERT_NE(enterMap(), nullptr);
        if (c.offer) {
            ASSERT_EQ(openViews().size(), 1u);
            EXPECT_EQ(openViews()[0].path, kFailPack);
            EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(1), Variant(1)}));
            EXPECT_EQ(activityText("Failshowtime"), nowText());
        } else {
            EXPECT_EQ(openViews().size(), 0u);
        }
        EXPECT_EQ(store()->lastLevelFailed, c.failedAfter);
    }
}

TEST_F(ArrivalChainTest, TheDailyPackIsDueWithinItsWindowButNotInItsLastSecond) {
    startWithoutTasks();
    quietDay();
    offersOnWithNoPackDue();
    setColumn("activitydata", "DailyActivitystatus", Variant(1));
    const int64_t now = LocalClock::now();
    const int64_t duration = 86400, interval = 259200;  // the sample's row 1
    struct Case {
        const char* what;
        int index, limit;
        int64_t opened, shown;
        bool offer;
    };
    const Case kCases[] = {
        {"two seconds left", 1, 1, now - duration + 2, 0, true},
        {"one second left", 1, 1, now - duration + 1, 0, true},
        {"its last second gone", 1, 1, now - duration, 0, false},
        {"none left to buy", 1, 0, now, 0, false},
        {"shown one second too recently", 1, 1, now, now - interval + 1, false},
        {"shown exactly one interval ago", 1, 1, now, now - interval, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        setColumn("activitydata", "Dailyindex", Variant(c.index));
        setColumn("activitydata", "DailyLimitCount", Variant(c.limit));
        setColumn("activitydata", "Dailyopentime", Variant(std::to_string(c.opened)));
        setColumn("activitydata", "Dailyshowtime", Variant(std::to_string(c.shown)));
        ASSERT_NE(arrive(), nullptr);
        if (c.offer) {
            ASSERT_EQ(openViews().size(), 1u);
            EXPECT_EQ(openViews()[0].path, kDailyPack);
            EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(1)});
            EXPECT_EQ(activityText("Dailyshowtime"), nowText());
        } else {
            EXPECT_EQ(openViews().size(), 0u);
        }
    }
}

TEST_F(ArrivalChainTest, TheDiscountOfferShowsFromEachOpeningToItsDurationBothEndsIncluded) {
    startWithoutTasks();
    quietDay();
    offersOnWithNoPackDue();
    setColumn("activitydata", "DiscountActivitystatus", Variant(1));
    for (const char* count : {"DiscountLimitCount1", "DiscountLimitCount2", "DiscountLimitCount3"})
        setColumn("activitydata", count, Variant(1));
    const int64_t d = 172800;  // the sample's duration
    const int64_t t1 = LocalClock::localTime(2024, 11, 3, 0, 0, 0);
    const int64_t t2 = LocalClock::localTime(2024, 11, 18, 0, 0, 0);
    setColumn("activitydata", "Discountopentime1", Variant(std::to_string(t1)));
    setColumn("activitydata", "Discountopentime2", Variant(std::to_string(t2)));
    struct Case {
        int64_t at;
        bool offer;
    };
    const Case kCases[] = {
        {t1 - 1, false}, {t1, true}, {t1 + d, true}, {t1 + d + 1, false},
        {t2 - 1, false}, {t2, true}, {t2 + d, true}, {t2 + d + 1, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.at - t1);
        LocalClock::advance(c.at - LocalClock::now());
        setColumn("activitydata", "Discountshowtime", Variant("0"));
        setColumn("userdata", "signtime", Variant(nowText()));
        ASSERT_NE(arrive(), nullptr);
        if (c.offer) {
            ASSERT_EQ(openViews().size(), 1u);
            EXPECT_EQ(openViews()[0].path, kDiscountPack);
            EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(1)});
        } else {
            EXPECT_EQ(openViews().size(), 0u);
        }
    }

    // Inside an opening: not again within its interval, nor with nothing left to buy.
    LocalClock::advance(t2 + 10 - LocalClock::now());
    setColumn("userdata", "signtime", Variant(nowText()));
    setColumn("activitydata", "Discountshowtime", Variant(std::to_string(t2 + 10 - 604800 + 1)));
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openViews().size(), 0u);
    setColumn("activitydata", "Discountshowtime", Variant("0"));
    for (const char* count : {"DiscountLimitCount1", "DiscountLimitCount2", "DiscountLimitCount3"})
        setColumn("activitydata", count, Variant(0));
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openViews().size(), 0u);
    setColumn("activitydata", "DiscountLimitCount3", Variant(1));
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{kDiscountPack});
}

TEST_F(ArrivalChainTest, TheMenuComesBackOnlyAfterAPlayedRestaurantAndAfterPacksTheArrivalOpened) {
    startWithoutTasks();
    quietDay();
    // Nothing played since start-up: nothing at all.
    ASSERT_EQ(store()->curShopIndex, -1);
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openViews().size(), 0u);

    // The first-purchase pack from the arrival gets source 1, and its closing brings the menu.
    store()->curShopIndex = 2;
    setColumn("activitydata", "Activitystatus", Variant(1));
    setColumn("activitydata", "NewActivitystatus", Variant(1));
    setColumn("activitydata", "Newshowtime", Variant("0"));
    ASSERT_NE(arrive(), nullptr);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kFirstPack);
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(1), Variant(0)}));
    closeTop();
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kShopMenu);
    EXPECT_EQ(openViews()[0].values, ViewArgs{Variant(2)});
    closeTop();

    // From the sign-in it gets source 0, and its closing brings nothing.
    setColumn("activitydata", "Newshowtime", Variant("0"));
    setColumn("userdata", "signtime", Variant("0"));
    ASSERT_NE(arrive(), nullptr);
    sign();
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, kFirstPack);
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(0), Variant(0)}));
    closeTop();
    EXPECT_EQ(openViews().size(), 0u);
    EXPECT_EQ(eventCount("Event_ShowShopMenu"), 1);
}

TEST_F(ArrivalChainTest, KeptAsBuiltTheThanksgivingPackWaitsForACornFlagNothingSetsAndWindowsKeepOffersAway) {
    setLocalTime(2017, 11, 20, 10, 0, 0);  // inside the sample's Thanksgiving window
    startGame();
    finishFirstLevelTutorial();
    setColumn("userdata", "signtime", Variant(nowText()));
    setColumn("activitydata", "DailyTaskopen", Variant(0));
    ASSERT_EQ(activity().at("Thanksopen").asInt(), 1);
    setColumn("activitydata", "ThanksGameshowtime", Variant(nowText()));
    setColumn("userdata", "CornCouponcount", Variant(0));
    setColumn("activitydata", "Activitystatus", Variant(1));
    setColumn("activitydata", "NewActivitystatus", Variant(1));
    store()->curShopIndex = 0;

    // Coupons used up and the interval passed, but "ThanksInCorn" stays 0: no pack offer, nor any recharge
    // offer while the window is open; the menu.
    ASSERT_EQ(activity().at("ThanksInCorn").asInt(), 0);
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{kShopMenu});
    EXPECT_EQ(activityText("ThanksActivityshowtime"), "0");
    EXPECT_EQ(activityText("Newshowtime"), "0");

    // The step itself works: with the flag set the pack offer shows.
    setColumn("activitydata", "ThanksInCorn", Variant(1));
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{"ThanksGiving/ThanksActivityPrompt.csb"});
}

TEST_F(ArrivalChainTest, ADailyIndexWithoutItsRowLeavesTheDailyPackNotDueAndIsLogged) {
    startWithoutTasks();
    quietDay();
    offersOnWithNoPackDue();
    setColumn("activitydata", "DailyActivitystatus", Variant(1));
    setColumn("activitydata", "DailyLimitCount", Variant(1));
    setColumn("activitydata", "Dailyopentime", Variant(nowText()));
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        setColumn("activitydata", "Dailyindex", Variant(index));
        ASSERT_NE(arrive(), nullptr);
        EXPECT_EQ(openViews().size(), 0u);
        EXPECT_TRUE(logged("\"Dailyindex\" " + std::to_string(index) +
                           " names no row of \"DailyRechargePack\" (3 rows): no daily pack"));
        EXPECT_EQ(activityText("Dailyshowtime"), "0");
    }
}

TEST_F(ArrivalChainTest, AChainViewThatCannotBeBuiltIsLoggedOnceAndTakenAsClosed) {
    // The sign-in's layout is gone: its file is no layout, and the test's own is forgotten.
    writeAsset("SignView/SignView.csb.json", "not a layout");
    LayoutLoader::getInstance()->unregisterLayout(kSignView);
    startGame();

    // With the tutorial ahead its closing starts the tutorial ...
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openViews().size(), 0u);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(eventCount("Event_CheckActivity"), 0);

    // ... else the rest of the chain runs: the day's task list, without the menu.
    UiManager::CloseGuide();
    finishFirstLevelTutorial();
    store()->curShopIndex = 0;
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(eventCount("Event_CheckActivity"), 1);
    EXPECT_EQ(openPaths(), Paths{kDailyTask});
    EXPECT_EQ(loggedLines("SignView/SignView.csb could not be built"), 1);
    EXPECT_EQ(player().at("signtime").asString(), "0");

    // A pack that cannot be built closes at once, and brings the menu as it would.
    closeTop();
    UiManager::clearUI();
    LayoutLoader::getInstance()->unregisterLayout("FirstRechargePack/FirstRechargePack.csb");
    writeAsset("FirstRechargePack/FirstRechargePack.csb.json", "not a layout");
    quietDay();
    setColumn("activitydata", "Activitystatus", Variant(1));
    ASSERT_EQ(activity().at("NewActivitystatus").asInt(), 1);
    ASSERT_NE(arrive(), nullptr);
    EXPECT_EQ(openPaths(), Paths{kShopMenu});
    EXPECT_EQ(activityText("Newshowtime"), nowText());
}

}  // namespace
