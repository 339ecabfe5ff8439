// Edited and damaged save files, played by the game's own process: it must start, say in one log line what
// it repaired, and keep the progress the run then makes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PlayedSaveTest.h"
#include "support/ChildProcess.h"
#include "support/DesktopHostRun.h"
#include "support/GameTables.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::queryFile;
using testing_support::readFile;

// Overwrites one page of the file with random bytes.
void overwritePage(const std::string& path, int page, unsigned seed) {
    // The page size is read from the save itself and has to be fetched before the damage, because
    // it is stored in the first page, which may be the one overwritten.
    const int size = std::stoi(queryFile(path, "pragma page_size"));
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::string bytes(static_cast<size_t>(size), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    // Opening for both reading and writing keeps the rest of the file; for writing alone, the
    // stream would cut it to nothing.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers its pages from 1, so page 3 of a file with 4096-byte pages starts at 2 * 4096
    // = 8192. The cast comes before the multiplication to keep a large offset out of int.
    file.seekp(static_cast<std::streamoff>(page - 1) * size);
    file.write(bytes.data(), size);
}

using BadSaveTest = PlayedSaveTest;

using Query = std::function<std::string(const std::string& query)>;

// An edit made with plain SQL before the game starts, the line it should cause, and a check on the
// save once the game has ended.
struct SaveCase {
    const char* name;
    std::function<void(const std::string& save)> edit;
    const char* logged;  // a fragment of the one line that says what was repaired; none when nothing is
    std::function<void(const Query& value)> check;  // asks the save on disk after the run
};

// Each case edits a copy of the base save, plays the granting script and reads the save back. The
// 50000 diamonds are the progress of the run: finding them on disk shows that the game still
// writes to the right row after the repair.
TEST_F(BadSaveTest, AnEditedOrDamagedSaveStartsRepairedAndKeepsTheRunsProgress) {
    // Builds a check for a query that should give 50000. The query is captured by copy, since the
    // check runs long after this call has returned.
    auto diamondsAre = [](const std::string& query) {
        return [query](const Query& value) { EXPECT_EQ(value(query), "50000") << query; };
    };
    const SaveCase cases[] = {
        {"null-gold", [](const std::string& s) { sqlOn(s, "update userdata set glod = null"); },
         "DB: userdata.glod: 1 stored value(s) holding null, read as the default 0",
         [](const Query& value) {
             // Joining the columns with || compares both at once, and a null left in either would
             // make the whole result null.
             EXPECT_EQ(value("select glod || '/' || diamond from userdata"), "0/50000");
         }},
        {"blob-diamonds", [](const std::string& s) { sqlOn(s, "update userdata set diamond = x'00ff'"); },
         "DB: userdata.diamond: 1 stored value(s) holding a blob, read as the default 0",
         diamondsAre("select diamond from userdata")},
        {"null-video-count", [](const std::string& s) { sqlOn(s, "update comactdata set curvideo = null"); },
         "DB: comactdata.curvideo: 1 stored value(s) holding null, read as the default 0",
         diamondsAre("select diamond from userdata")},
        {"column-missing-another-extra",
         [](const std::string& s) {
             sqlOn(s,
                   "alter table userdata drop column diamond; alter table userdata add extra integer default "
                   "7");
         },
         "DB: userdata lacked the column \"diamond\"; added with its default 0",
         [](const Query& value) {
             // The dropped column is back and holds the grant, while the unknown column keeps its
             // 7, so the repair adds what is lacking and leaves the rest alone.
             EXPECT_EQ(value("select diamond || '/' || extra from userdata"), "50000/7");
         }},
        {"empty-player-table", [](const std::string& s) { sqlOn(s, "delete from userdata"); },
         "DB: userdata: its row has id 2, not 1; the writers address it by that id",
         [](const Query& value) {
             // The new row gets id 2, because the deleted one had used 1. A write addressed to id
             // 1 would change nothing, and the 50000 would be missing.
             EXPECT_EQ(value("select count(*) || '/' || id || '/' || diamond from userdata"), "1/2/50000");
         }},
        {"player-id-7", [](const std::string& s) { sqlOn(s, "update userdata set id = 7"); },
         "DB: userdata: its row has id 7, not 1", diamondsAre("select diamond from userdata where id = 7")},
        {"two-player-rows",
         [](const std::string& s) { sqlOn(s, "insert into userdata (level, glod) values (9, 999)"); },
         "DB: userdata holds 2 rows; the game keeps the first (id 1), the others (id 2) stay in the file "
         "unused",
         [](const Query& value) {
             EXPECT_EQ(value("select diamond from userdata where id = 1"), "50000");
             // The second row still has the level and gold it was inserted with and no diamonds,
             // so the grant went to the first row alone.
             EXPECT_EQ(value("select level || '/' || glod || '/' || diamond from userdata where id = 2"),
                       "9/999/0");
         }},
        {"diamonds-at-int-min",
         [](const std::string& s) { sqlOn(s, "update userdata set diamond = -2147483648"); },
         "DB: userdata.diamond: 1 stored value(s) out of range, read as the nearest of 0 and 2147483647",
         diamondsAre("select diamond from userdata")},
        {"gold-past-32-bits", [](const std::string& s) { sqlOn(s, "update userdata set glod = 4294967301"); },
         "DB: userdata.glod: 1 stored value(s) out of range",
         [](const Query& value) {
             // 4294967301 is 2^32 + 5, so cutting it to 32 bits would leave the player 5 gold. The
             // expected 2147483647 shows that it is limited to the nearest int instead.
             EXPECT_EQ(value("select glod || '/' || diamond from userdata"), "2147483647/50000");
         }},
        {"profit-at-64-bit-max",
         [](const std::string& s) { sqlOn(s, "update shopdata set profitgold = 9223372036854775807"); },
         "DB: shopdata.profitgold: 14 stored value(s) out of range, read as the nearest of -2147483648 and "
         "2147483647",
         diamondsAre("select diamond from userdata")},
        {"logins-at-int-max",
         [](const std::string& s) {
             // The count is already the largest int, and one more would overflow to a negative
             // number. It is a valid value, so no repair is logged and the same number must come
             // back.
             sqlOn(s, "update timedata set logincount = 2147483647, loginime = strftime('%s', 'now')");
         },
         nullptr,
         [](const Query& value) { EXPECT_EQ(value("select logincount from timedata"), "2147483647"); }},
        {"two-common-activity-rows",
         [](const std::string& s) { sqlOn(s, "insert into comactdata (curvideo) values (7)"); },
         "DB: comactdata holds 2 rows; the game keeps the first (id 1), the others (id 2) stay in the file "
         "unused",
         [](const Query& value) {
             EXPECT_EQ(value("select curvideo || '/' || dailytime from comactdata where id = 2"), "7/0");
             EXPECT_NE(value("select dailytime from comactdata where id = 1"), "0")
                 << "the kept row is written";
         }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        copyBase(c.name);
        c.edit(save(c.name));
        // An ASSERT, because after a failed run the checks below would judge a save that the game
        // had not finished with.
        ASSERT_EQ(play(c.name, kPlayAndGrant), 0) << m_err;
        EXPECT_EQ(m_err, "");
        if (c.logged) {
            EXPECT_EQ(logLines(c.name, c.logged).size(), 1u) << log(c.name);
        }
        // Binds the case's name, so a check only has to give its query.
        c.check([&](const std::string& query) { return value(c.name, query); });
        EXPECT_EQ(value(c.name, "select count(*) from fooddata"),
                  value("base", "select count(*) from fooddata"));
    }
}

// A damaged file is never written into: it goes aside byte for byte, and the run plays on a fresh save.
TEST_F(BadSaveTest, ADamagedPageKeepsTheFileAsideAndTheRunPlaysOnAFreshSave) {
    // Each case overwrites one page of the save, plays, and compares the file set aside with the
    // damaged bytes. The save under the normal name must then be a whole new one that holds the
    // run's grant.
    struct DamageCase {
        const char* name;
        std::function<int(const std::string& save)> page;  // which page gets random bytes
    };
    const DamageCase cases[] = {
        {"food-table-page",
         [](const std::string& s) {
             // The root page is where the table's tree begins, so damage there puts the whole
             // table out of reach. The number is asked for in each save instead of being written
             // down here.
             return std::stoi(queryFile(s, "select rootpage from sqlite_master where name = 'fooddata'"));
         }},
        {"player-table-page",
         [](const std::string& s) {
             return std::stoi(queryFile(s, "select rootpage from sqlite_master where name = 'userdata'"));
         }},
        {"first-page", [](const std::string&) { return 1; }},
    };
    unsigned seed = 17;
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        copyBase(c.name);
        // The page has to be looked up before the damage, since a spoiled save may no longer
        // answer the query.
        const int page = c.page(save(c.name));
        overwritePage(save(c.name), page, ++seed);
        // Taken after the damage and before the run, so it is exactly what the game finds at its
        // start.
        const std::string damaged = readFile(save(c.name));

        ASSERT_EQ(play(c.name, kPlayAndGrant), 0) << m_err;
        const std::string kept = save(c.name) + ".damaged-1";
        EXPECT_EQ(logLines(c.name, "is damaged (").size(), 1u) << log(c.name);
        EXPECT_EQ(logLines(c.name, "kept aside unchanged as " + kept + ", starting a fresh save").size(), 1u);
        ASSERT_TRUE(fs::exists(kept));
        // A plain comparison, so that a failure does not print two whole binary files.
        EXPECT_TRUE(readFile(kept) == damaged) << "the kept file holds the original bytes";
        EXPECT_EQ(value(c.name, "select count(*) || '/' || diamond from userdata"), "1/50000");
        EXPECT_EQ(value(c.name, "select count(*) from fooddata"),
                  value("base", "select count(*) from fooddata"));
        // SQLite's own check of the new file, which must not have taken over anything from the
        // damaged page.
        EXPECT_EQ(value(c.name, "pragma quick_check"), "ok");
    }
}

// Another program holds the file locked while the game starts: the game waits for it instead of taking the
// locked tables for empty ones, and plays on the same save once it is free.
TEST_F(BadSaveTest, ASaveLockedByAnotherProgramAtStartIsWaitedForNeverFilledWithDefaults) {
    copyBase("locked");
    sqlite3* other = nullptr;
    // Opened without the create flag, so a missing save fails here instead of becoming an empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(save("locked").c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // An exclusive transaction takes its locks at once, without waiting for a first write, so the
    // save is held before the game starts.
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive;", nullptr, nullptr, nullptr), SQLITE_OK);

    // The game runs in the background while the test goes on, since the lock has to be released in
    // the middle of its start. Later, finish waits for its end and gives the exit code.
    testing_support::DesktopHostRun host(m_dir.path());
    ASSERT_TRUE(host.start(arguments("locked", kPlayAndGrant, SW_TEST_ASSETS)));
    // Released once the game has said it is waiting (after its busy timeout).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Polls the log until the game says it is waiting. The deadline ends the loop if that never
    // happens, and the next check then fails instead of the test hanging.
    while (logLines("locked", "the database is busy").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(logLines("locked", "the database is busy").size(), 1u);
    // Nothing was changed in the transaction, so the commit just releases the lock and the game
    // finds the save as it was.
    ASSERT_EQ(sqlite3_exec(other, "commit;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    ASSERT_EQ(host.finish(), 0) << host.err();
    // The first try met the lock and the second went through, which shows that the game repeated
    // the work itself.
    EXPECT_EQ(logLines("locked", "done after 2 tries").size(), 1u) << log("locked");
    // The game must not have given up on the file and played on a database in memory, which would
    // lose the run's progress.
    EXPECT_TRUE(logLines("locked", "in-memory").empty());
    EXPECT_EQ(value("locked", "select count(*) || '/' || diamond from userdata"), "1/50000");
    EXPECT_EQ(value("locked", "select count(*) from fooddata"),
              value("base", "select count(*) from fooddata"));
    // Equal row counts in both tables show that the locked save was not taken for an empty one and
    // filled a second time.
    EXPECT_EQ(value("locked", "select count(*) from chapterdata"),
              value("base", "select count(*) from chapterdata"));
}

}  // namespace
