// The time row's writer, the registration and login counters, and how stored moments are read.
#include <string>

#include "CalendarTest.h"
#include "engine/base/Variant.h"
#include "state/GlobalData.h"

namespace liveops_test {
namespace {

using namespace engine;

class RegisterDataTest : public CalendarTest {
protected:
    // Reads the one row of the time table after the queued writes have landed, so a test sees the
    // last flush.
    std::string onDisk(const char* column) {
        drain();
        return saveValue(std::string("select ") + column + " from timedata where id = 1");
    }
};

// A loading on the local day of the stored login adds one to the count. On another day, earlier or
// later, it sets the count back to 1 and moves "loginime" to now. "Registertime" is set once and
// stays.
TEST_F(RegisterDataTest, LoginsAreCountedPerLocalDayFromTheFirstLoadingEver) {
    start();  // the first loading ever
    const std::string registered = std::to_string(now());
    EXPECT_EQ(onDisk("Registertime"), registered);
    EXPECT_EQ(onDisk("loginime"), registered);
    EXPECT_EQ(onDisk("logincount"), "1");

    struct Loading {
        const char* what;
        int day, hour;  // November 2024, local time
        const char* count;
        bool loginNow;  // "loginime" becomes this loading's moment
    };
    // 07:00 in Shanghai is still the day before in UTC: a count by UTC dates would go on from 2.
    const Loading loadings[] = {
        {"a scene change the same day", 20, 13, "2", false},
        {"the first loading of the next day", 21, 7, "1", true},
        {"another one that day", 21, 8, "2", false},
        {"the clock set back a day", 20, 9, "1", true},
    };
    // Carried from case to case, because the cases build on each other: a count of 2 needs the
    // loading before it.
    std::string login = registered;
    for (const Loading& loading : loadings) {
        SCOPED_TRACE(loading.what);
        setLocalTime(2024, 11, loading.day, loading.hour, 0, 0);
        finishLoading();
        if (loading.loginNow) login = std::to_string(now());
        EXPECT_EQ(onDisk("logincount"), loading.count);
        EXPECT_EQ(onDisk("loginime"), login);
        EXPECT_EQ(onDisk("Registertime"), registered);
    }
}

TEST_F(RegisterDataTest, StoredMomentsAreWhole64BitNumbersAndAnythingElseReadsZeroLoggedOncePerColumn) {
    start();
    struct MomentCase {
        Variant stored;
        int64_t read;
        bool logged;
    };
    // The whole text must be a number that fits 64 bits. "17000x" does not read as 17000, and
    // twenty nines are over the limit of 9223372036854775807.
    const MomentCase cases[] = {
        {Variant("4102444800"), 4102444800LL, false},  // 2100-01-01: past 32 bits
        {Variant("1700000000"), 1700000000LL, false},
        {Variant("0"), 0, false},
        {Variant(1732068000), 1732068000LL, false},  // an int put in by code reads as it is
        {Variant("abc"), 0, true},
        {Variant("17000x"), 0, true},
        {Variant(""), 0, true},
        {Variant("99999999999999999999"), 0, true},  // no 64-bit number
    };
    GlobalData* data = store();
    int column = 0;
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(c.stored.describe());
        // A fresh column for each case, because a bad value is logged once per column and a reused
        // name would hide the later ones.
        const std::string name = "moment" + std::to_string(++column);
        VariantMap row{{name, c.stored}};
        EXPECT_EQ(data->getStoredMoment(row, name), c.read);
        EXPECT_EQ(logged("\"" + name + "\""), c.logged);
    }
    VariantMap row{{"Failshowtime", "abc"}};
    data->getStoredMoment(row, "Failshowtime");
    data->getStoredMoment(row, "Failshowtime");
    EXPECT_EQ(loggedLines("\"Failshowtime\""), 1) << "the same row is read every second";
    // A missing column is an error, unlike a bad value, which reads zero.
    EXPECT_THROW(data->getStoredMoment(row, "Tasktime"), KeyNotFound);
}

TEST_F(RegisterDataTest, AMomentPast32BitsIsKeptAndRowsWithABadMomentStillWrite) {
    start();
    // The writer must carry the stored text as it is. Cut to 32 bits, or written back as the zero
    // it reads as, it would change the player's save.
    countdown()["Registertime"] = "4102444800";
    countdown()["FreeLotterytime"] = "abc";
    activity()["Failshowtime"] = "abc";
    activity()["Newshowtime"] = "4102444800";
    finishLoading();
    // The loading has written the time row, but the activity row gets its flush here.
    store()->FlushActivityData(true);
    EXPECT_EQ(onDisk("Registertime"), "4102444800") << "a registration in the future is not overwritten";
    EXPECT_EQ(onDisk("FreeLotterytime"), "abc");
    EXPECT_EQ(saveValue("select Failshowtime from activitydata where id = 1"), "abc");
    EXPECT_EQ(saveValue("select Newshowtime from activitydata where id = 1"), "4102444800");

    // A registration that is no number counts as none: this loading is the first.
    countdown()["Registertime"] = "abc";
    finishLoading();
    EXPECT_EQ(onDisk("Registertime"), std::to_string(now()));
}

TEST_F(RegisterDataTest, EachFlushWritesTheRowAsItWasWhenAskedAndTheLastOneWins) {
    start();
    GlobalData* data = store();
    countdown()["goldrebate"] = 1;
    countdown()["goldtime"] = "1732068000";
    // Queued with goldrebate 1; the second flush below is queued behind it and so has the last
    // word on disk.
    data->FlushCountDownData(true);
    countdown()["goldrebate"] = 0;
    countdown()["goldtime"] = "1732071600";
    data->FlushCountDownData(true);
    activity()["PigCur"] = 40;
    data->FlushActivityData(true);
    activity()["PigCur"] = 55;
    data->FlushActivityData(true);
    // Changed before the queue is drained, so 70 on disk would mean that the write read the live
    // row instead of the row at the call.
    activity()["PigCur"] = 70;  // not flushed
    EXPECT_EQ(onDisk("goldrebate"), "0");
    EXPECT_EQ(onDisk("goldtime"), "1732071600");
    EXPECT_EQ(saveValue("select PigCur from activitydata where id = 1"), "55");

    // At once, without the I/O queue.
    countdown()["diamondtime"] = "1732075200";
    data->FlushCountDownData(false);
    // No drain before this read: the write is done when the call returns.
    EXPECT_EQ(saveValue("select diamondtime from timedata where id = 1"), "1732075200");

    countdown().erase("logincount");
    // The columns are read during the call, so a missing one throws here in the caller and not
    // later on the queue.
    EXPECT_THROW(data->FlushCountDownData(true), KeyNotFound);
}

}  // namespace
}  // namespace liveops_test
