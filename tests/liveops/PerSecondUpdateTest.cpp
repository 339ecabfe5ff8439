// The once-a-second update of the game state: minutes played, the offer switch, the gates and the action
// queue.
#include <string>
#include <vector>

#include "CalendarTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

class PerSecondUpdateTest : public CalendarTest {
protected:
    int playtime() const { return player().at("playtime").asInt(); }
    // The longest play period in minutes, as the achievements count it.
    int longestPeriod() const { return store()->getAchieveValuebyIdandType(9, 0)->at("value").asInt(); }
    // Minute counts and switches are written through the queue, so it is drained before the save
    // is read.
    std::string onDisk(const std::string& query) {
        drain();
        return saveValue(query);
    }
};

TEST_F(PerSecondUpdateTest, NothingRunsBeforeTheFirstLoadingHasFinished) {
    start(false);
    record({"Event_PaySuccessOver"});
    store()->pendingPayIds.push_back(0);
    // Already enough for the offer switch, so Activitystatus staying 0 shows that the switch waits
    // for the loading too.
    player()["playtime"] = 15;
    tick(120);
    EXPECT_EQ(store()->pendingPayIds, std::vector<int>{0});
    // Not even the seconds are counted, so time before the loading has finished is not play time.
    EXPECT_EQ(store()->sessionPlaySeconds, 0.0f);
    EXPECT_EQ(player().at("playtime").asInt(), 15);
    EXPECT_EQ(activity().at("Activitystatus").asInt(), 0);
    EXPECT_TRUE(events().empty());
    finishLoading();
    tick();
    // The payment waited in the list and is reported on the first second after the loading.
    EXPECT_EQ(events(), std::vector<std::string>{"Event_PaySuccessOver=0"});
}

TEST_F(PerSecondUpdateTest, AWholeMinuteOfThePlayPeriodCountsOnce) {
    // One schedule removes five ids, so the count of this call tells how many times the
    // notifications were planned.
    m_host->answer(CallJavaHelper::kGameUseClass, "removeLocalNotification", "(I)V");
    start();  // a new save, and no first loading's schedule: no notifications planned for today
    ASSERT_EQ(longestPeriod(), 0);
    tick(59);
    EXPECT_EQ(playtime(), 0);
    EXPECT_EQ(longestPeriod(), 0);
    EXPECT_EQ(m_host->countOf("removeLocalNotification"), 0u);
    tick();  // 60 s
    EXPECT_EQ(playtime(), 1);
    EXPECT_EQ(longestPeriod(), 1);
    EXPECT_EQ(m_host->countOf("removeLocalNotification"), 5u) << "the minute's notification check";
    EXPECT_EQ(onDisk("select playtime from userdata where id = 1"), "1");
    tick(59);  // 61 to 119 s
    EXPECT_EQ(playtime(), 1);
    tick();
    EXPECT_EQ(playtime(), 2);
    EXPECT_EQ(longestPeriod(), 2);
    // The mark is the second of the period at which the last minute was counted; the next one is
    // due 60 s later.
    EXPECT_EQ(store()->minuteMarkSeconds, 120.0f);
    EXPECT_EQ(m_host->countOf("removeLocalNotification"), 5u) << "planned today already";
}

TEST_F(PerSecondUpdateTest, AfterATripToTheBackgroundTheNextMinuteWaitsForTheKeptMark) {
    start();
    // Ten minutes and 10 s, which leaves the minute mark at 600.
    tick(610);
    ASSERT_EQ(playtime(), 10);
    background();
    foreground();
    // Only the seconds start over. The mark stays at 600, so the next minute is due at 600 + 60 =
    // 660 s of the new period.
    EXPECT_EQ(store()->sessionPlaySeconds, 0.0f);
    tick(659);
    EXPECT_EQ(playtime(), 10);
    EXPECT_EQ(longestPeriod(), 10);
    tick();  // 660 s of the new period: minute 11 of it
    EXPECT_EQ(playtime(), 11) << "one minute for those 660 s";
    // The period's own length is 660 / 60 = 11 minutes. It matches the total here only because the
    // total was 10 and gained one.
    EXPECT_EQ(longestPeriod(), 11);
    tick(60);
    EXPECT_EQ(playtime(), 12);
}

TEST_F(PerSecondUpdateTest, TheOffersAreSwitchedOnOnceFifteenMinutesArePlayed) {
    setLocalTime(2018, 12, 22, 10, 0, 0);  // inside the Christmas window
    start();
    // The switch needs 15, so two whole minutes must pass: the first makes 14, the second 15.
    player()["playtime"] = 13;
    tick(60);
    EXPECT_EQ(playtime(), 14);
    tick(5);
    EXPECT_EQ(onDisk("select Activitystatus from activitydata where id = 1"), "0");
    EXPECT_EQ(activity().at("Discountopenmonth").asInt(), 0) << "no offers before";
    EXPECT_EQ(activity().at("Christmasopen").asInt(), 1) << "the windows run before";
    // 65 s have gone, so this ends at 119 s, one second short of the second minute.
    tick(54);
    // Shut, so that each would open again on any pass of the calendar.
    activity()["Christmasopen"] = 0;
    activity()["DailyTaskopen"] = 0;
    // A pass of the calendar would open the task day and send this event, so its absence backs up
    // what the flags show.
    record({"Event_UpdateDailyTask"});
    tick(1);  // the minute that makes 15
    EXPECT_EQ(playtime(), 15);
    EXPECT_EQ(activity().at("Activitystatus").asInt(), 1);
    EXPECT_EQ(onDisk("select Activitystatus from activitydata where id = 1"), "1");
    EXPECT_EQ(activity().at("Christmasopen").asInt(), 0) << "nothing else ran on the switch's call";
    EXPECT_EQ(activity().at("DailyTaskopen").asInt(), 0);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(activity().at("Discountopenmonth").asInt(), 0);
    EXPECT_EQ(activity().at("DailyActivitystatus").asInt(), 0);
    tick(1);
    EXPECT_EQ(activity().at("Christmasopen").asInt(), 1);
    EXPECT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    EXPECT_EQ(events(), std::vector<std::string>{"Event_UpdateDailyTask"});
    // The second after the switch runs the full pass with the offers allowed; 12 is the month of
    // the date set above.
    EXPECT_EQ(activity().at("Discountopenmonth").asInt(), 12);
    // Exactly one of the two offers is on; the test leaves open which.
    EXPECT_EQ(activity().at("DailyActivitystatus").asInt() + activity().at("DiscountActivitystatus").asInt(),
              1);
    // Never switched back.
    player()["playtime"] = 3;
    // Three minutes are below the 15 again, but the switch is not worked out anew from the count.
    tick(2);
    EXPECT_EQ(activity().at("Activitystatus").asInt(), 1);
}

// Chapters with 1 to 3 stars are counted from the front of each open restaurant (shopstatus 0),
// stopping at the first with 0 or -1. The sum over the restaurants must reach the needed number.
TEST_F(PerSecondUpdateTest, ChaptersWonCountTheLeadingStarredChaptersOfOpenRestaurantsInTableOrder) {
    // With 10 and 3 chapters neither restaurant can reach the usual 12 alone, so the cases depend
    // on the sum.
    setChapterCount(1, 10);
    setChapterCount(2, 3);
    start();
    struct Shop {
        int status;
        std::vector<int> stars;  // starlv of chapters 1, 2, ...
    };
    struct Case {
        const char* what;
        Shop first, second;
        int needed;  // the host's value of kind 1; -1: none (12)
        bool won;
    };
    const std::vector<int> ten(10, 1);
    // In the fourth case the first restaurant gives 2 and not 9, since its chapter 3 has no star,
    // and the second gives 3: the sum 5 meets a need of 5 but not one of 6.
    const Case cases[] = {
        {"10 and 2 make 12", {0, ten}, {0, {3, 2, -1}}, -1, true},
        {"10 and 1 are short", {0, ten}, {0, {1, 0, 0}}, -1, false},
        {"a locked restaurant adds nothing", {0, ten}, {1, {1, 1, 1}}, -1, false},
        {"an unstarred chapter 3 ends the first at 2",
         {0, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
         {0, {1, 1, 1}},
         5,
         true},
        {"so 2 and 3 are short of 6", {0, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1}}, {0, {1, 1, 1}}, 6, false},
        {"the host may ask for 1", {0, {1, -1, -1, -1, -1, -1, -1, -1, -1, -1}}, {2, {-1, -1, -1}}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, -1 included, so that no value is carried over from the case before.
        serverConfig(1, c.needed);
        int shopid = 0;
        for (const Shop* shop : {&c.first, &c.second}) {
            ++shopid;
            (*store()->getShopDatabyid(shopid))["shopstatus"] = shop->status;
            // Chapter numbers start at 1, the list at 0.
            for (size_t i = 0; i < shop->stars.size(); ++i)
                (*store()->getChapterDatabyid(shopid, static_cast<int>(i) + 1))["starlv"] = shop->stars[i];
        }
        EXPECT_EQ(store()->hasFinishspecialChapter(), c.won);
    }
}

TEST_F(PerSecondUpdateTest, TheFreeSpinIsReadyOncePerLocalDayWhileBothGatesAllowIt) {
    start();
    // Open restaurants with three stars on each chapter pass the chapter gate. The ten minutes set
    // below pass the other gate until the host asks for 30.
    for (int shop = 1; shop <= 12; ++shop) (*store()->getShopDatabyid(shop))["shopstatus"] = 0;
    for (Variant& row : store()->chapterRows) row.asMap()["starlv"] = 3;
    player()["playtime"] = 10;
    GlobalData* data = store();
    GlobalData::setStoredMoment(countdown(), "FreeLotterytime", localTime(2024, 11, 19, 20, 0, 0));
    tick();
    EXPECT_TRUE(data->freeLotteryReady);
    // Today's spin, taken at 07:00: still yesterday in UTC.
    GlobalData::setStoredMoment(countdown(), "FreeLotterytime", localTime(2024, 11, 20, 7, 0, 0));
    tick();
    EXPECT_FALSE(data->freeLotteryReady);

    // A gate that is shut leaves the flag as it is, whatever the spin.
    data->freeLotteryReady = true;
    serverConfig(0, 30);
    // One minute short of the gate. Today's spin has been taken, so an open gate would clear the
    // flag, as it does at 30.
    player()["playtime"] = 29;
    tick();
    EXPECT_TRUE(data->freeLotteryReady);
    player()["playtime"] = 30;
    tick();
    EXPECT_FALSE(data->freeLotteryReady);
    data->freeLotteryReady = false;
    for (Variant& row : store()->chapterRows) row.asMap()["starlv"] = 0;
    // Yesterday's spin would set the flag if the chapter gate were open.
    GlobalData::setStoredMoment(countdown(), "FreeLotterytime", localTime(2024, 11, 19, 20, 0, 0));
    tick();
    EXPECT_FALSE(data->freeLotteryReady) << "no chapter won: the flag keeps its value";
}

TEST_F(PerSecondUpdateTest, TheActionQueueKeepsItsFrontUntilItHasRunToTheEnd) {
    start();
    GlobalData* data = store();
    int slow = 0, quick = 0;
    // The queue entry owns a reference: this retain() is matched by the release() in its deleter
    // when the entry is removed. Without it the action could be freed before the queue runs it.
    auto queue = [data](FiniteTimeAction* action) {
        action->retain();
        data->actionQueue.emplace_back(action, [](FiniteTimeAction* a) { a->release(); });
    };
    // Takes 1.5 s before it counts, longer than a tick, so the front is still running when the
    // next tick comes.
    queue(Sequence::create(DelayTime::create(1.5f), CallFunc::create([&slow] { ++slow; })));
    queue(CallFunc::create([&quick] { ++quick; }));
    // Longer than one tick and shorter than two, so the runner comes on at the second.
    data->setActiveCallBackDelay(1.25f);
    tick();
    EXPECT_FALSE(data->actionQueueActive);
    tick();  // 2 s: the runner is on and starts the front
    EXPECT_TRUE(data->actionQueueActive);
    EXPECT_EQ(data->actionQueue.size(), 2u);
    tick();  // 3 s: the front has not ended yet, so it starts again
    EXPECT_EQ(slow, 0);
    EXPECT_EQ(data->actionQueue.size(), 2u);
    // Started at 2 s, the first run is over at 3.5 s.
    stepSeconds(0.5f);  // the first run ends and takes the front away
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(data->actionQueue.size(), 1u);
    // The second run, begun at 3 s, needs until 4.5 s to count again, while the quick action gets
    // its turn as the new front.
    tick(3);
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(slow, 2) << "the front was started on two ticks";
    EXPECT_TRUE(data->actionQueue.empty());
    tick();
    EXPECT_FALSE(data->actionQueueActive);
}

}  // namespace
}  // namespace liveops_test
