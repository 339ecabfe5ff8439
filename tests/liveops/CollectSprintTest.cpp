// The collect and sprint challenges: the host's configuration texts, the occurrences of a date range, what
// an opening resets, the collect marks on chapters and their top-up.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "data/DBUtil.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"

namespace liveops_test {
namespace {

using namespace engine;

// A local calendar date with month and day counted from 1. Nothing is checked here, because some
// cases need dates that do not exist, such as month 13 or day 0.
struct Day {
    int year, month, day;
};

// A configuration text of the collect (kind 0) or sprint (kind 1) challenge; extra holds further members.
std::string rangeText(int kind, Day first, Day last, const std::string& extra) {
    // The kind picks the prefix of the keys, so the same dates give "colstartyear" for kind 0 and
    // "sprstartyear" for kind 1. The last day belongs to the range; extra is put behind it as
    // ready JSON members, without a leading comma.
    const std::string p = kind == 0 ? "col" : "spr";
    std::ostringstream text;
    text << "{\"" << p << "startyear\": " << first.year << ", \"" << p << "startmonth\": " << first.month
         << ", \"" << p << "startday\": " << first.day << ", \"" << p << "endyear\": " << last.year << ", \""
         << p << "endmonth\": " << last.month << ", \"" << p << "endday\": " << last.day
         << (extra.empty() ? "" : ", " + extra) << "}";
    return text.str();
}

// Both challenges over the same days with the same lengths.
std::string lengths(int kind, int duration, int interval) {
    // lengths(0, 3, 2) gives "coldur": 3, "colinterval": 2, which fits the extra argument of
    // rangeText() for the same kind.
    const std::string p = kind == 0 ? "col" : "spr";
    return "\"" + p + "dur\": " + std::to_string(duration) + ", \"" + p +
           "interval\": " + std::to_string(interval);
}

// The column prefixes in the order of the kinds: entry 0 belongs to kind 0, entry 1 to kind 1.
const char* const kChallenges[2] = {"collect", "sprint"};

// Adds the host's two configuration texts to the fixture, and short readers that turn the
// challenge row and the chapter marks into strings and lists. A test compares these as a whole, in
// memory and on disk.
class CollectSprintTest : public CalendarTest {
protected:
    void SetUp() override {
        // Has to come first, because it creates the m_host that the next statement registers its
        // answer on.
        CalendarTest::SetUp();
        m_host->on(CallJavaHelper::kGameUseClass, "getComActConfig", "(I)Ljava/lang/String;",
                   [this](const HostArgs& args) {
                       // The map is read when the game asks, so a hostSays() in the middle of a
                       // test takes effect at the next reading of the configuration, without
                       // registering the answer again.
                       const auto text = args.empty() ? m_texts.end() : m_texts.find(args[0].i);
                       return HostValue(text == m_texts.end() ? std::string() : text->second);
                   });
    }

    // From now on the host's configuration text of that kind.
    void hostSays(int kind, const std::string& text) { m_texts[kind] = text; }
    void hostSaysBoth(Day first, Day last, int duration, int interval) {
        for (int kind = 0; kind < 2; ++kind)
            hostSays(kind, rangeText(kind, first, last, lengths(kind, duration, interval)));
    }

    // Fetched from the store at each call instead of being kept, so that it still points at the
    // live row after a restart() has thrown the old game away.
    VariantMap& row() const { return store()->getComActData(); }
    int column(const std::string& name) const { return row().at(name).asInt(); }
    int64_t moment(const std::string& name) const { return store()->getStoredMoment(row(), name); }
    // A range is stored from the midnight its first day begins to the midnight after its last day.
    // One that ends on 10 January therefore has midnight({2026, 1, 11}) as its end.
    static int64_t midnight(Day day) { return localTime(day.year, day.month, day.day, 0, 0, 0); }
    // "open index" of a challenge ("collect" or "sprint").
    std::string state(const std::string& challenge) const {
        // "1 0" is the first occurrence, open; "0 1" is closed with the index still on the second.
        return std::to_string(column(challenge + "open")) + " " + std::to_string(column(challenge + "index"));
    }
    // A new save's columns of both challenges, nothing stored.
    void forgetBothChallenges() {
        // Clears the live row only and leaves the save file to the next write. With both moments
        // at 0, any range the host sends next has new dates, so its lengths are taken over as
        // well.
        for (const char* challenge : kChallenges) {
            const std::string c = challenge;
            row()[c + "open"] = 0;
            row()[c + "index"] = 0;
            GlobalData::setStoredMoment(row(), c + "start", 0);
            GlobalData::setStoredMoment(row(), c + "end", 0);
        }
    }

    // One value for each chapter in the order of chapterRows: -1 without a mark, 0 with a mark
    // still to collect, 1 with a collected one.
    std::vector<int> marks() const {
        std::vector<int> result;
        for (const Variant& chapter : store()->chapterRows)
            result.push_back(chapter.asMap().at("comact").asInt());
        return result;
    }
    std::vector<int> marksOnDisk() {
        // The marks are written through the I/O queue, so reading the file without waiting could
        // show an older state. The query sorts by restaurant and chapter, which lets the result be
        // compared with marks() position by position.
        drain();
        std::vector<int> result;
        std::istringstream text(
            saveValue("select group_concat(comact, ' ') from (select comact from chapterdata order by "
                      "shopid, chapterid)"));
        for (int mark; text >> mark;) result.push_back(mark);
        return result;
    }
    int marksPlaced() const {
        int n = 0;
        // Counts only marks still to collect; a collected one (1) is left out.
        for (int mark : marks()) n += mark == 0;
        return n;
    }
    // The title is kept in UserDefault and not in the challenge row. The default tells a title
    // never stored from one stored empty.
    std::string coltitle() const { return UserDefault::getInstance()->getStringForKey("coltitle", "(none)"); }

private:
    // Belongs to the fixture and not to the game, so the texts stay the same over a restart().
    std::map<int, std::string> m_texts;
};

}  // namespace

// A stored range stays until the host sends a whole range of whole numbers with other dates; every key of
// another type reads as missing.
TEST_F(CollectSprintTest, OnlyAnObjectWithSixWholeDateNumbersAndNewDatesIsStored) {
    start();
    const Day jan1{2026, 1, 1}, jan10{2026, 1, 10}, feb1{2026, 2, 1}, feb28{2026, 2, 28};
    // The range every case starts from: 1 to 10 January, 3 and 2 days, type 1, "Spring".
    const std::string stored =
        std::to_string(midnight(jan1)) + " " + std::to_string(midnight({2026, 1, 11})) + " 3 2 1 Spring";
    // 28 February is the last day of that month in 2026, so the stored end is midnight of 1 March.
    const std::string february =
        std::to_string(midnight(feb1)) + " " + std::to_string(midnight({2026, 3, 1}));
    const std::string feb = rangeText(0, feb1, feb28, "");
    // Cuts off the closing brace of the February text, appends the further members and closes the
    // object again.
    auto febWith = [&feb](const std::string& extra) {
        return feb.substr(0, feb.size() - 1) + ", " + extra + "}";
    };
    struct Case {
        const char* what;
        std::string text;      // the host's collect text
        std::string expected;  // start end duration interval type title
    };
    // Two outcomes are possible. Refused or unchanged dates leave all six values alone, also
    // lengths, type and title that came along. New dates replace all six, and whatever is absent
    // or of the wrong type becomes -1, or an empty title, which is why some expected texts end in
    // a space. 2147483648 is one more than an int can hold.
    const Case cases[] = {
        {"no text", "", stored},
        {"not JSON", "not json", stored},
        {"an array", "[]", stored},
        {"a date number as a text",
         "{\"colstartyear\": \"2026\", \"colstartmonth\": 2, \"colstartday\": 1, \"colendyear\": 2026, "
         "\"colendmonth\": 2, \"colendday\": 28}",
         stored},
        {"a date number past int",
         "{\"colstartyear\": 2026, \"colstartmonth\": 2, \"colstartday\": 1, \"colendyear\": 2147483648, "
         "\"colendmonth\": 2, \"colendday\": 28}",
         stored},
        {"a year at the int range's end", rangeText(0, {INT_MIN, 2, 1}, feb28, ""), stored},
        {"a month at the int range's end", rangeText(0, feb1, {2026, INT_MIN, 28}, ""), stored},
        {"a year past 9999", rangeText(0, feb1, {10000, 2, 28}, ""), stored},
        {"a month 13", rangeText(0, {2026, 13, 1}, feb28, ""), stored},
        {"a day 0", rangeText(0, {2026, 2, 0}, feb28, ""), stored},
        {"a real length, a number as the title",
         febWith("\"coldur\": 3.5, \"colinterval\": 2, \"coltype\": 2, \"title\": 5"), february + " -1 2 2 "},
        {"an interval past int, a bool type",
         febWith("\"coldur\": 4, \"colinterval\": 2147483648, \"coltype\": true, \"title\": \"Summer\""),
         february + " 4 -1 -1 Summer"},
        {"only the dates", feb, february + " -1 -1 -1 "},
        {"the same dates with other lengths, type and title",
         rangeText(0, jan1, jan10, "\"coldur\": 5, \"colinterval\": 0, \"coltype\": 3, \"title\": \"Other\""),
         stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case puts the January range back, since the one before may have stored February.
        // The title has to be set apart from the row because it lives elsewhere.
        GlobalData::setStoredMoment(row(), "collectstart", midnight(jan1));
        GlobalData::setStoredMoment(row(), "collectend", midnight({2026, 1, 11}));
        row()["collectduration"] = 3;
        row()["collectinterval"] = 2;
        row()["collecttype"] = 1;
        UserDefault::getInstance()->setStringForKey("coltitle", "Spring");
        hostSays(0, c.text);
        store()->initColActTimeData();
        const std::string inMemory =
            std::to_string(moment("collectstart")) + " " + std::to_string(moment("collectend")) + " " +
            std::to_string(column("collectduration")) + " " + std::to_string(column("collectinterval")) +
            " " + std::to_string(column("collecttype")) + " " + coltitle();
        EXPECT_EQ(inMemory, c.expected);
        drain();
        // The last word of the text in memory is the title, which the table does not hold, so it
        // is cut off at the last space. That works for an empty title too, as the text then ends
        // in that space. The columns were set in memory only, so a refused text is expected to
        // have its row written as well.
        EXPECT_EQ(saveValue("select collectstart || ' ' || collectend || ' ' || collectduration || ' ' || "
                            "collectinterval || ' ' || collecttype from comactdata"),
                  inMemory.substr(0, inMemory.rfind(' ')));
    }
    // The log is captured over the whole test, so the messages of all the cases can be looked for
    // after the loop.
    EXPECT_TRUE(logged("the host's collect configuration: \"coldur\" is no whole number of the int range"));
    EXPECT_TRUE(logged("the host's collect configuration is no JSON object"));
    EXPECT_TRUE(
        logged("the host's collect configuration: \"colstartyear\" -2147483648 is outside 1970 to 9999; "
               "read as missing"));
    EXPECT_TRUE(logged("\"colendmonth\" -2147483648 is outside 1 to 12"));
    EXPECT_TRUE(logged("\"colstartday\" 0 is outside 1 to 31"));

    // The sprint reads its own keys into its own columns, and no type or title.
    hostSays(1, rangeText(1, feb1, feb28, "\"sprdur\": \"2\", \"sprinterval\": 1, \"coltype\": 4"));
    // The collect text is taken away, so a change in the collect columns could only come from the
    // sprint's reading. The length "2" is a text and must become -1.
    hostSays(0, "");
    store()->initSprintActTimeData();
    EXPECT_EQ(std::to_string(moment("sprintstart")) + " " + std::to_string(moment("sprintend")) + " " +
                  std::to_string(column("sprintduration")) + " " + std::to_string(column("sprintinterval")),
              february + " -1 1");
    // The last case left the type at 1. The "coltype" of 4 inside the sprint text must not get
    // here.
    EXPECT_EQ(column("collecttype"), 1);
    EXPECT_EQ(moment("collectstart"), midnight(jan1));
}

// Occurrence k runs from start + k (D + I) days for D days; only whole stretches of D + I days get one.
TEST_F(CollectSprintTest, OccurrencesRepeatOverTheRangeAndOnlyWholeStretchesCount) {
    // The game starts before the host has any text; the first finishLoading() of the walk is what
    // brings the range in.
    start();
    // 1 to 10 January, 3 days open and 2 closed, walked in order: the index stays in a pause.
    hostSaysBoth({2026, 1, 1}, {2026, 1, 10}, 3, 2);
    struct Step {
        Day day;
        int hour, minute, second;
        const char* expected;  // open index
    };
    // Three days open and two closed make stretches of 5 days, and 10 days hold two of them: open
    // from 1 to 3 and from 6 to 8 January. The seconds on both sides of each midnight show that a
    // start belongs to its occurrence and an end does not. After the range the index falls back to
    // 0.
    const Step walk[] = {
        {{2025, 12, 31}, 23, 59, 59, "0 0"}, {{2026, 1, 1}, 0, 0, 0, "1 0"},
        {{2026, 1, 3}, 23, 59, 59, "1 0"},   {{2026, 1, 4}, 0, 0, 0, "0 0"},
        {{2026, 1, 6}, 0, 0, 0, "1 1"},      {{2026, 1, 8}, 23, 59, 59, "1 1"},
        {{2026, 1, 9}, 0, 0, 0, "0 1"},      {{2026, 1, 10}, 23, 59, 59, "0 1"},
        {{2026, 1, 11}, 0, 0, 0, "0 0"},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(std::to_string(step.day.day) + "/" + std::to_string(step.day.month) + " " +
                     std::to_string(step.hour) + ":" + std::to_string(step.minute) + ":" +
                     std::to_string(step.second));
        setLocalTime(step.day.year, step.day.month, step.day.day, step.hour, step.minute, step.second);
        finishLoading();
        for (const char* challenge : kChallenges) {
            SCOPED_TRACE(challenge);
            EXPECT_EQ(state(challenge), step.expected);
        }
    }
    drain();
    EXPECT_EQ(
        saveValue("select collectopen || ' ' || collectindex || ' ' || sprintopen || ' ' || sprintindex "
                  "from comactdata"),
        "0 0 0 0");

    struct Probe {
        const char* what;
        Day first, last;
        int duration, interval;
        Day day;
        int hour, minute, second;
        const char* expected;
    };
    // With 3 + 0 the 10 days hold three stretches, which use up 9 days and leave 10 January out.
    // With 3 + 2 the 8 days hold one, so 6 January stays closed although three open days would
    // still fit. With 3 - 1 an occurrence starts every 2 days: at noon on 4 January the first, 1
    // to 3, is over and the second, 3 to 5, is open. 27000 days are 2,332,800,000 seconds, more
    // than a signed 32-bit number holds.
    const Probe probes[] = {
        {"no pause: the second", {2026, 1, 1}, {2026, 1, 10}, 3, 0, {2026, 1, 4}, 0, 0, 0, "1 1"},
        {"no pause: the third", {2026, 1, 1}, {2026, 1, 10}, 3, 0, {2026, 1, 9}, 23, 59, 59, "1 2"},
        {"no pause: 10 January in none", {2026, 1, 1}, {2026, 1, 10}, 3, 0, {2026, 1, 10}, 0, 0, 0, "0 0"},
        {"8 days of 3 + 2: the first", {2026, 1, 1}, {2026, 1, 8}, 3, 2, {2026, 1, 3}, 12, 0, 0, "1 0"},
        {"8 days of 3 + 2: no second", {2026, 1, 1}, {2026, 1, 8}, 3, 2, {2026, 1, 6}, 12, 0, 0, "0 0"},
        {"length and pause 0", {2026, 1, 1}, {2026, 1, 10}, 0, 0, {2026, 1, 1}, 12, 0, 0, "0 0"},
        {"missing lengths (-1 + -1)", {2026, 1, 1}, {2026, 1, 10}, -1, -1, {2026, 1, 1}, 12, 0, 0, "0 0"},
        {"a negative pause overlaps: the first not over",
         {2026, 1, 1},
         {2026, 1, 10},
         3,
         -1,
         {2026, 1, 4},
         12,
         0,
         0,
         "1 1"},
        {"29 February counts", {2024, 2, 27}, {2024, 3, 2}, 5, 0, {2024, 3, 2}, 23, 59, 59, "1 0"},
        {"over a year end", {2025, 12, 30}, {2026, 1, 2}, 2, 0, {2026, 1, 1}, 0, 0, 0, "1 1"},
        {"over a year end, one of 4 days", {2025, 12, 30}, {2026, 1, 2}, 4, 0, {2026, 1, 2}, 12, 0, 0, "1 0"},
        {"an occurrence of 27000 days, past 2^31 seconds",
         {2026, 1, 1},
         {2100, 12, 31},
         27000,
         0,
         {2026, 3, 2},
         10,
         0,
         0,
         "1 0"},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        // Needed between probes: several share the same dates, and lengths that come with
        // unchanged dates are ignored. Without it the probe with lengths 0 and 0 would run on
        // those of an earlier one.
        forgetBothChallenges();
        hostSaysBoth(probe.first, probe.last, probe.duration, probe.interval);
        setLocalTime(probe.day.year, probe.day.month, probe.day.day, probe.hour, probe.minute, probe.second);
        // Called directly instead of going through finishLoading(): it reads both texts and brings
        // both challenges up to the clock, which is all a probe needs.
        store()->initComActTimeData();
        for (const char* challenge : kChallenges) {
            SCOPED_TRACE(challenge);
            EXPECT_EQ(state(challenge), probe.expected);
        }
    }
}

// An opening resets the challenge; a restart inside the open occurrence changes nothing, a clock set back
// into a closed occurrence or a new range opens it afresh.
TEST_F(CollectSprintTest, AnOccurrenceOpensAfreshOnlyWhenItIsNotTheOpenOne) {
    // Text and clock are set before start(), so the loading itself opens the first occurrence, 1
    // to 3 March.
    hostSaysBoth({2026, 3, 1}, {2026, 3, 20}, 3, 2);
    setLocalTime(2026, 3, 2, 10, 0, 0);
    start();
    ASSERT_EQ(state("collect"), "1 0");
    ASSERT_EQ(state("sprint"), "1 0");
    ASSERT_EQ(column("collecttarget"), 10);
    ASSERT_EQ(marksPlaced(), 10);
    ASSERT_EQ(column("sprinttype"), 1);
    // Leaves values no opening would leave, then writes row and chapters out, so that a restart
    // could only lose them by opening the occurrence again.
    auto play = [this] {
        row()["collectcur"] = 3;
        row()["collectrec"] = 1;
        row()["sprintcur"] = 50;
        row()["sprintrec1"] = 1;
        (*store()->getChapterDatabyid(1, 2))["comact"] = 1;
        store()->FlushComActData(true);
        store()->FlushAllChapterData();
    };
    // Progress of both challenges and the sprint's kind in one string. The kind moves on by one at
    // each opening, so it tells an opening from a mere clearing of the counters.
    auto progress = [this] {
        return std::to_string(column("collectcur")) + " " + std::to_string(column("collectrec")) + " " +
               std::to_string(column("sprintcur")) + " " + std::to_string(column("sprintrec1")) + " kind " +
               std::to_string(column("sprinttype"));
    };
    play();
    const std::vector<int> played = marks();

    // Still inside the first occurrence, which lasts until the midnight that ends 3 March.
    setLocalTime(2026, 3, 3, 23, 0, 0);
    restart();
    EXPECT_EQ(progress(), "3 1 50 1 kind 1") << "a restart inside the open occurrence";
    EXPECT_EQ(marks(), played);
    EXPECT_EQ(state("collect"), "1 0");

    // 4 March is the first day of the pause. The challenge has to be seen closed here, or going
    // back to 2 March would just find the same occurrence still open.
    setLocalTime(2026, 3, 4, 10, 0, 0);
    finishLoading();
    ASSERT_EQ(state("collect"), "0 0");
    ASSERT_EQ(state("sprint"), "0 0");
    setLocalTime(2026, 3, 2, 10, 0, 0);  // back into the closed first occurrence
    finishLoading();
    EXPECT_EQ(state("collect"), "1 0");
    // The second opening on this save, so the kind has gone from 1 to 2.
    EXPECT_EQ(progress(), "0 0 0 0 kind 2") << "the clock set back into a closed occurrence";
    EXPECT_EQ(marksPlaced(), 10);
    EXPECT_EQ(store()->getChapterDatabyid(1, 2)->at("comact").asInt(), 0) << "every mark placed anew";

    play();
    // One day more changes the stored end but not the occurrences: 20 and 21 days both hold four
    // stretches of 5. Index 0 is the open one before and after, so only the new dates can cause
    // the reset.
    hostSaysBoth({2026, 3, 1}, {2026, 3, 21}, 3, 2);  // a new end
    finishLoading();
    EXPECT_EQ(state("collect"), "1 0");
    EXPECT_EQ(state("sprint"), "1 0");
    EXPECT_EQ(progress(), "0 0 0 0 kind 0") << "a new range reopens the stored index";

    // Later loadings without a text keep the stored range working.
    hostSays(0, "");
    hostSays(1, "");
    // The second occurrence starts 5 days after 1 March. No text comes in any more, so the opening
    // rests on the range read back from the file.
    setLocalTime(2026, 3, 6, 10, 0, 0);
    restart();
    EXPECT_EQ(state("collect"), "1 1");
    EXPECT_EQ(state("sprint"), "1 1");
    EXPECT_EQ(column("sprinttype"), 1);
    drain();
    // Read digit by digit: collect open at index 1, sprint open at index 1, nothing collected yet.
    EXPECT_EQ(saveValue("select collectopen || collectindex || sprintopen || sprintindex || collectcur from "
                        "comactdata"),
              "11110");
}

// The chapter marks on a small game: 4 chapters in restaurant 1, one in each of restaurants 2 to 12, two in
// each event restaurant.
TEST_F(CollectSprintTest, MarksGoToReplaysThenDrawnThreeStarsThenUnwonChaptersAndTheTopUpFillsTheRest) {
    // Done before start(), which reads the tables. 4 + 11 + 2 + 2 make the 19 chapters that every
    // list below has. The restaurants are rewritten in rising order because each one's rows go to
    // the end of the table.
    setChapterCount(1, 4);
    for (int shop = 2; shop <= 12; ++shop) setChapterCount(shop, 1);
    setChapterCount(13, 2);
    setChapterCount(14, 2);
    start();
    ASSERT_EQ(store()->chapterRows.size(), 19u);
    std::vector<std::pair<int, int>> order;
    for (const Variant& chapter : store()->chapterRows)
        order.emplace_back(chapter.asMap().at("shopid").asInt(), chapter.asMap().at("chapterid").asInt());
    // marks() follows the rows in memory and marksOnDisk() the sorted query, so the comparisons
    // below hold only while both orders are the same.
    ASSERT_TRUE(std::is_sorted(order.begin(), order.end())) << "rows in the order the disk query lists them";

    constexpr int kFirst = 0, kLast = RandomSource::kRandMax;  // draws taking the first or last still left
    constexpr int L = -1;                                      // locked
    struct Case {
        const char* what;
        int count;
        bool secondShopOpen;
        // restaurant 1's four, 2 to 12, then 13 and 14's two each
        std::vector<int> stars;
        std::vector<int> draws;
        std::vector<int> placed;  // 1 where a mark is placed
        int target;               // for the top-up; 0: none
        std::vector<int> toppedUp;
    };
    // A replay is a chapter with one or two stars. For 9 marks the quota is 6: with 2 replays, 4
    // three-star chapters are asked for, and the other 3 marks go to unwon or locked chapters in
    // row order. The fifth case follows this: replays at positions 2 and 3, then 14, 13, 6 and 5
    // drawn from the end, then 1, 7 and 8. Restaurants 13 and 14 get nothing here, whatever their
    // stars; only the top-up reaches them.
    const Case cases[] = {
        {"count 1, quota 0: only the first row is looked at, and it is no replay",
         1,
         true,
         {0, 1, L, L, /**/ L, L, L, L, L, L, L, L, L, L, L, /**/ 1, 0, 1, 0},
         {},
         {1, 0, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"count 1, quota 0: the first row a replay",
         1,
         true,
         {2, 0, L, L, /**/ L, L, L, L, L, L, L, L, L, L, L, /**/ 1, 0, 1, 0},
         {},
         {1, 0, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"replays first, up to the quota of 4, then unwon chapters in order",
         6,
         true,
         {3, 0, 1, 2, /**/ 1, 2, 1, 0, 0, L, L, L, L, L, L, /**/ 1, 0, 1, 0},
         {},
         {0, 1, 1, 1, /**/ 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"the second restaurant locked: no three-star draw",
         9,
         false,
         {3, 0, 1, 2, /**/ 3, 3, 3, 0, 0, L, L, L, 0, 3, 3, /**/ 1, 0, 3, 2},
         {},
         {0, 1, 1, 1, /**/ 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"the second restaurant open: four of six three-star chapters drawn",
         9,
         true,
         {3, 0, 1, 2, /**/ 3, 3, 3, 0, 0, L, L, L, 0, 3, 3, /**/ 1, 0, 3, 2},
         {kLast, kLast, kLast, kLast},
         {0, 1, 1, 1, /**/ 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"two three-star chapters for four asked: fewer unwon marked, the top-up adds the rest",
         9,
         true,
         {3, 0, 1, 2, /**/ 3, 0, 0, L, L, L, L, L, L, L, L, /**/ 1, 0, 3, 2},
         {},
         {1, 1, 1, 1, /**/ 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0},
         9,
         {1, 1, 1, 1, /**/ 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0}},
        {"too few unwon chapters: won ones drawn, also with the second restaurant locked",
         9,
         false,
         {3, 0, 1, 0, /**/ 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, /**/ 1, 0, 3, 2},
         {kFirst, kFirst, kFirst, kFirst, kFirst, kFirst},
         {1, 1, 1, 1, /**/ 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0},
         0,
         {}},
        {"more marks than chapters of restaurants 1 to 12: all of them, then the top-up goes on in row order",
         17,
         true,
         {3, 0, 1, 2, /**/ 3, 0, 1, L, 2, 3, 0, L, 3, 1, 0, /**/ 1, 0, 3, L},
         {},
         {1, 1, 1, 1, /**/ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, /**/ 0, 0, 0, 0},
         17,
         {1, 1, 1, 1, /**/ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, /**/ 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.stars.size(), 19u);
        std::vector<int> expected;
        for (size_t i = 0; i < 19; ++i) {
            VariantMap& chapter = store()->chapterRows[i].asMap();
            chapter["starlv"] = c.stars[i];
            // Every chapter starts with a collected mark, so a row the reset passed over would
            // show up as a 1.
            chapter["comact"] = 1;  // collected in the last occurrence
            expected.push_back(c.placed[i] ? 0 : -1);
        }
        (*store()->getShopDatabyid(2))["shopstatus"] = c.secondShopOpen ? 0 : 2;
        // Drops draws an earlier case queued, which would otherwise be handed out before this
        // case's own.
        RandomSource::reset();
        for (int draw : c.draws) RandomSource::push(draw);
        // The old marks have to go before new ones are placed: generating marks some chapters and
        // relies on the rest being at -1 already.
        store()->resetChapterCollectActData(true);
        store()->generateChapterCollectActData(c.count);
        EXPECT_EQ(marks(), expected);
        EXPECT_EQ(marksOnDisk(), expected);
        if (c.target == 0) continue;
        row()["collecttarget"] = c.target;
        // The same call is made first with the challenge closed and then with it open, so the flag
        // is the only difference between no change and the top-up.
        row()["collectopen"] = 0;
        store()->checkColActNumData();
        EXPECT_EQ(marks(), expected) << "nothing while the challenge is closed";
        row()["collectopen"] = 1;
        store()->checkColActNumData();
        std::vector<int> toppedUp;
        for (int placed : c.toppedUp) toppedUp.push_back(placed ? 0 : -1);
        EXPECT_EQ(marks(), toppedUp);
        EXPECT_EQ(marksOnDisk(), toppedUp);
    }

    // A collected mark counts as a mark: no top-up while the target is reached.
    for (Variant& chapter : store()->chapterRows) chapter.asMap()["comact"] = -1;
    // One collected and one open mark make the target of 2. The challenge is still open from the
    // last case, so a top-up that counted only open marks would add one and give 2 here instead of
    // 1.
    store()->chapterRows[3].asMap()["comact"] = 1;
    store()->chapterRows[5].asMap()["comact"] = 0;
    row()["collecttarget"] = 2;
    store()->checkColActNumData();
    EXPECT_EQ(marksPlaced(), 1);
}

// The sprint's kind moves on at every opening: orders first on a new save, then coins, customers, orders.
TEST_F(CollectSprintTest, EachSprintOpeningCountsTheNextKindWithTheTargetsOfItsThreeTiers) {
    // The numbers spell out where they come from: the tens digit is the tier, the ones digit the
    // kind, 1 for customers, 2 for orders and 3 for earnings. A target of 22 can only be the
    // orders of the second tier.
    setGroup("sprintactivity", R"([{"customer": 11, "order": 12, "earn": 13, "gold": 1, "diamond": 1},
                                   {"customer": 21, "order": 22, "earn": 23, "gold": 2, "diamond": 2},
                                   {"customer": 31, "order": 32, "earn": 33, "gold": 3, "diamond": 3}])");
    // One day open and no pause, so each day from 1 March on is an occurrence of its own and four
    // days give four openings.
    hostSays(1, rangeText(1, {2026, 3, 1}, {2026, 3, 10}, lengths(1, 1, 0)));
    setLocalTime(2026, 3, 1, 10, 0, 0);
    start();
    const char* expected[] = {"1: 12 22 32", "2: 13 23 33", "0: 11 21 31", "1: 12 22 32"};
    for (int day = 0; day < 4; ++day) {
        SCOPED_TRACE(day);
        // The first opening was made by start(). Before each later one the counter and the three
        // reward flags are filled, so the zeros checked below must come from the opening.
        if (day > 0) {
            row()["sprintcur"] = 400;
            for (const char* rec : {"sprintrec1", "sprintrec2", "sprintrec3"}) row()[rec] = 1;
            setLocalTime(2026, 3, 1 + day, 10, 0, 0);
            store()->updateComActData();
        }
        EXPECT_EQ(std::to_string(column("sprinttype")) + ": " + std::to_string(column("sprinttarget1")) +
                      " " + std::to_string(column("sprinttarget2")) + " " +
                      std::to_string(column("sprinttarget3")),
                  expected[day]);
        EXPECT_EQ(state("sprint"), "1 " + std::to_string(day));
        EXPECT_EQ(std::to_string(column("sprintcur")) + std::to_string(column("sprintrec1")) +
                      std::to_string(column("sprintrec2")) + std::to_string(column("sprintrec3")),
                  "0000");
    }
    drain();
    // Only the fourth opening is left in the file: index 3, and the kind back at 1 after 1, 2, 0.
    EXPECT_EQ(saveValue("select sprinttype || ' ' || sprinttarget1 || ' ' || sprinttarget3 || ' ' || "
                        "sprintindex from comactdata"),
              "1 12 32 3");
}

// A group of two tiers is fatal, but only when an occurrence opens.
TEST_F(CollectSprintTest, ASprintGroupOfTwoTiersFailsOnlyWhenAnOccurrenceOpens) {
    setGroup("sprintactivity",
             R"([{"customer": 1, "order": 2, "earn": 3}, {"customer": 1, "order": 2, "earn": 3}])");
    hostSays(1, rangeText(1, {2026, 3, 1}, {2026, 3, 10}, lengths(1, 1, 0)));
    // The day before the range, so loading finds nothing to open and does not trip over the two
    // tiers.
    setLocalTime(2026, 2, 28, 10, 0, 0);
    start();
    EXPECT_EQ(state("sprint"), "0 0");
    setLocalTime(2026, 3, 1, 10, 0, 0);
    EXPECT_ANY_THROW(store()->updateSprActData());
    // The failed opening must not leave a half-changed row: it is still closed and the kind has
    // not moved on.
    EXPECT_EQ(state("sprint"), "0 0");
    EXPECT_EQ(column("sprinttype"), 0);
}

// The opening's rewrites and the row reach the file in one transaction, in the order clearing, placing, row.
TEST_F(CollectSprintTest, ACollectOpeningReachesTheDiskAsOneOrderedChange) {
    hostSays(0, rangeText(0, {2026, 3, 1}, {2026, 3, 20}, lengths(0, 3, 2)));
    setLocalTime(2026, 2, 28, 10, 0, 0);
    start();
    // Writes still queued from the start have to be out before the triggers exist, or they would
    // be logged along with the opening.
    drain();
    const size_t chapters = store()->chapterRows.size();
    ASSERT_EQ(DBUtil::TestSqlData("create table writes (n integer primary key autoincrement, what text);"),
              0);
    // An update trigger fires for each row an UPDATE touches, even when the value stays the same,
    // so chapters that already had -1 are logged as well. The growing key n keeps the order in
    // which the rows were written.
    ASSERT_EQ(DBUtil::TestSqlData("create trigger log_chapters after update on chapterdata begin insert into "
                                  "writes (what) values ('chapter ' || new.comact); end;"),
              0);
    ASSERT_EQ(
        DBUtil::TestSqlData("create trigger log_row after update on comactdata begin insert into writes "
                            "(what) values ('row ' || new.collectopen); end;"),
        0);
    // With the writer blocked, what the opening queues stays in the queue and can be counted.
    std::promise<void> release = holdTheWriter();
    setLocalTime(2026, 3, 1, 0, 0, 0);
    store()->updateColActData();
    ASSERT_EQ(state("collect"), "1 0");
    // One of the two is the task that blocks the writer, the other is the opening.
    EXPECT_EQ(TaskPool::getInstance()->pending(), 2u) << "the opening is one task";
    release.set_value();
    drain();
    std::vector<std::string> writes;
    std::istringstream text(
        saveValue("select group_concat(what, ',') from (select what from writes order by n)"));
    for (std::string write; std::getline(text, write, ',');) writes.push_back(write);
    // Each chapter is written twice, once by the clearing and once by the placing, and the
    // challenge row follows once.
    ASSERT_EQ(writes.size(), 2 * chapters + 1);
    int cleared = 0, placed = 0;
    for (size_t i = 0; i < chapters; ++i) cleared += writes[i] == "chapter -1";
    // The second half also rewrites the chapters left without a mark, as "chapter -1", so only the
    // zeros are counted.
    for (size_t i = chapters; i < 2 * chapters; ++i) placed += writes[i] == "chapter 0";
    EXPECT_EQ(cleared, static_cast<int>(chapters)) << "first every mark cleared";
    EXPECT_EQ(placed, 10) << "then the ten marks placed";
    EXPECT_EQ(writes.back(), "row 1") << "then the row";
}

// The child opens the two first occurrences in turn, each time on chapters won differently: on the first
// day every chapter is unwon and the first ten take the marks, on the second the first ten have three stars
// and the next ten take them. Whatever the moment it is killed, the file holds one whole opening.
TEST_F(CollectSprintTest, AKilledProcessLeavesOneWholeCollectOpeningOnDisk) {
    hostSays(0, rangeText(0, {2026, 3, 1}, {2026, 3, 20}, lengths(0, 1, 0)));
    // The parent loads the game on the day before the range, which gives the children a save with
    // chapters and no open occurrence.
    setLocalTime(2026, 2, 28, 10, 0, 0);
    start();
    // The two openings mark positions 0 to 9 and 10 to 19, so fewer chapters would leave nothing
    // to tell them apart by.
    ASSERT_GE(store()->chapterRows.size(), 20u);
    // The children are made by forking, so no thread or connection of the game may be left in the
    // parent.
    endProcess();

    killWhileChanging(
        12, 20260301u,
        [](GlobalData& data, int k) {
            // For even k the first test fails, position is never counted and every chapter gets 0
            // stars. For odd k the first ten get 3. No chapter ever has one or two stars, so there
            // are no replays to take marks.
            int position = 0;
            for (Variant& chapter : data.chapterRows)
                chapter.asMap()["starlv"] = k % 2 == 1 && position++ < 10 ? 3 : 0;
            // Even k stands on 1 March and odd k on 2 March. Each change thus meets an occurrence
            // other than the open one and opens it afresh, which writes stars, marks and row
            // together.
            DeviceClock::setFixed(localTime(2026, 3, 1 + k % 2, 10, 0, 0));
            data.updateColActData();
        },
        [this] {
            // The index in the row tells which of the two openings the file should hold;
            // everything else is then measured against that one.
            const int index = std::stoi(saveValue("select collectindex from comactdata"));
            ASSERT_TRUE(index == 0 || index == 1) << index;
            EXPECT_EQ(saveValue("select collectopen || ' ' || collecttarget from comactdata"), "1 10");
            std::istringstream rows(
                saveValue("select group_concat(starlv || ':' || comact, ' ') from (select * from "
                          "chapterdata order by shopid, chapterid)"));
            std::string expected, found;
            int position = 0;
            for (std::string chapter; rows >> chapter; ++position) {
                found += chapter + " ";
                // With index 0 the rows read ten times "0:0" and then "0:-1". With index 1 they
                // read ten times "3:-1", ten times "0:0" and then "0:-1". Any mixture, such as a
                // "3:0", would mean that parts of two openings reached the file.
                const bool three = index == 1 && position < 10;
                const bool marked = index == 0 ? position < 10 : position >= 10 && position < 20;
                expected += std::string(three ? "3" : "0") + (marked ? ":0 " : ":-1 ");
            }
            EXPECT_EQ(found, expected) << "occurrence " << index;
        });
}

}  // namespace liveops_test
