// The Thanksgiving, Christmas and New Year windows at their fixed starts, and the New Year chapter marks.
#include <rapidjson/document.h>

#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "data/DBUtil.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

// 14 days of 86400 s. The last open second is the start plus this number, so a window is open for
// one second more than two weeks.
constexpr int kWindow = 1209600;  // the sample events' two weeks

// A column that an event sets when it opens, with the row that holds it. The same choice of row
// picks userdata or activitydata on disk.
struct Counter {
    bool inPlayer;  // else in the activity row
    const char* column;
    int afterOpening;
};

struct Event {
    const char* group;
    const char* flag;
    int year, month, day;
    std::vector<Counter> counters;
};

// The order matters: the New Year tests take their event as kEvents[2].
const Event kEvents[] = {
    {"ThanksGiving",
     "Thanksopen",
     2017,
     11,
     17,
     {{false, "ThanksGameLimitCount", 5}, {true, "CornCouponcount", 0}}},
    {"Christmas",
     "Christmasopen",
     2018,
     12,
     21,
     {{false, "ChristmasGameLimitCount", 5}, {false, "ChristmasBuyTime", 0}, {true, "ChristmasGame", 0}}},
    {"NewYear",
     "NewYearopen",
     2021,
     2,
     9,
     {{true, "RedPackets1", 0}, {true, "RedPackets2", 0}, {true, "RedPackets3", 0}, {true, "signcount", 0}}},
};

class SeasonalWindowsTest : public CalendarTest {
protected:
    int64_t startOf(const Event& event) const {
        // Midnight in the process's local zone, as the windows start by local date.
        return localTime(event.year, event.month, event.day, 0, 0, 0);
    }
    int flag(const Event& event) const { return activity().at(event.flag).asInt(); }
    // Gives the live row and not a copy, so writing through it changes the state of the game.
    VariantMap& rowOf(const Counter& counter) const { return counter.inPlayer ? player() : activity(); }
    // Counters changed since the last opening, written.
    void spoilCounters(const Event& event) {
        // 9 is no counter's opening value (those are 0 and 5), so a reset and a missing reset can
        // be told apart.
        for (const Counter& counter : event.counters) rowOf(counter)[counter.column] = 9;
        // Written as well, so that the check on disk would catch a reset made only in memory.
        store()->FlushUserData(true);
        store()->FlushActivityData(true);
    }
    // Every counter at its opening value (true) or still spoilt (false), in memory and on disk.
    void expectCounters(const Event& event, bool reset) {
        drain();
        for (const Counter& counter : event.counters) {
            SCOPED_TRACE(counter.column);
            const int expected = reset ? counter.afterOpening : 9;
            EXPECT_EQ(rowOf(counter).at(counter.column).asInt(), expected);
            EXPECT_EQ(saveValue(std::string("select ") + counter.column + " from " +
                                (counter.inPlayer ? "userdata" : "activitydata") + " where id = 1"),
                      std::to_string(expected));
        }
    }
    void switchOn(const Event& event, int open) {
        editTable("continuousconfig", [&event, open](rapidjson::Document& groups) {
            // Changes only the first configuration of the named group. The tests restart
            // afterwards so that the game starts with the new table.
            for (auto& group : groups.GetArray())
                if (group["name"] == event.group) group["configuration"][0]["Open"].SetInt(open);
        });
    }
    // One pass of the calendar with the clock standing still, where tick() would move it on. That
    // lets a test look at a single second of a window.
    static void pass() { GlobalData::shareGlobalData()->updateActivityData(); }
    static void at(int64_t when) { DeviceClock::setFixed(when); }
    // Chapter 11 of the first restaurant opened, so that the New Year event may run.
    void openChapterEleven() {
        (*store()->getChapterDatabyid(1, 11))["starlv"] = 0;
        // Written too, so that the chapter is still open after a restart.
        store()->FlushChapterData(1, 11, true);
    }

    std::vector<int> marks() const {
        std::vector<int> result;
        for (const Variant& row : store()->chapterRows) result.push_back(row.asMap().at("newyear").asInt());
        return result;
    }
    std::vector<int> marksOnDisk() {
        drain();
        std::vector<int> result;
        // Walks the rows in memory and looks each one up by its two ids, so the result has the
        // same order as marks() and both can be compared with one list.
        for (const Variant& row : store()->chapterRows) {
            const VariantMap& chapter = row.asMap();
            result.push_back(
                std::stoi(saveValue("select newyear from chapterdata where shopid = " +
                                    std::to_string(chapter.at("shopid").asInt()) +
                                    " and chapterid = " + std::to_string(chapter.at("chapterid").asInt()))));
        }
        return result;
    }
    // Restaurants 13 and 14 have chapter rows too, but their chapters get no New Year mark.
    static bool eventShop(const VariantMap& chapter) { return chapter.at("shopid").asInt() > 12; }
};

}  // namespace

TEST_F(SeasonalWindowsTest, EachWindowOpensFromItsStartThroughItsLastSecondAndResetsItsCounters) {
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.group);
        const int64_t start = startOf(event);
        // The clock is set before the restart, so the loading itself does not meet an open window.
        at(start - 1);
        restart();
        // Needed only by the New Year event; the other two open without it.
        openChapterEleven();
        spoilCounters(event);
        pass();
        EXPECT_EQ(flag(event), 0);
        at(start);
        pass();
        EXPECT_EQ(flag(event), 1);
        expectCounters(event, true);
        spoilCounters(event);
        // The last second still counts. Thanksgiving starts on 17 November, so it is open at
        // 00:00:00 on 1 December and shut a second later.
        at(start + kWindow);
        pass();
        EXPECT_EQ(flag(event), 1);
        // Only the change from shut to open resets the counters; a pass inside the window leaves
        // them alone.
        expectCounters(event, false);
        at(start + kWindow + 1);
        pass();
        EXPECT_EQ(flag(event), 0);
        drain();
        EXPECT_EQ(saveValue(std::string("select ") + event.flag + " from activitydata"), "0");
    }
}

TEST_F(SeasonalWindowsTest, SwitchingAnEventOffClosesItInsideItsWindowAndBackOnOpensItAfresh) {
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.group);
        at(startOf(event) + 3600);
        restart();
        openChapterEleven();
        tick();
        ASSERT_EQ(flag(event), 1);
        // From here 9 stands for the player's progress: it must survive a restart and the closing,
        // and go only when the event opens afresh.
        spoilCounters(event);
        restart();
        EXPECT_EQ(flag(event), 1) << "a restart inside the window";
        expectCounters(event, false);

        switchOn(event, 0);
        restart();
        EXPECT_EQ(flag(event), 0);
        // Closing leaves the counters as they are; the reset belongs to the next opening.
        expectCounters(event, false);

        switchOn(event, 1);
        restart();
        EXPECT_EQ(flag(event), 1);
        expectCounters(event, true);
    }
}

TEST_F(SeasonalWindowsTest, TheNewYearEventWaitsForTheFirstRestaurantsEleventhChapter) {
    const Event& newYear = kEvents[2];
    at(startOf(newYear) + 60);
    start();
    // -1 is a locked chapter, 0 an opened one without stars. Opened is enough for the event.
    ASSERT_EQ(store()->getChapterDatabyid(1, 11)->at("starlv").asInt(), -1);
    spoilCounters(newYear);
    tick(3);
    EXPECT_EQ(flag(newYear), 0) << "inside the window";
    // Put on by hand to show the other half of the rule: while the chapter is locked the event is
    // not closed either, even past its window.
    activity()["NewYearopen"] = 1;
    at(startOf(newYear) + kWindow + 60);
    tick(3);
    EXPECT_EQ(flag(newYear), 1) << "outside it";
    openChapterEleven();
    tick();
    // With the chapter open the overdue closing happens on the next pass.
    EXPECT_EQ(flag(newYear), 0);
    at(startOf(newYear));
    tick();
    EXPECT_EQ(flag(newYear), 1);
    expectCounters(newYear, true);
}

// The level table may give the first restaurant fewer chapters than the event needs.
TEST_F(SeasonalWindowsTest, WithoutAnEleventhChapterTheNewYearEventNeverRunsAndSaysSoOnce) {
    setChapterCount(1, 10);
    const Event& newYear = kEvents[2];
    at(startOf(newYear) + 60);
    start();
    tick(5);
    EXPECT_EQ(flag(newYear), 0);
    // As with a locked chapter, a flag that is on stays on past the window, because the event is
    // not looked at.
    activity()["NewYearopen"] = 1;
    at(startOf(newYear) + kWindow + 60);
    tick(5);
    EXPECT_EQ(flag(newYear), 1);
    // Ten seconds of passes have met the missing chapter, yet one line is logged.
    EXPECT_EQ(loggedLines("restaurant 1 has no chapter 11"), 1);
}

TEST_F(SeasonalWindowsTest, EightyMarksGoToTheFirstUnwonChaptersInRowOrder) {
    for (int shop = 2; shop <= 12; ++shop) setChapterCount(shop, 9);  // 110 chapters in restaurants 1 to 12
    at(startOf(kEvents[2]));
    start();
    std::vector<VariantMap*> rows;
    // Pointers into the live rows, so the loop below changes the game's state. They hold only
    // while chapterRows is not reloaded or resized.
    for (Variant& row : store()->chapterRows) rows.push_back(&row.asMap());
    // 11 + 11 * 9 = 110 chapters in restaurants 1 to 12, and 6 more in restaurants 13 and 14.
    ASSERT_EQ(rows.size(), 110u + 6u);
    // Every fourth chapter won, one, two or three stars; the others locked or opened; every row marked
    // taken, as a packet of last year would leave it.
    std::vector<int> expected;
    int unwon = 0, unwonInAll = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        VariantMap& chapter = *rows[i];
        const bool won = i % 4 == 3 && !eventShop(chapter);
        // Won rows get 1 to 3 stars in turn (index 3 gives 1, 7 gives 2, 11 gives 3); the others
        // are locked at even and opened at odd indexes.
        chapter["starlv"] = won ? static_cast<int>(1 + i % 3) : static_cast<int>(i % 2) - 1;
        chapter["newyear"] = 1;
        unwonInAll += !won && !eventShop(chapter);
        // The walk over the rows ends at the 80th mark. With restaurants 13 and 14 last, 27 of the
        // 110 chapters are won and 83 are not, so the 80th mark falls on index 105 and the rows
        // after it keep their 1.
        if (unwon == 80) {
            expected.push_back(1);  // after the last mark: as it was
        } else if (!won && !eventShop(chapter)) {
            expected.push_back(0);
            ++unwon;
        } else {
            // A won or event chapter passed on the way is cleared, so last year's 1 does not stay
            // on it.
            expected.push_back(-1);
        }
    }
    // Without more than 80 unwon chapters the walk would not stop early, and the other rule,
    // tested next, would apply.
    ASSERT_GT(unwonInAll, 80);
    (*store()->getChapterDatabyid(1, 11))["starlv"] = 0;
    // Index 10 is chapter 11 of the first restaurant. 10 % 4 is 2, so it was unwon already, and
    // opening it for the event does not change the expected marks.
    ASSERT_EQ(expected[10], 0);
    pass();
    ASSERT_EQ(activity().at("NewYearopen").asInt(), 1);
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(marksOnDisk(), expected);
    EXPECT_EQ(expected.back(), 1) << "restaurant 14's last chapter, after the 80th mark";
}

TEST_F(SeasonalWindowsTest,
       UnderEightyTheChaptersWithoutThreeStarsComeFirstAndDrawnThreeStarOnesFillTheRest) {
    struct Case {
        const char* what;
        int chaptersPerShop;  // of restaurants 2 to 12; the first has 11
        int withoutThree;  // the first chapters of restaurants 1 to 12 are locked, opened or won with one or
                           // two stars; the rest have three
    };
    // The totals are 11 + 11 * 8 = 99 and 11 + 11 * 3 = 44. In the first case 80 - 70 = 10 marks
    // are left for 29 chapters; in the second 50 are left for only 14, so all of them are marked.
    const Case cases[] = {
        {"70 of 99: the first 10 drawn of the 29 with three stars", 8, 70},
        {"30 of 44: all 14 with three stars", 3, 30},
        {"all 44: no three-star chapter, nothing more", 3, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int shop = 2; shop <= 12; ++shop) setChapterCount(shop, c.chaptersPerShop);
        at(startOf(kEvents[2]));
        // The process ends before the save is removed, so that the file is not in use and the next
        // start makes a new one.
        endProcess();
        std::remove(savePath().c_str());  // a new player each time
        start();
        std::vector<int> expected;
        int counted = 0, threeStarsMarked = 0;
        const int left = 80 - c.withoutThree;
        for (Variant& row : store()->chapterRows) {
            VariantMap& chapter = row.asMap();
            chapter["newyear"] = 1;
            if (eventShop(chapter)) {
                chapter["starlv"] = -1;
                expected.push_back(-1);  // restaurants 13 and 14: cleared, never marked
                continue;
            }
            // Compares the count before this row and then raises it, so exactly the first
            // withoutThree chapters stay below three stars.
            const bool three = counted++ >= c.withoutThree;
            // The count has been raised by now: the first four rows get 0, 1, 2 and -1, and 3
            // cannot come up.
            chapter["starlv"] = three ? 3 : counted % 4 - 1;
            // The draws below take the front of the three-star chapters still left each time.
            expected.push_back(!three || threeStarsMarked++ < left ? 0 : -1);
        }
        // One zero for each mark left, each drawing the front chapter. Where fewer chapters than
        // marks are left, some zeros stay unused, which is why the source is reset at the end of
        // the case.
        for (int i = 0; i < left; ++i) RandomSource::push(0);
        (*store()->getChapterDatabyid(1, 11))["starlv"] = 0;
        pass();
        ASSERT_EQ(activity().at("NewYearopen").asInt(), 1);
        EXPECT_EQ(marks(), expected);
        EXPECT_EQ(marksOnDisk(), expected);
        RandomSource::reset();
    }
}

TEST_F(SeasonalWindowsTest, ClosingClearsEveryMarkAndEachTransitionReachesTheDiskAsOneOrderedChange) {
    const Event& newYear = kEvents[2];
    at(startOf(newYear));
    start();
    openChapterEleven();
    // The opened chapter must be on disk before the triggers exist, or its write would be logged
    // as part of the opening.
    drain();
    // The log lives in the save itself, so the triggers see the updates in the order the database
    // carries them out.
    ASSERT_EQ(DBUtil::TestSqlData("create table writes (n integer primary key autoincrement, tbl text);"), 0);
    for (const char* table : {"chapterdata", "userdata", "activitydata"})
        ASSERT_EQ(
            DBUtil::TestSqlData(std::string("create trigger log_") + table + " after update on " + table +
                                " begin insert into writes (tbl) values ('" + table + "'); end;"),
            0);
    // The tables in the order of their writes, each run of one table once.
    auto order = [this] {
        drain();
        // Keeps a row if it is the first or its table differs from the row before: chapterdata,
        // chapterdata, userdata gives "chapterdata,userdata". The first is found by min(n), as
        // autoincrement goes on counting after the delete below.
        const std::string runs = saveValue(
            "select group_concat(tbl, ',') from (select tbl from writes w where n = (select min(n) from "
            "writes) "
            "or tbl != (select tbl from writes p where p.n = w.n - 1) order by n)");
        EXPECT_EQ(DBUtil::TestSqlData("delete from writes;"), 0);
        return runs;
    };

    TaskPool* pool = TaskPool::getInstance();
    // Blocks the queue with one task, so what the update adds can be counted before it runs: 2
    // pending are the blocker and the update's own task.
    std::promise<void> release = holdTheWriter();
    // Called directly and not through pass(), so the other parts of the calendar add no tasks or
    // writes.
    store()->updateNewYearData();
    ASSERT_EQ(flag(newYear), 1);
    EXPECT_EQ(pool->pending(), 2u) << "the opening is one task";
    // Must come before order(), whose drain would otherwise wait for the blocked writer.
    release.set_value();
    EXPECT_EQ(order(), "chapterdata,userdata,activitydata");

    (*store()->getChapterDatabyid(1, 2))["newyear"] = 1;  // a packet taken
    at(startOf(newYear) + kWindow + 1);
    release = holdTheWriter();
    store()->updateNewYearData();
    ASSERT_EQ(flag(newYear), 0);
    EXPECT_EQ(pool->pending(), 2u) << "the closing is one task";
    release.set_value();
    // The reverse of the opening: there the flag is written after the marks and counters, here
    // before the marks are cleared. No userdata, since closing resets no counters.
    EXPECT_EQ(order(), "activitydata,chapterdata");
    // All rows, restaurants 13 and 14 and the taken packet included.
    const std::vector<int> none(store()->chapterRows.size(), -1);
    EXPECT_EQ(marks(), none);
    EXPECT_EQ(marksOnDisk(), none);
}

}  // namespace liveops_test
