// Malformed settings, tables, layouts and the other JSON files the game and the engine read: nothing
// exhausts the stack, nothing the player made is lost, and every refusal says why in one log line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PlayedSaveTest.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "rapidjson/document.h"
#include "support/ChildProcess.h"
#include "support/DesktopHostRun.h"
#include "support/GameTables.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;
using testing_support::queryFile;
using testing_support::readFile;

// Adds one for a line that holds the fragment, however often it occurs in that line, so a result
// of 1 means exactly one log line and not merely one occurrence.
int count(const std::vector<std::string>& lines, const std::string& fragment) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

// 100,000 lists, each inside the one before.
std::string deeplyNested() {
    // The brackets balance, so the 200,000 characters are well-formed JSON and depth is the one
    // thing a reader can refuse them for.
    return std::string(100000, '[') + std::string(100000, ']');
}

// Gives each test its own asset root and writable folder and points the engine's shared instances
// at them. GoogleTest builds a new fixture object per test, so the two folders exist before SetUp
// runs and differ from test to test.
class BadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils* files = FileUtils::getInstance();
        files->setAssetRoot(m_assets.path());
        files->addSearchPath("res/AllRes/Data");
        files->setWritablePath(m_writable.path());
        fs::create_directories(m_assets.file("res/AllRes/Data"));
        Log::setQuiet(true);
    }
    // The shared instances outlive a test, so they are torn down here. A FileUtils carried over
    // would still hold this test's roots and search path, and cached tables, layouts or frames
    // could answer for files the next test does not have.
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        DataManager::destroyInstance();
        LayoutLoader::destroyInstance();
        SpriteFrameCache::destroyInstance();
        AudioEngine::reset();
        FileUtils::destroyInstance();
        Log::setQuiet(false);
    }
    // Writes a file below the asset root, replacing one of the same name. The parent folders come
    // first because an ofstream does not create them, and the temporary stream closes at the end
    // of its statement, so the file is complete when the method returns.
    void asset(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(m_assets.file(name)).parent_path());
        std::ofstream(m_assets.file(name), std::ios::binary) << text;
    }

    // Kept apart from the writable folder, which one test below empties before each of its cases.
    testing_support::TempDir m_assets;
    testing_support::TempDir m_writable;
};

// One reader of JSON and the file it is fed. The path in file is where the test writes the nested
// text; read then asks the engine for the same file by the name the game would use.
struct ReaderCase {
    std::string file;            // where the reader looks
    std::function<bool()> read;  // true when the reader refused the file
    std::string logged;          // a fragment of the one line naming the file
};

// Writes the same nested text where each reader looks, then expects a refusal and one log line
// with the limit in it. A reader that recursed through 100,000 levels could exhaust the stack and
// take the whole test process down, so getting to the end of the loop is part of the check.
TEST_F(BadDataTest, EveryJsonFileRefusesNestingPastTheLimitWithoutRecursing) {
    const std::string settings = m_writable.file(UserDefault::kFileName);
    // The engine's calls report failure in different ways: a null object, false, or a fallback
    // value. Each lambda turns its own form into true for refused, so the loop can treat them
    // alike.
    const ReaderCase cases[] = {
        {m_assets.file("Deep/Deep.csb.json"),
         [] { return LayoutLoader::getInstance()->createNode("Deep/Deep.csb") == nullptr; },
         "Assets: layout Deep/Deep.csb.json: nested deeper than 256 levels"},
        {m_assets.file("Sheet.plist.json"),
         [] { return !SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Sheet.plist"); },
         "Assets: Sheet.plist.json: nested deeper than 256 levels"},
        {m_assets.file("Smoke.plist.json"), [] { return ParticleSystem::create("Smoke.plist") == nullptr; },
         "Assets: Smoke.plist.json: nested deeper than 256 levels"},
        {m_assets.file("Cup.json"),
         [] { return SkeletonAnimation::createWithJsonFile("Cup.json", "Cup.atlas", 1.0f) == nullptr; },
         "Assets: skeleton Cup.json: nested deeper than 256 levels"},
        {m_assets.file("audio-lengths.json"),
         [this] {
             // The sound has to be there to be played, while its length would come from the nested
             // file. Getting kDefaultLength back is what counts as the refusal here.
             asset("tick.ogg", "");
             return AudioEngine::getDuration(AudioEngine::play("tick.ogg")) == AudioEngine::kDefaultLength;
         },
         "Audio: audio-lengths.json: nested deeper than 256 levels"},
        {m_assets.file("res/AllRes/Data/food.json"),
         [] { return !DataManager::shareDataManager()->readDataFromFile("food"); },
         "Assets: food.json: nested deeper than 256 levels"},
        {settings,
         [settings] {
             // The store is built on the nested file itself. The key comes back as the caller's
             // fallback of -1, which shows that nothing was taken from the file.
             UserDefault store(settings);
             return store.getIntegerForKey("maxlv", -1) == -1;
         },
         "Settings: " + settings + " is unreadable (nested deeper than 256 levels"},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Some of the files lie in folders that do not exist yet, such as Deep, and the stream
        // would fail to open there without a word.
        fs::create_directories(fs::path(c.file).parent_path());
        std::ofstream(c.file, std::ios::binary) << deeplyNested();
        // Capture starts right before the read, so the log holds this reader's lines and not those
        // of the cases before it.
        Log::startCapture();
        // An EXPECT and not an ASSERT: leaving the test here would skip stopCapture and leave the
        // capture running for the next test.
        EXPECT_TRUE(c.read());
        const std::vector<std::string> log = Log::stopCapture();
        // Exactly one line: 0 would mean a silent refusal and 2 a repeated complaint. The whole
        // log is printed when the count is off.
        EXPECT_EQ(count(log, c.logged), 1) << ::testing::PrintToString(log);
    }
}

// One way for the settings file to be unreadable, with the outcome expected of it. The keptAside
// flag drives both the expected result of flush and the choice of checks on the disk afterwards.
struct SettingsCase {
    const char* what;
    std::function<void(const std::string& file)> make;  // leaves the settings file as the case has it
    const char* logged;
    bool keptAside;  // the bytes go aside and the next flush writes a new file; else nothing is written
};

// Each case spoils the file, runs a store on it through read, set and flush, and then looks at the
// disk. Bytes that were read but do not parse are moved aside and replaced; a file that could not
// be read at all makes flush refuse.
TEST_F(BadDataTest, ASettingsFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string file = m_writable.file(UserDefault::kFileName);
    // The permission case captures this string by reference, so it has to be declared before the
    // list of cases and outlive it.
    const std::string good = "{\"maxlv\": 9}";
    // A vector, since one more case is added below under a condition. The offset in the second
    // message follows from its text: {"maxlv": 9, is 12 characters long, so the parser runs out at
    // offset 12, where it wanted the name of the next member.
    std::vector<SettingsCase> cases = {
        {"a folder in its place", [](const std::string& f) { fs::create_directory(f); },
         "cannot be read (Is a directory); running on the defaults, the file is left as it is", false},
        {"cut short", [](const std::string& f) { std::ofstream(f) << "{\"maxlv\": 9,"; },
         "is unreadable (Missing a name for object member. at offset 12); kept as ", true},
    };
    // The superuser reads whatever the mode says.
    if (::geteuid() != 0) {
        // Run as root, the store would simply read the 9, and the expectation of the fallback -1
        // would fail.
        cases.push_back({"no permission to read",
                         [&good](const std::string& f) {
                             // The stream is a temporary that closes at the semicolon, so the text
                             // is on disk before the mode is taken away.
                             std::ofstream(f) << good;
                             fs::permissions(f, fs::perms::none);
                         },
                         "cannot be read (Permission denied)", false});
    }
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder removes what the last case left, be it a folder, a file or
        // a copy set aside. The checks below count on this when they look for the suffix
        // .damaged-1.
        fs::remove_all(m_writable.path());
        fs::create_directories(m_writable.path());
        c.make(file);
        const std::string before = fs::is_regular_file(file) ? readFile(file) : "";

        Log::startCapture();
        {
            // The inner block destroys the store before the capture stops, so whatever it logs up
            // to its end is counted too.
            UserDefault store(file);
            // In the cut-short case the text does hold "maxlv": 9 before the break. The fallback
            // -1 shows that a half-parsed file contributes no values.
            EXPECT_EQ(store.getIntegerForKey("maxlv", -1), -1) << "the defaults";
            store.setIntegerForKey("maxlv", 5);
            EXPECT_EQ(store.getIntegerForKey("maxlv", -1), 5) << "kept in memory";
            // Flush has to report honestly whether the change reached the disk: true for the
            // cut-short file, which makes way for a new one, and false where the old file stays in
            // place.
            EXPECT_EQ(store.flush(), c.keptAside);
        }
        const std::vector<std::string> log = Log::stopCapture();
        EXPECT_EQ(count(log, c.logged), 1) << ::testing::PrintToString(log);
        if (c.keptAside) {
            // The copy set aside must equal the spoiled file byte for byte, so a player's settings
            // could still be recovered from it.
            EXPECT_EQ(readFile(file + ".damaged-1"), before);
            // A second store reads the new file from disk, so the 5 cannot come from the memory of
            // the first one.
            EXPECT_EQ(UserDefault(file).getIntegerForKey("maxlv", -1), 5);
        } else {
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
            EXPECT_EQ(fs::is_directory(file) ? "" : readFile(file), before) << "left as it was";
            // A file that stays in its place has no copy beside it either.
            EXPECT_FALSE(fs::exists(file + ".damaged-1"));
        }
    }
}

// Temporary files carry the id of the process writing them, in the form name.tmp-pid-number. The
// test leaves one from an ended process and one from a live one, and expects the store to tell
// them apart by that id.
TEST_F(BadDataTest, ATemporaryFileLeftByAKilledWriteIsRemovedAtTheNextStart) {
    // A process that has ended, and one still running.
    const pid_t ended = ::fork();
    // The child leaves through _exit, which runs no exit handlers and flushes no copied stdio
    // buffers, so it cannot repeat output of the test program. The parent then waits for it,
    // because an ended child that nobody has waited for still occupies its process id.
    if (ended == 0) ::_exit(0);
    // A failed fork gives -1, which waitpid would take as any child and which would also end up in
    // the file name below.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string file = m_writable.file(UserDefault::kFileName);
    const std::string leftOver = file + ".tmp-" + std::to_string(ended) + "-0";
    // The parent of the test process supplies an id that is in use without a second child having
    // to be started and stopped.
    const std::string stillWriting = file + ".tmp-" + std::to_string(::getppid()) + "-3";
    // Half an object, as an interrupted write would leave it. Neither temporary file holds a value
    // that could be mistaken for the 4 in the real one.
    std::ofstream(leftOver) << "{\"maxlv\":";
    std::ofstream(stillWriting) << "{\"maxlv\":";
    std::ofstream(file) << "{\"maxlv\": 4}";

    // The folder is examined after the store is built and has answered once, so the removal must
    // have happened by then.
    UserDefault store(file);
    EXPECT_EQ(store.getIntegerForKey("maxlv"), 4);
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_TRUE(fs::exists(stillWriting)) << "another process may be writing it now";
}

// Malformed tables played by the game's own process on a save with progress.
class BadTableTest : public PlayedSaveTest {};

// One spoiled table and the run played on it. The content function gets the table's present text
// and returns the new one; an empty result stands for deleting the file.
struct TableCase {
    const char* name;
    const char* table;
    std::function<std::string(const std::string& original)> content;  // the table's new text
    const char* script;
    int exitCode;  // -1: ends on the fatal look-up
    std::vector<std::string> logged;
};

// Each case puts known progress into a copy of the base save, spoils one table in a copy of the
// assets, plays the script and reads the save back. An empty configuration must not be taken as a
// reason to delete or reset the saved rows that belong to it.
TEST_F(BadTableTest, AMalformedTableIsRefusedAndTheSavedProgressStays) {
    // One change in each of four tables. The same values 3, 2, 2 and 1 are asked for after the
    // run.
    const std::string progress =
        "update fooddata set materiallv = 3 where id = 1; update chapterdata set starlv = 2 where id = 1; "
        "update achievedata set receive = 2 where id = 1; update guidedata set status = 1 where id = 1;";
    auto withXp = [](const std::string& original) {
        // If a searched text is not in the table, find gives npos and replace throws
        // std::out_of_range, so a changed table cannot slip through unedited.
        std::string text = original;
        text.replace(text.find("\"xp\": 100"), 10, "\"xp\": 1e30");
        text.replace(text.find("\"xp\": 160"), 10, "\"xp\": -1e30");
        return text;
    };
    // The first three cases expect a pair of lines: the loader names the bad table, then the save
    // code says which rows it leaves alone. The case with no lines listed is judged by its exit
    // code, its empty error output and the save.
    const TableCase cases[] = {
        {"food-rows-are-numbers",
         "food",
         [](const std::string&) { return "[1, 2, 3]"; },
         kPlayAndGrant,
         0,
         {"Assets: food.json: row 0 is not a record, the table is malformed and stays empty",
          "DB: fooddata: configuration \"food\" is missing or empty; the saved rows are left as they are"}},
        {"level-rows-are-null",
         "level",
         [](const std::string&) { return "[null, null]"; },
         kPlayAndGrant,
         0,
         {"Assets: level.json: row 0 is not a record",
          "DB: chapterdata: configuration \"level\" is missing or empty; the saved rows are left as they "
          "are"}},
        {"no-guides",
         "guide",
         [](const std::string&) { return "[]"; },
         kPlayAndGrant,
         0,
         {"Assets: guide.json: the table has no rows",
          "DB: guidedata: configuration \"guide\" is missing or empty; the saved rows are left as they are"}},
        {"needs-past-the-int-range",
         "confinglv",
         withXp,
         "wait 3.5\ntap Play_Button\nwait 8\nhost addexp\nwait 1\nhost addexp\nhost adddiamond\nwait 1\n",
         0,
         {}},
        {"achievements-missing-at-a-gold-grant",
         "achievement",
         [](const std::string&) { return ""; },
         "wait 3.5\ntap Play_Button\nwait 8\nhost addgold 1\nwait 1\n",
         -1,
         {"Data: table \"achievement (type)\": required key \"2\" is missing"}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        copyBase(c.name);
        // The progress goes in before the game starts, so it is what the game finds when it
        // compares the save with the tables.
        sqlOn(save(c.name), progress);
        const std::string assets = copyAssets(c.name);
        const std::string path = assets + "/res/AllRes/Data/" + c.table + ".json";
        const std::string text = c.content(readFile(path));
        // An empty text means no file at all, which is a different case from a file with nothing
        // in it.
        if (text.empty())
            fs::remove(path);
        else
            std::ofstream(path) << text;

        const int code = play(c.name, c.script, assets);
        if (c.exitCode >= 0) {
            EXPECT_EQ(code, c.exitCode) << m_err;
            EXPECT_EQ(m_err, "");
        } else {
            // For a fatal end any code but 0 will do; the logged line is what shows that it ended
            // for the right reason.
            EXPECT_NE(code, 0) << "fatal, as specified";
        }
        for (const std::string& line : c.logged)
            EXPECT_EQ(logLines(c.name, line).size(), 1u) << line << "\n" << log(c.name);
        // What the player had made is still there.
        EXPECT_EQ(value(c.name, "select materiallv from fooddata where id = 1"), "3");
        EXPECT_EQ(value(c.name, "select starlv from chapterdata where id = 1"), "2");
        EXPECT_EQ(value(c.name, "select receive from achievedata where id = 1"), "2");
        EXPECT_EQ(value(c.name, "select status from guidedata where id = 1"), "1");
        // The number of food rows must match the base save, so the run neither dropped rows nor
        // added them a second time.
        EXPECT_EQ(value(c.name, "select count(*) from fooddata"),
                  value("base", "select count(*) from fooddata"));
        // SQLite gives a comparison as 1 or 0, hence the "1". The fatal case is left out because
        // its script grants gold and no diamonds.
        if (c.exitCode == 0) {
            EXPECT_EQ(value(c.name, "select diamond >= 50000 from userdata"), "1");
        }
    }
}

}  // namespace

namespace {

using Rows = rapidjson::Document;

// The hamburger restaurant's second level, as the level tests play it.
rapidjson::Value& secondLevel(Rows& rows) {
    // The row is found by its content, shop 1 and level 2, and not by its position. It is returned
    // by reference, so what a case changes is changed in the document itself.
    for (auto& row : rows.GetArray())
        if (row["sid"].GetInt() == 1 && row["lv"].GetInt() == 2) return row;
    // The failure is recorded without ending the function, which still has to return some row. The
    // test is already failed by then, so it does not matter that the edit lands on the first row.
    ADD_FAILURE() << "no level 1 2";
    return rows[0];
}

// Sets one key in every entry of the named list, in each row that has such a list. The key must
// already be there, since RapidJSON's operator[] asserts on a missing member; SetDouble replaces
// the value whatever its type was.
void setEach(Rows& rows, const char* list, const char* key, double value) {
    for (auto& row : rows.GetArray()) {
        if (!row.HasMember(list)) continue;
        for (auto& entry : row[list].GetArray()) entry[key].SetDouble(value);
    }
}

// One edit to a table and the end it should lead to: a won level, a level played without pay, or a
// fatal stop with its message.
struct LevelDataCase {
    const char* name;
    const char* table;
    std::function<void(Rows&)> edit;
    bool fatal;          // ends on the level's strict look-up, as specified
    const char* logged;  // a fragment of the one line naming what was wrong; none when nothing is
    // For a run that is not fatal the test also reads 1000 here as a level that was not won and
    // expects the next one locked. A case that wins and still ends at 1000 would need that
    // condition changed.
    int goldAfter;       // the player's gold on disk after the run (1000 before it)
};

}  // namespace

// Level data past the int range, orders longer than a bubble shows and lists of the wrong kind, played
// into the hamburger restaurant's second level and won with the developer key: nothing overflows or hangs,
// no gold is taken away, and a strict look-up that ends the run names its table, row and key first.
TEST_F(BadTableTest, ALevelOfOddDataPlaysToItsEndOrStopsNamingItsTableRowAndKey) {
    // With a target of 540 this is 1000 + 540 + 540 = 2080. At a target of INT_MAX the same sum
    // would pass the int range, and the first case expects it to stop at 2147483647.
    const int won = 1000 + 2 * 540;  // the key pays the target as bill and again as tips
    const LevelDataCase cases[] = {
        {"target-at-int-max", "level", [](Rows& r) { secondLevel(r)["gold"].SetInt(INT_MAX); }, false,
         nullptr, INT_MAX},
        {"target-below-zero", "level", [](Rows& r) { secondLevel(r)["gold"].SetInt(-1); }, false, nullptr,
         1000},
        {"time-past-int", "level", [](Rows& r) { secondLevel(r)["time"].SetDouble(1e30); }, false, nullptr,
         won},
        {"customers-past-int", "level",
         [](Rows& r) {
             // A double, since 1e30 fits no integer type; the game has to bring it into range when
             // it reads the value.
             for (auto& wave : secondLevel(r)["rules"].GetArray()) wave["pn"].SetDouble(1e30);
         },
         false, nullptr, won},
        {"tips-past-int", "role",
         [](Rows& r) {
             for (auto& role : r.GetArray()) role["maxTip"].SetDouble(1e30);
         },
         false, nullptr, won},
        {"prices-past-int", "food", [](Rows& r) { setEach(r, "lv", "sp", 1e30); }, false, nullptr, won},
        {"machine-times-past-int", "facility", [](Rows& r) { setEach(r, "lv", "time", 1e30); }, false,
         nullptr, won},
        {"orders-of-100000-foods", "level",
         [](Rows& r) {
             // Every wave is changed, but the expected fragment names wave 1 alone, which keeps
             // its count at one line.
             for (auto& wave : secondLevel(r)["rules"].GetArray()) wave["mx"].SetInt(100000);
         },
         false,
         "Data: table \"level\", shop 1 chapter 2: wave 1's \"mx\" 100000 is more foods than an order shows; "
         "3 "
         "serve",
         won},
        {"orders-of-1e30-foods", "level",
         [](Rows& r) {
             // The message shows what became of 1e30 on reading: it was limited to 2147483647, the
             // largest int. Wave 2 is the one looked for here.
             for (auto& wave : secondLevel(r)["rules"].GetArray()) wave["mx"].SetDouble(1e30);
         },
         false, "wave 2's \"mx\" 2147483647 is more foods than an order shows", won},
        {"star-gold-no-list", "level", [](Rows& r) { secondLevel(r)["stargold"].SetInt(5); }, true,
         "Data: table \"level\", shop 1 chapter 2: \"stargold\" must be a list of at least 3 value(s); it is "
         "no list",
         1000},
        {"star-gold-short", "level",
         [](Rows& r) {
             // Two of the three amounts go, which leaves the 1 that the message reports.
             auto& stars = secondLevel(r)["stargold"];
             stars.PopBack();
             stars.PopBack();
         },
         true, "\"stargold\" must be a list of at least 3 value(s); it holds 1", 1000},
        {"waves-no-list", "level", [](Rows& r) { secondLevel(r)["rules"].SetString("many"); }, true,
         "shop 1 chapter 2: \"rules\" must be a list of at least 1 value(s); it is no list", 1000},
        {"no-waves", "level", [](Rows& r) { secondLevel(r)["rules"].SetArray(); }, true,
         "shop 1 chapter 2: \"rules\" must be a list of at least 1 value(s); it holds 0", 1000},
        {"machine-levels-no-list", "facility",
         [](Rows& r) {
             // Each machine of restaurant 1 loses its list, yet one line is expected, because the
             // run ends at the first such look-up.
             for (auto& machine : r.GetArray())
                 if (machine["sid"].GetInt() == 1) machine["lv"].SetNull();
         },
         true, "of restaurant 1: \"lv\" must be a list of at least 1 value(s); it is no list", 1000},
    };
    // The level opened here, 1 2, is the row that secondLevel edits. The clock is set first, so
    // each run sees the same date, and the waits leave time for the screens between the steps.
    const std::string script =
        "clock 2018-03-01 10:00:00\nwait 3.5\ntap Play_Button\nwait 8\nlevel 1 2\nwait 25\nkey F1\nwait 8\n"
        "tap Next_Button\nwait 2\n";
    for (const LevelDataCase& c : cases) {
        SCOPED_TRACE(c.name);
        copyBase(c.name);
        // A known starting amount, on which the gold expected after the run is based.
        sqlOn(save(c.name), "update userdata set glod = 1000");
        const std::string assets = copyAssets(c.name);
        testing_support::GameTables::edit(assets + "/", c.table, c.edit);

        const int code = play(c.name, script, assets);
        if (c.fatal) {
            EXPECT_NE(code, 0) << "fatal, as specified";
        } else {
            EXPECT_EQ(code, 0) << m_err;
            EXPECT_EQ(m_err, "");
            // Won with three stars; with a target below zero the key pays nothing and the level stays locked.
            EXPECT_EQ(value(c.name, "select starlv from chapterdata where shopid = 1 and chapterid = 2"),
                      c.goldAfter == 1000 ? "-1" : "3");
        }
        // Cases without a message hold a null pointer, which must not be turned into a
        // std::string.
        if (c.logged) {
            EXPECT_EQ(logLines(c.name, c.logged).size(), 1u) << c.logged << "\n" << log(c.name);
        }
        // Checked after fatal runs too: a game that stops at a strict look-up must leave the 1000
        // on disk untouched.
        EXPECT_EQ(value(c.name, "select glod from userdata"), std::to_string(c.goldAfter));
    }
}
