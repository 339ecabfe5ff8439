#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DesktopHostRun.h"
#include "support/GameTables.h"
#include "support/TempDir.h"

namespace {

size_t countOf(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A returning player's way from the title to the first restaurant's menu on a day whose tasks are open and
// who has signed in today: the day's tasks closed, then the building tapped.
constexpr const char* kReturningToTheMenu =
    "wait 3.5\n"
    "tap Play_Button\n"
    "wait 8\n"
    "tap Close_Button   # the day's tasks\n"
    "wait 2\n"
    "tap shop1\n"
    "wait 3\n";

struct LevelScript;

class DesktopHostTest : public ::testing::Test {
protected:
    void playsLevelScript(const LevelScript& l);

    void SetUp() override {
        ASSERT_EQ(::access(testing_support::DesktopHostRun::program().c_str(), X_OK), 0)
            << testing_support::DesktopHostRun::program()
            << " is missing: build the sizzlewick target with the tests";
    }

    // Runs the host with the arguments; its exit code, with stdout and stderr kept.
    int runHost(const std::string& arguments, const std::string& writable = "data") {
        return runWith("--quiet", arguments, writable);
    }

    // The same with the engine's log written to a file and kept in m_log.
    int runHostWithLog(const std::string& arguments) {
        const std::string log = m_folder.file("engine.log");
        const int code = runWith("--log '" + log + "'", arguments, "data");
        m_log = testing_support::readFile(log);
        return code;
    }

    // Log lines about pictures the sample tree lacks, one each, with their count.
    std::string missingFrames() const {
        std::map<std::string, int> lines;
        std::istringstream log(m_log);
        for (std::string line; std::getline(log, line);)
            if (line.find("not in the sprite-frame cache") != std::string::npos) ++lines[line];
        std::string text;
        for (const auto& [line, count] : lines) text += std::to_string(count) + " x " + line + "\n";
        return text;
    }

    // The save of the last run ("data") with the first tutorial done, as a later day's player has it.
    void finishFirstTutorialOnDisk() {
        changeSaveOnDisk("update guidedata set status = 1 where shopid = 0 and chapterid = 0");
    }

    // The same and signed in at that run's first loading, as a player coming back later that day has it.
    void returnLaterThatDayOnDisk() {
        finishFirstTutorialOnDisk();
        changeSaveOnDisk("update userdata set signtime = (select Registertime from timedata)");
    }

    // The statement run on the save of the last run ("data").
    void changeSaveOnDisk(const std::string& statement) {
        sqlite3* save = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder.path() + "data/Save.db").c_str(), &save), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(save, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(save);
    }

    // Where the last of the lines stands in the output, each found after the one before; npos when one is
    // missing (named in the failure).
    size_t findInTurn(std::initializer_list<const char*> lines) const {
        size_t at = 0;
        for (const char* line : lines) {
            at = m_out.find(line, at);
            if (at == std::string::npos) {
                ADD_FAILURE() << "not found in turn: " << line;
                return at;
            }
        }
        return at;
    }

    std::string writeScript(const std::string& text) {
        std::ofstream(m_folder.file("input.script")) << text;
        return m_folder.file("input.script");
    }

    testing_support::TempDir m_folder;
    std::string m_out, m_err, m_log;

private:
    int runWith(const std::string& logOption, const std::string& arguments, const std::string& writable) {
        testing_support::DesktopHostRun host(m_folder.path());
        const int code = host.run(logOption + " --assets '" SW_TEST_ASSETS "' --writable '" +
                                  m_folder.path() + writable + "' " + arguments);
        m_out = host.out();
        m_err = host.err();
        return code;
    }
};

TEST_F(DesktopHostTest, RunsAScriptFromAFile) {
    std::string script = writeScript(
        "# the game goes away for a while\n"
        "wait 1\n"
        "background\n"
        "wait 2.5   # the device clock goes on meanwhile\n"
        "foreground\n"
        "wait 1.5\n"
        "host showexit\n"
        "host PayOkCallBack 14   # held: the first loading has not finished\n"
        "tree\n");
    ASSERT_EQ(runHost("--script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(m_err, "");
    EXPECT_NE(m_out.find("event  Event_GoBackGround -1"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("event  Event_GoForeGround -1"), std::string::npos) << m_out;
    // The tick starts with the trip to the background, and counts no time there.
    EXPECT_EQ(countOf(m_out, "event  Event_TimeUpdate 1"), 1u) << m_out;
    EXPECT_NE(m_out.find("[    5.000] end"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("script wait 2.5   # the device clock goes on meanwhile"), std::string::npos);
    EXPECT_NE(m_out.find("event  Event_ShowExit -1"), std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("Event_PaySuccess"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("host   sdk/zemrik/GameUse.getChineseType() -> 0"), std::string::npos) << m_out;
}

TEST_F(DesktopHostTest, TheDemoScriptPlaysFromTheSplashToTheMainMap) {
    // The device clock is fixed too: the day's notifications are timed from it, and the map's stars and cars
    // draw from a generator it seeds.
    const std::string demo = "--clock '2026-03-02 10:30:00' --script '" SW_SOURCE_DIR "/scripts/demo.script'";
    ASSERT_EQ(runHost(demo), 0) << m_err;
    size_t title = m_out.find("scene  Scene with RegisterScene");
    size_t loading = m_out.find("scene  Scene with LoadingScene");
    size_t map = m_out.find("scene  Scene with MainScene");
    ASSERT_NE(map, std::string::npos) << m_out;
    EXPECT_LT(title, loading);
    EXPECT_LT(loading, map);
    // On the map the developer key F3 opens the real-name tip, and the back key closes it.
    size_t tip = m_out.find("view+  RealNameTip");
    size_t closed = m_out.find("view-  RealNameTip");
    ASSERT_NE(closed, std::string::npos) << m_out;
    EXPECT_LT(map, tip);
    EXPECT_LT(m_out.find("script back"), closed);
    EXPECT_LT(closed, m_out.find("script background"));
    EXPECT_EQ(m_out.find("GameUse.exit"), std::string::npos) << m_out;

    // Game time is stepped and the clock fixed, so a second run on a fresh folder tells the same story.
    const std::string first = m_out;
    ASSERT_EQ(runHost(demo, "data2"), 0) << m_err;
    std::string second = m_out;
    for (size_t at = second.find("data2"); at != std::string::npos; at = second.find("data2", at))
        second.replace(at, 5, "data");
    EXPECT_EQ(second, first);
}

// The restaurant menu on the sample tree. A first run: the sign-in's closing starts the first tutorial, whose
// overlay leads to the building, which opens the menu, which moves the tutorial on. A second run that day,
// the tutorial done: with no view open the building opens the menu, a tab named by its parent switches the
// right side (the scene tree shows which panel is up), and the close button closes it.
TEST_F(DesktopHostTest, TheRestaurantMenuOpensFromItsBuildingSwitchesTabsAndCloses) {
    std::string script = writeScript(
        "wait 3.5\n"
        "tap Play_Button\n"
        "wait 8\n"
        "tap Rec_Button   # the sign-in\n"
        "wait 3\n"
        "tap shop1\n"
        "wait 3\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" + script + "'"), 0) << m_err;
    size_t opened = m_out.find("view+  ShopMenu \"SelfClass\"");
    ASSERT_NE(opened, std::string::npos) << m_out;
    EXPECT_LT(m_out.find("script tap shop1"), opened);
    EXPECT_NE(m_out.find("event  Event_UpdateGuideData \"Gt0_0_2\"", opened), std::string::npos) << m_out;

    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());

    script = writeScript(std::string(kReturningToTheMenu) +
                         "tap ShopMenuItem2/Item_Button\n"
                         "wait 1\n"
                         "tree\n"
                         "tap Close_Button\n"
                         "wait 2\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:40:00' --script '" + script + "'"), 0) << m_err;
    const size_t building = m_out.find("script tap shop1");
    ASSERT_NE(building, std::string::npos) << m_out;
    EXPECT_EQ(countOf(m_out.substr(0, building), "view+"), countOf(m_out.substr(0, building), "view-"))
        << m_out;
    opened = m_out.find("view+  ShopMenu \"SelfClass\"");
    ASSERT_NE(opened, std::string::npos) << m_out;
    EXPECT_LT(building, opened);
    EXPECT_EQ(m_out.find("Event_UpdateGuideData"), std::string::npos) << m_out;

    const size_t tab = m_out.find("input  tap ShopMenuItem2/Item_Button at (180, 440)");
    ASSERT_NE(tab, std::string::npos) << m_out;
    // The tree's line of the first node so named after the tab's tap.
    const auto lineOf = [this, tab](const std::string& node) {
        const size_t at = m_out.find("Node \"" + node + "\"", tab);
        return at == std::string::npos ? std::string("<none>") : m_out.substr(at, m_out.find('\n', at) - at);
    };
    EXPECT_NE(lineOf("ChapterList").find("hidden"), std::string::npos) << lineOf("ChapterList");
    EXPECT_EQ(lineOf("MaterialMenu").find("hidden"), std::string::npos) << lineOf("MaterialMenu");

    const size_t closed = m_out.find("view-  ShopMenu \"SelfClass\"");
    ASSERT_NE(closed, std::string::npos) << m_out;
    EXPECT_LT(m_out.find("script tap Close_Button", tab), closed);
    EXPECT_EQ(countOf(m_out.substr(tab), "event  Event_UICloseShowAd"), 1u) << m_out;
}

// The restaurant menu's foods tab buys a level: a second run that day with the first tutorial done, the
// money given once the menu is open (before, it would start the machine tutorial), the foods tab opened on
// its recommendation, the sample's cola, whose next level costs 80 gold and 2 diamonds.
TEST_F(DesktopHostTest, TheRestaurantMenusFoodsTabBuysTheRecommendedFoodsNextLevel) {
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());

    const std::string script = writeScript(std::string(kReturningToTheMenu) +
                                           "host addgold\n"
                                           "host adddiamond\n"
                                           "tap ShopMenuItem2/Item_Button\n"
                                           "wait 1\n"
                                           "tap UpGrate_Button\n"
                                           "wait 1\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:40:00' --script '" + script + "'"), 0) << m_err;
    const size_t bought = m_out.find("script tap UpGrate_Button");
    ASSERT_NE(bought, std::string::npos) << m_out;
    EXPECT_NE(m_out.find("event  Event_UserDataUpdate", bought), std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("Event_UpdateGuideData"), std::string::npos) << m_out;

    const std::string file = m_folder.file("data/Save.db");
    auto value = [&file](const std::string& query) { return testing_support::queryFile(file, query); };
    EXPECT_EQ(value("select materiallv from fooddata where shopid = 1 and materialid = 1021"), "1");
    EXPECT_EQ(value("select count(*) from fooddata where shopid = 1 and materiallv = 1"), "1");
    EXPECT_EQ(value("select glod || ' ' || diamond from userdata"), "49920 49998");
}

// A new player's first loop on a quiet day (no event window, the offers off): the sign-in is the only view on
// arrival; signing in starts the first tutorial, which leads through the building and the menu into the first
// level; the level is played to a win, and the settlement's Home leads back to the map, where the menu of the
// restaurant just played opens by itself.
TEST_F(DesktopHostTest, ANewPlayersFirstLoopSignsInPlaysTheFirstLevelAndComesBackToItsMenu) {
    const int64_t start = 1519898400;  // 2018-03-01 10:00:00 UTC
    ASSERT_EQ(runHostWithLog("--clock " + std::to_string(start) +
                             " --script '" SW_SOURCE_DIR "/scripts/new-player.script'"),
              0)
        << m_err;
    // Every picture the screens on the way name is in a sheet they load.
    EXPECT_EQ(missingFrames(), "");
    const std::vector<std::string> story = {
        "scene  Scene with RegisterScene",
        "scene  Scene with LoadingScene",
        "scene  Scene with MainScene",
        "view+  SignView",
        "script tap Rec_Button",
        "host   sdk/zemrik/GameUse.bonus(100, 6)",
        "view+  CommonPrizeView",
        "event  Event_CloseCommonPrizeView",
        "view-  CommonPrizeView",
        "event  Event_GuidePauseGame",  // the first tutorial, as the calendar closes
        "view-  SignView",
        "script tap shop1",
        "view+  ShopMenu",
        "event  Event_UpdateGuideData \"Gt0_0_2\"",
        "event  Event_UpdateGuideData \"Gt0_0_3\"",
        "event  Event_GuideOverGame",
        "scene  Scene with LoadingScene",
        "scene  Scene with HamburgerScene",
        "event  Event_UpdateGuideData \"Gt1_1_19\"",
        "view+  SettlementView",
        "script tap Home_Button",
        "scene  Scene with LoadingScene",
        "scene  Scene with MainScene",
        "view+  ShopMenu",
    };
    std::vector<size_t> at;
    for (const std::string& line : story) {
        SCOPED_TRACE(line);
        const size_t found = m_out.find(line, at.empty() ? 0 : at.back() + 1);
        ASSERT_NE(found, std::string::npos) << m_out;
        at.push_back(found);
    }
    // The sign-in and its prize pop-up alone on the first arrival, the menu alone on the second; the level
    // was won by play.
    EXPECT_EQ(countOf(m_out.substr(at[2], at[10] - at[2]), "view+"), 2u) << m_out;
    EXPECT_EQ(countOf(m_out, "GameUse.bonus(100, 6)"), 1u) << m_out;
    EXPECT_EQ(countOf(m_out.substr(at[22]), "view+"), 1u) << m_out;
    EXPECT_EQ(m_out.find("gotosuccess"), std::string::npos);

    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    EXPECT_EQ(value("select shopstatus from shopdata where shopid = 1"), "0");
    const int stars = std::stoi(value("select starlv from chapterdata where shopid = 1 and chapterid = 1"));
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    // The first chapter's unlock list of the sample: foods, machines and the floor, owned and not new.
    EXPECT_EQ(value("select count(*) from fooddata where shopid = 1 and materialid in (1000, 1002, 1021) and "
                    "materiallv = 0 and newopen = 0"),
              "3");
    EXPECT_EQ(
        value("select count(*) from equipmentdata where shopid = 1 and materialid in (2002, 2003, 2004) "
              "and materiallv = 0 and newopen = 0"),
        "3");
    EXPECT_EQ(value("select materiallv || ' ' || newopen from interiordata where shopid = 1 and materialid = "
                    "10001"),
              "0 0");
    EXPECT_EQ(value("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "0");
    EXPECT_EQ(value("select status from guidedata where shopid = 0 and chapterid = 0"), "1");
    const int64_t signedAt = std::stoll(value("select signtime from userdata"));
    EXPECT_GE(signedAt, start);
    EXPECT_LT(signedAt, start + 60) << "signed at the sign-in, a few seconds in";
    EXPECT_EQ(value("select signcount || ' ' || continuoussign from userdata"), "1 1");
    // The gold is the level's pay, which the host hears of as a bonus of source 1, and the first day's 100.
    const std::string levelPay = "GameUse.bonus(";
    const size_t paid = m_out.find(levelPay, at[11]);
    ASSERT_NE(paid, std::string::npos) << m_out;
    EXPECT_EQ(value("select glod from userdata"),
              std::to_string(std::stoi(m_out.substr(paid + levelPay.size())) + 100));
    EXPECT_NE(testing_support::readFile(m_folder.file("data/UserDefault.json")).find("\"maxlv\":102"),
              std::string::npos);
}

// A new player on a host with advertisements and a video ready: the first day's 100 gold is offered doubled
// by the video; the watched video pays 200 once, a second report nothing, and the calendar closes after the
// prize pop-up.
TEST_F(DesktopHostTest, TheSignInsVideoPaysTheFirstDayDoubledOnce) {
    const std::string script = writeScript(
        "answer isIncludeAd true\n"
        "answer hasAwardAd 0 true\n"
        "wait 3.5\n"
        "tap Play_Button\n"
        "wait 8\n"
        "tap Video_Button   # the calendar's, on top\n"
        "wait 1\n"
        "host watchVideoCallback\n"
        "host watchVideoCallback\n"
        "wait 3\n");
    ASSERT_EQ(runHost("--clock 1519898400 --script '" + script + "'"), 0) << m_err;
    const std::vector<std::string> story = {
        "view+  SignView",
        "script tap Video_Button",
        "host   sdk/zemrik/GameUse.showAwardAd(0)",
        "script host watchVideoCallback",
        "host   sdk/zemrik/GameUse.bonus(200, 6)",
        "view+  CommonPrizeView",
        "view-  CommonPrizeView",
        "view-  SignView",
    };
    size_t at = 0;
    for (const std::string& line : story) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "GameUse.bonus("), 1u) << m_out;
    const std::string save = m_folder.file("data/Save.db");
    EXPECT_EQ(testing_support::queryFile(save, "select glod || ' ' || signcount from userdata"), "200 1");
}

TEST_F(DesktopHostTest, ABadScriptLineIsRefusedBeforeAnythingRuns) {
    struct BadLine {
        const char* line;
        const char* message;
    };
    const BadLine cases[] = {
        {"jump 3", ":2: unknown command 'jump'"},
        {"wait soon", ":2: 'soon' is not a number"},
        {"key F12", ":2: 'F12' is not a function key (F1 to F9)"},
        {"drag 1 2 3", ":2: drag takes x1 y1 x2 y2 and optionally its seconds"},
        {"host NoSuchCallback", ":2: 'NoSuchCallback' is not a host callback of this build"},
        {"tap \"Play_Button", ":2: a quote is not closed"},
        {"clock 10:00", ":2: clock takes a local date and time (YYYY-MM-DD HH:MM:SS) or +N / -N seconds"},
        {"level 1", ":2: level takes a restaurant's shop id and a chapter id, whole numbers"},
        {"level 1 two", ":2: level takes a restaurant's shop id and a chapter id, whole numbers"},
        {"answer getComActConfig",
         ":2: answer takes a host method, its int argument when it has one, and the answer (an int, "
         "true, false or @FILE)"},
        {"answer getComActConfig 0", ":2: getComActConfig takes an int: answer getComActConfig ARG VALUE"},
        {"answer isIncludeAd 0 true", ":2: isIncludeAd takes no argument: answer isIncludeAd VALUE"},
        {"answer isIncludeAd 1", ":2: isIncludeAd gives true or false"},
        {"answer getChannelName true", ":2: getChannelName gives an int"},
        {"answer hideNative true",
         ":2: 'hideNative' is no host method that takes no argument and gives an "
         "answer"},
        {"answer getComActConfig 0 5", ":2: getComActConfig gives a text: answer it with @FILE"},
        {"answer getServerConfig 0 true", ":2: getServerConfig gives an int"},
        {"answer getswichState 1 7", ":2: getswichState gives true or false"},
        {"answer pay 3 1", ":2: 'pay' is no host method that takes one int and gives an answer"},
        {"answer getServerConfig 0 2147483648", ":2: '2147483648' is past the int range"},
        {"answer getServerConfig 0 soon", ":2: an answer is an int, true, false or @FILE, not 'soon'"},
        {"purchases", ":2: purchases takes hold or answer"},
        {"purchases later", ":2: purchases takes hold or answer"},
        {"tap /", ":2: '/' has an empty parent or name"},
        {"tap /shop1", ":2: '/shop1' has an empty parent or name"},
        {"tap ShopMenu//Close_Button", ":2: 'ShopMenu//Close_Button' has an empty parent or name"},
        {"resize 2147483647 2147483647", ":2: a screen size is a whole number of pixels, 1 to 65536"},
        {"clock +9223372036854775807",
         ":2: the device clock stays from the epoch (0) to the end of the year 9999 (253402300799)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string script = writeScript(std::string("wait 1\n") + c.line + "\nwait 1\n");
        EXPECT_EQ(runHost("--script '" + script + "'"), 2);
        EXPECT_EQ(m_err, script + c.message + "\n");
        EXPECT_EQ(m_out, "");
    }
}

// A pipe or a folder named as an answer's file is refused unopened: opening a pipe would wait for a writer.
TEST_F(DesktopHostTest, AnAnswerFromAPipeOrAFolderIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(m_folder.file("range.fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(m_folder.file("range.d"));
    for (const char* name : {"range.fifo", "range.d"}) {
        SCOPED_TRACE(name);
        const std::string script =
            writeScript(std::string("answer getComActConfig 0 @") + name + "\nwait 1\n");
        testing_support::DesktopHostRun host(m_folder.path());
        EXPECT_EQ(host.run("--quiet --script '" + script + "'", 20), 2);
        EXPECT_EQ(host.err(), script + ":1: the file " + m_folder.file(name) + " cannot be read\n");
    }
}

TEST_F(DesktopHostTest, ACommandThatCannotBeCarriedOutStopsTheRun) {
    std::string script = writeScript("wait 0.5\ntap No_Such_Button\nwait 10\n");
    EXPECT_EQ(runHost("--script '" + script + "'"), 3);
    EXPECT_EQ(m_err, script + ":2: no visible node named 'No_Such_Button' in the running scene\n");
    // A named parent must hold the node: the title screen's play button is not below a menu.
    script = writeScript("wait 3.5\ntap ShopMenu/Play_Button\nwait 1\n");
    EXPECT_EQ(runHost("--script '" + script + "'"), 3);
    EXPECT_EQ(m_err, script + ":2: no visible node named 'ShopMenu/Play_Button' in the running scene\n");
    EXPECT_EQ(m_out.find("[   10."), std::string::npos);
    // A shift that the script allows but that would take this run's clock past the year 9999.
    script = writeScript("wait 0.5\nclock +253402300000\nwait 10\n");
    EXPECT_EQ(runHost("--clock 1519898400 --script '" + script + "'"), 3);
    EXPECT_EQ(m_err, script +
                         ":2: the clock would leave its range: the device clock stays from the epoch (0) to "
                         "the end of the year 9999 (253402300799)\n");
    EXPECT_EQ(m_out.find("moved"), std::string::npos);
}

TEST_F(DesktopHostTest, ALevelStartsOnlyAfterTheFirstLoadingAndOnlyForAChapterOfTheRestaurant) {
    struct LevelCase {
        const char* script;
        const char* message;
    };
    const LevelCase cases[] = {
        {"wait 0.5\nlevel 1 2\n", ":2: no level can start before the first loading has finished\n"},
        {"wait 3.5\ntap Play_Button\nwait 8\nlevel 1 99\n", ":4: restaurant 1 has no chapter 99\n"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = writeScript(c.script);
        EXPECT_EQ(runHost("--script '" + script + "'"), 3);
        EXPECT_EQ(m_err, script + c.message);
        EXPECT_EQ(m_out.find("LoadingScene\n", m_out.find("script level")), std::string::npos);
    }
}

// The event restaurants' chapters have rows, but their scenes are entered by the calendar: as a level of a
// list they lead to the main map, each named in the log, and nothing is spent on the way.
TEST_F(DesktopHostTest, ALevelOfARestaurantWithoutItsOwnSceneLeadsToTheMapSpendingNothing) {
    const std::string script = writeScript(
        "wait 3.5\ntap Play_Button\nwait 8\nhost addgold\nwait 1\nlevel 13 1\nwait 8\nlevel 14 3\nwait 8\n");
    ASSERT_EQ(runHostWithLog("--clock 1519898400 --script '" + script + "'"), 0) << m_err;
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    for (const char* level : {"script level 13 1", "script level 14 3"}) {
        SCOPED_TRACE(level);
        const size_t at = m_out.find(level);
        ASSERT_NE(at, std::string::npos) << m_out;
        const size_t loading = m_out.find("scene  Scene with LoadingScene", at);
        ASSERT_NE(loading, std::string::npos) << m_out;
        EXPECT_EQ(m_out.find("scene  Scene with ", loading + 1),
                  m_out.find("scene  Scene with MainScene", loading))
            << m_out;
    }
    for (const char* shop :
         {"restaurant 13 has no level scene of its own", "restaurant 14 has no level scene of its own"})
        EXPECT_EQ(countOf(m_log, shop), 1u) << shop << "\n" << m_log;
    EXPECT_EQ(value("select glod from userdata"), "50000");
    EXPECT_EQ(value("select ThanksGameLimitCount || ' ' || ChristmasGameLimitCount from activitydata"),
              "0 0");
}

TEST_F(DesktopHostTest, TheLevelScriptShowsTheTargetPausesResumesBringsCustomersAndEnds) {
    ASSERT_EQ(runHostWithLog("--script '" SW_SOURCE_DIR "/scripts/level.script'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    size_t at = 0;
    for (const char* line :
         {"script level 1 2", "scene  Scene with HamburgerScene", "GameUse.startLevel(1, 2, 0)",
          "view+  TargetPrompt", "event  Event_TargetPromptClose", "view+  PauseView",
          "script tap Effect_Button", "script tap Resume_Button", "event  Event_ResumeGame",
          "event  Event_GoBackGround", "event  Event_GoForeGround -1", "view+  PauseView", "script back",
          "event  Event_ResumeGame", "script tree", "Panel \"Person_Panel\"",
          "        Customer pos=", "script key F1", "event  Event_FastSuccess",
          // The end of play asks the host whether a rating prompt may show.
          "GameUse.getswichState(0)",
          // The result is booked and reported, then the settlement shows; Next leads to the upgrade screen.
          "GameUse.finishLevel(1, 2)", "GameUse.QZGameWin(", "view+  SettlementView",
          "script tap Next_Button", "event  Event_ChangeFinishMenuState", "view+  GameShopMenu"}) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "event  Event_TargetPromptClose"), 1u);
    // The dialog's effect switch, written out when it closed.
    const std::string settings = testing_support::readFile(m_folder.path() + "data/UserDefault.json");
    EXPECT_NE(settings.find("\"EffectOn\":false"), std::string::npos) << settings;
}

TEST_F(DesktopHostTest, TheFirstLevelScriptPlaysTheTutorialToTheUpgradeScreenAndTheNextLevel) {
    ASSERT_EQ(runHostWithLog("--script '" SW_SOURCE_DIR "/scripts/first-level.script'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    size_t at = 0;
    std::vector<std::string> lines = {"script level 1 1", "scene  Scene with HamburgerScene",
                                      "GameUse.startLevel(1, 1, 0)", "view+  TargetPrompt",
                                      "event  Event_TargetPromptClose"};
    // Every key of the tutorial, in its order, the last one ending it.
    for (int key = 1; key <= 19; ++key)
        lines.push_back("event  Event_UpdateGuideData \"Gt1_1_" + std::to_string(key) + "\"");
    for (const char* line :
         {"event  Event_GuideOverGame", "GameUse.finishLevel(1, 1)", "GameUse.QZGameWin(",
          "view+  SettlementView", "script tap Next_Button", "view+  GameShopMenu", "Button \"Next_Button\"",
          "view+  AchieveView", "script back", "view-  AchieveView", "script tap 180 560",
          // The chapter list hides Next.
          "Button \"Next_Button\" pos=(1450,80) size=(160,80) hidden", "script tap 180 440",
          "script host addexp", "view+  UpGradePrompt", "view-  UpGradePrompt", "script tap UpGrate_Button",
          "script wait 601", "event  Event_MaterialUpGradeUpdate", "scene  Scene with LoadingScene",
          "scene  Scene with HamburgerScene", "GameUse.startLevel(1, 2, 0)", "view+  TargetPrompt"})
        lines.emplace_back(line);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "Event_GuideOverGame"), 1u);

    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    EXPECT_EQ(value("select starlv from chapterdata where shopid = 1 and chapterid = 1"), "3");
    EXPECT_EQ(value("select starlv from chapterdata where shopid = 1 and chapterid = 2"), "0");
    EXPECT_EQ(value("select status from guidedata where shopid = 1 and chapterid = 1"), "1");
    // The pan bought at once, the floor's timed upgrade finished and no longer running.
    EXPECT_EQ(value("select materiallv from equipmentdata where shopid = 1 and materialid = 2004"), "1");
    EXPECT_EQ(value("select materiallv from interiordata where shopid = 1 and materialid = 10001"), "1");
    EXPECT_EQ(value("select interiorrebate from interiordata where shopid = 1 and materialid = 10001"), "0");
}

// A restaurant's first-level script: its tutorial's keys and the machines its first chapter gives.
struct LevelScript {
    const char* script;
    int shop;
    const char* scene;
    int keys;
    const char* machines;  // the first chapter's, the player's afterwards
    int owned;
    std::vector<int> subSteps;    // the steps followed by a sub-step of their own ("Gt4_1_7_1")
    std::vector<int> order = {};  // the keys in the order the tutorial runs them; empty: 1 to keys
};

// The script plays its tutorial, key by key, to a won settlement booked in the save.
void DesktopHostTest::playsLevelScript(const LevelScript& l) {
    SCOPED_TRACE(l.script);
    const std::string shop = std::to_string(l.shop);
    std::filesystem::remove_all(m_folder.path() + "data");  // each script plays a first start
    ASSERT_EQ(runHostWithLog("--script '" SW_SOURCE_DIR "/scripts/" + std::string(l.script) + "'"), 0)
        << m_err;
    EXPECT_EQ(missingFrames(), "");
    std::vector<std::string> lines = {
        "script level " + shop + " 1", "scene  Scene with " + std::string(l.scene),
        "GameUse.startLevel(" + shop + ", 1, 0)", "view+  TargetPrompt", "event  Event_TargetPromptClose"};
    // Every key of the tutorial, in its order, the last one ending it.
    std::vector<std::string> keys;
    std::vector<int> order = l.order;
    if (order.empty())
        for (int key = 1; key <= l.keys; ++key) order.push_back(key);
    for (int key : order) {
        keys.push_back(std::to_string(key));
        if (std::count(l.subSteps.begin(), l.subSteps.end(), key)) keys.push_back(std::to_string(key) + "_1");
    }
    for (const std::string& key : keys)
        lines.push_back("event  Event_UpdateGuideData \"Gt" + shop + "_1_" + key + "\"");
    for (const std::string& line :
         {std::string("event  Event_GuideOverGame"), "GameUse.finishLevel(" + shop + ", 1)",
          std::string("GameUse.QZGameWin("), std::string("view+  SettlementView")})
        lines.push_back(line);
    size_t at = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "Event_GuideOverGame"), 1u);
    EXPECT_EQ(countOf(m_out, "event  Event_UpdateGuideData \"Gt" + shop + "_1_"), keys.size());
    EXPECT_EQ(m_out.find("failLevel"), std::string::npos);

    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    const int stars =
        std::stoi(value("select starlv from chapterdata where shopid = " + shop + " and chapterid = 1"));
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    EXPECT_EQ(value("select status from guidedata where shopid = " + shop + " and chapterid = 1"), "1");
    EXPECT_EQ(value("select count(*) from equipmentdata where shopid = " + shop + " and materialid in (" +
                    l.machines + ") and materiallv = 0"),
              std::to_string(l.owned));
}

// Each restaurant's first-level script plays its tutorial, key by key, to a won settlement.
TEST_F(DesktopHostTest, EachRestaurantsLevelScriptPlaysItsTutorialToAWonSettlement) {
    const LevelScript levels[] = {
        {"icecream-level.script", 2, "IceCreamScene", 10, "2012, 2013", 2, {}},
        {"western-level.script", 3, "WesternFoodScene", 18, "2017, 2019, 2020", 3, {}},
        {"sushi-level.script", 4, "SuShiScene", 20, "2027", 1, {7, 12, 17}},
        {"seafood-level.script", 5, "SeaFoodScene", 19, "2035, 2037, 2039, 2042", 4, {}},
        {"pasta-level.script", 6, "PastaScene", 19, "2045, 2047, 2048, 2049", 4, {}},
        {"bar-level.script", 7, "BarScene", 14, "2053, 2055, 2056", 3, {}},
        {"cake-level.script", 8, "CakeScene", 18, "2058, 2059, 2060, 2061", 4, {}},
        {"pizza-level.script", 9, "PizzaScene", 16, "2065, 2066, 2067", 3, {7, 12, 13}},
    };
    for (const LevelScript& l : levels) playsLevelScript(l);
}

// The Chinese script runs its tutorial in its guide data's order: the pancake goes onto the plate (13) before
// the noodles are tapped into the wok (3).
TEST_F(DesktopHostTest, TheChineseLevelScriptPlaysItsTutorialInItsGuideOrderToAWonSettlement) {
    playsLevelScript(
        {"chinese-level.script", 10, "ChineseFoodScene", 20, "2078, 2080, 2081", 3, {}, {1,  2,  13, 3,
                                                                                         4,  5,  6,  7,
                                                                                         8,  9,  10, 11,
                                                                                         12, 14, 15, 16,
                                                                                         17, 18, 19, 20}});
}

// The barbecue script grills, burns and throws away a skewer, serves the plate and the wine the dispenser
// poured by itself, and wins.
TEST_F(DesktopHostTest, TheBarbecueLevelScriptPlaysItsTutorialToAWonSettlement) {
    playsLevelScript({"barbecue-level.script", 11, "BbcScene", 19, "2085, 2086, 2088", 3, {}});
}

// The Indian script curries, burns and throws away a chicken, serves the whole plate and the milk tea the
// taps poured by themselves, and wins with every machine owned.
TEST_F(DesktopHostTest, TheIndianLevelScriptPlaysItsTutorialToAWonSettlement) {
    playsLevelScript({"india-level.script", 12, "IndiaScene", 20, "2095, 2096, 2097, 2098", 4, {}});
}

// Inside the sample's Thanksgiving window a returning player's arrival opens the event's start prompt; the
// script plays a try from it, the first chapter's tutorial key by key, a pause in the event's pause menu
// whose effects slider is moved, to a settlement that pays coupons.
TEST_F(DesktopHostTest, TheThanksgivingScriptPlaysTheEventsLevelFromTheArrivalsPromptToItsSettlement) {
    const std::string clock = "--clock '2017-11-20 10:00:00' ";
    ASSERT_EQ(runHost(clock + "--script '" + writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"), 0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());
    const std::string save = m_folder.file("data/Save.db");
    const std::string coupons = "select CornCouponcount from userdata";
    const int couponsBefore = std::stoi(testing_support::queryFile(save, coupons));
    const std::string tries = "select ThanksGameLimitCount from activitydata";
    const int triesBefore = std::stoi(testing_support::queryFile(save, tries));

    ASSERT_EQ(runHostWithLog(clock + "--script '" SW_SOURCE_DIR "/scripts/thanksgiving.script'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    std::vector<std::string> lines = {"view+  ThanksGamePrompt", "script tap Start_Button",
                                      "view-  ThanksGamePrompt", "scene  Scene with ThanksScene",
                                      "view+  ThanksTargetPrompt"};
    for (int key = 1; key <= 24; ++key)
        lines.push_back("event  Event_UpdateGuideData \"Gt13_1_" + std::to_string(key) + "\"");
    // The pause menu resumes play once, then lets the ads show again.
    for (const char* line :
         {"event  Event_GuideOverGame", "script tap Pause_Button", "view+  ThanksPauseView", "script drag",
          "script tap Resume_Button", "event  Event_ResumeGame", "event  Event_UICloseShowAd",
          "view-  ThanksPauseView", "GameUse.finishLevel(13, 1)", "GameUse.QZGameWin(",
          "view+  ThanksSettlementView"})
        lines.push_back(line);
    size_t at = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "event  Event_UpdateGuideData \"Gt13_1_"), 24u);
    EXPECT_EQ(m_out.find("view+  SignView"), std::string::npos);
    EXPECT_EQ(m_out.find("failLevel"), std::string::npos);
    EXPECT_GE(std::stoi(testing_support::queryFile(save, coupons)), couponsBefore + 1);
    EXPECT_EQ(std::stoi(testing_support::queryFile(save, tries)), triesBefore - 1);
    EXPECT_EQ(countOf(m_out, "event  Event_ResumeGame"), 1u);
    // The slider's effects volume, switched on, written out when the menu closed.
    const std::string settings = testing_support::readFile(m_folder.path() + "data/UserDefault.json");
    EXPECT_NE(settings.find("\"EffectOn\":true"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"EffectValue\":35"), std::string::npos) << settings;
}

// Inside the sample's Christmas window a returning player's arrival opens the event's start prompt under the
// daily tasks; the script closes those and plays a try from it, the first chapter's tutorial key by key,
// pauses and resumes once, and reaches a settlement that pays diamonds and coupons per star; its Replay
// spends another try on another Christmas level, whose settlement's Home leads to the map.
TEST_F(DesktopHostTest, TheChristmasScriptPlaysTheEventsLevelFromTheArrivalsPromptToItsSettlement) {
    const std::string clock = "--clock '2018-12-21 10:00:00' ";
    ASSERT_EQ(runHost(clock + "--script '" + writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"), 0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) {
        return std::stoi(testing_support::queryFile(save, query));
    };
    const char* const coupons = "select CornCouponcount from userdata";
    const char* const diamonds = "select diamond from userdata";
    const char* const tries = "select ChristmasGameLimitCount from activitydata";
    const int couponsBefore = value(coupons);
    const int diamondsBefore = value(diamonds);
    const int triesBefore = value(tries);

    ASSERT_EQ(runHostWithLog(clock + "--script '" SW_SOURCE_DIR "/scripts/christmas-level.script'"), 0)
        << m_err;
    EXPECT_EQ(missingFrames(), "");
    std::vector<std::string> lines = {"view+  ChmGamePrompt", "view-  DailyTask", "script tap Start_Button",
                                      "scene  Scene with ChristmasScene", "view+  ThanksTargetPrompt"};
    for (int key = 1; key <= 31; ++key)
        lines.push_back("event  Event_UpdateGuideData \"Gt14_1_" + std::to_string(key) + "\"");
    for (const char* line :
         {"event  Event_GuideOverGame", "script tap Pause_Button", "view+  ChmPauseView",
          "script tap Resume_Button", "event  Event_ResumeGame", "event  Event_UICloseShowAd",
          "view-  ChmPauseView", "GameUse.ChristmasGameEvent(", "GameUse.finishLevel(14, 1)",
          "view+  ChmSettlementView", "script tap Replay_Button", "scene  Scene with ChristmasScene",
          "view+  ChmSettlementView", "script tap Home_Button", "scene  Scene with MainScene"})
        lines.push_back(line);
    size_t at = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        at = m_out.find(line, at);
        ASSERT_NE(at, std::string::npos) << m_out;
    }
    EXPECT_EQ(countOf(m_out, "event  Event_UpdateGuideData \"Gt14_1_"), 31u);
    EXPECT_EQ(countOf(m_out, "event  Event_ResumeGame"), 1u);
    // Only the replay, where nobody is served, is lost.
    const size_t replay = m_out.find("script tap Replay_Button");
    EXPECT_EQ(m_out.substr(0, replay).find("failLevel"), std::string::npos);
    const int stars = value(coupons) - couponsBefore;
    EXPECT_GE(stars, 1) << "the replay served nobody: the stars are the first try's";
    EXPECT_EQ(value(diamonds), diamondsBefore + 2 * stars);
    EXPECT_EQ(value("select status from guidedata where shopid = 14 and chapterid = 1"), 1);
    EXPECT_EQ(value(tries), triesBefore - 2);
}

// The Christmas settlement's video offer on a host with a ready video: the prompt's confirm spends the offer
// and plays the video, whose gold ("videogold", 300) is paid once; back on the map, whose arrival shows the
// pack offer, the first Christmas pack (6000 gold) is bought: the grant on the next tick brings the prize
// pop-up over the offer and counts the purchase.
TEST_F(DesktopHostTest, TheChristmasSettlementsVideoPaysOnceAndTheFirstPackIsBoughtOnTheMap) {
    const std::string clock = "--clock '2018-12-21 10:00:00' ";
    ASSERT_EQ(runHost(clock + "--script '" + writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"), 0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());
    // The Christmas tutorial done: its guide would cover a settlement won at once.
    ASSERT_NO_FATAL_FAILURE(changeSaveOnDisk("update guidedata set status = 1 where shopid = 14"));
    const std::string save = m_folder.file("data/Save.db");
    const int gold = std::stoi(testing_support::queryFile(save, "select glod from userdata"));
    const std::string script = writeScript(
        "answer hasAwardAd 0 true\nwait 3.5\ntap Play_Button\nwait 8\n"
        "tap Close_Button\nwait 1\ntap Start_Button\nwait 9\nkey F1\nwait 6\n"
        "tap Video_Button\nwait 1\ntap Confirm_Button\nwait 1\nhost watchVideoCallback\nwait 3\n"
        "tap Home_Button\nwait 8\ntap ItemBg_Image1/Recharge_Button\nwait 3\n");
    ASSERT_EQ(runHostWithLog(clock + "--script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    ASSERT_NE(findInTurn(
                  {"view+  ChmSettlementView", "script tap Video_Button", "view+  ShowInterstitialPrompt",
                   "script tap Confirm_Button", "GameUse.showAwardAd(0)", "event  Event_ShowInterstitialAd",
                   "view-  ShowInterstitialPrompt", "script host watchVideoCallback", "GameUse.bonus(300, 7)",
                   "event  Event_AddRewardTip", "script tap Home_Button", "scene  Scene with MainScene",
                   "view+  ChmActivityPrompt", "script tap ItemBg_Image1/Recharge_Button",
                   "host   sdk/zemrik/PayManager.pay(29)", "event  Event_PaySuccess 29",
                   "event  Event_TimeUpdate", "event  Event_PaySuccessOver 29", "view+  CommonPrizeView"}),
              std::string::npos)
        << m_out;
    EXPECT_EQ(countOf(m_out, "GameUse.bonus(300, 7)"), 1u);
    EXPECT_EQ(m_out.find("view-  ChmActivityPrompt"), std::string::npos) << "buying leaves the offer open";
    // The level's gold (its win report), the video's and the pack's.
    const size_t won = m_out.find("GameUse.QZGameWin(");
    ASSERT_NE(won, std::string::npos);
    const int levelGold = std::stoi(m_out.substr(won + std::string("GameUse.QZGameWin(").size()));
    EXPECT_EQ(std::stoi(testing_support::queryFile(save, "select glod from userdata")),
              gold + levelGold + 300 + 6000);
    EXPECT_EQ(testing_support::queryFile(save, "select ChristmasBuyTime from activitydata"), "1");
}

// After the Thanksgiving level, the settlement's Corn button spends a coupon on a corn game: its tutorial
// swipe and the swipes after it husk three cobs before the time is up, the end screen shows them, and Home
// leads back to the map. The save keeps the coupon spent, the diamonds and the tutorial done.
TEST_F(DesktopHostTest, TheCornScriptPlaysACornGameFromTheThanksgivingSettlement) {
    const std::string clock = "--clock '2017-11-20 10:00:00' ";
    ASSERT_EQ(runHost(clock + "--script '" + writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"), 0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(returnLaterThatDayOnDisk());
    const std::string save = m_folder.file("data/Save.db");
    const std::string coupons = "select CornCouponcount from userdata";
    const std::string diamonds = "select diamond from userdata";
    const int couponsBefore = std::stoi(testing_support::queryFile(save, coupons));
    const int diamondsBefore = std::stoi(testing_support::queryFile(save, diamonds));
    EXPECT_EQ(testing_support::queryFile(save, "select CornGuide from activitydata"), "0");

    ASSERT_EQ(runHostWithLog(clock + "--script '" SW_SOURCE_DIR "/scripts/corn-game.script'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    const size_t end = findInTurn(
        {"scene  Scene with ThanksScene", "view+  ThanksSettlementView", "script tap Corn_Button",
         "GameUse.EnterThanksGivingEvent(2)", "scene  Scene with CronScene", "view+  ThanksTargetPrompt",
         "event  Event_TargetPromptClose", "GameUse.CornRewardEvent(3)", "view+  CornSettlementView",
         "script tap Home_Button", "scene  Scene with MainScene"});
    ASSERT_NE(end, std::string::npos) << m_out;
    EXPECT_EQ(countOf(m_out, "GameUse.CornRewardEvent("), 1u);
    // The coupons the level earned, one of them spent on the game.
    const std::string earned = "GameUse.ReceiveCornCouponEvent(";
    const size_t at = m_out.find(earned);
    ASSERT_NE(at, std::string::npos) << m_out;
    const int stars = std::stoi(m_out.substr(at + earned.size()));
    EXPECT_EQ(std::stoi(testing_support::queryFile(save, coupons)), couponsBefore + stars - 1);
    EXPECT_EQ(std::stoi(testing_support::queryFile(save, diamonds)), diamondsBefore + 3);
    EXPECT_EQ(testing_support::queryFile(save, "select CornGuide from activitydata"), "1");
}

TEST_F(DesktopHostTest, BadOptionsAreRefusedWithTheirName) {
    struct BadOption {
        const char* arguments;
        const char* message;
    };
    const BadOption cases[] = {
        {"--speed 2", "unknown option '--speed'"},
        {"--seconds", "--seconds needs a value"},
        {"--seconds -3", "--seconds needs a number of seconds from 0 to 31536000, not '-3'"},
        {"--seconds 1e300", "--seconds needs a number of seconds from 0 to 31536000, not '1e300'"},
        {"--seconds nan", "--seconds needs a number of seconds from 0 to 31536000, not 'nan'"},
        {"--tree=yes", "--tree takes no value"},
        {"--script /no/such/file", "the script /no/such/file cannot be read"},
        {"--clock tomorrow",
         "--clock needs epoch seconds or a local \"YYYY-MM-DD HH:MM:SS\", not 'tomorrow'"},
        {"--clock '2024-02-30 10:00:00'",
         "--clock needs epoch seconds or a local \"YYYY-MM-DD HH:MM:SS\", not '2024-02-30 10:00:00'"},
        {"--seed -1", "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {"--seed 7x", "--seed needs a whole number from 0 to 4294967295, not '7x'"},
        {"--seed", "--seed needs a value"},
        {"--clock 9223372036854775807",
         "--clock '9223372036854775807': the device clock stays from the epoch (0) to the end of the year "
         "9999 (253402300799)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(runHost(c.arguments), 1);
        EXPECT_EQ(m_err.substr(0, m_err.find('\n')), c.message);
    }
}

// Folders and files the host cannot use stop it before anything runs, each with one line naming it and why.
TEST_F(DesktopHostTest, AFolderOrFileItCannotUseIsRefusedWithTheReason) {
    namespace fs = std::filesystem;
    const std::string root = m_folder.path();
    fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // An asset tree whose table folder is a file, and two that nobody may read.
    fs::create_directories(root + "tables-a-file/res/AllRes");
    std::ofstream(root + "tables-a-file/res/AllRes/Data") << "[]";
    fs::create_directories(root + "tables-barred/res/AllRes/Data");
    fs::permissions(root + "tables-barred/res/AllRes/Data", fs::perms::none);
    fs::create_directories(root + "assets-barred");
    fs::permissions(root + "assets-barred", fs::perms::none);

    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--script '" + root + "'", "the script " + root + " cannot be read: it is a folder"},
        {"--assets '" + root + "tables-a-file'",
         "the table folder " + root + "tables-a-file/res/AllRes/Data cannot be read: Not a directory"},
        {"--assets '" + root + "tables-barred'",
         "the table folder " + root + "tables-barred/res/AllRes/Data cannot be read: Permission denied"},
        {"--assets '" + root + "assets-barred'",
         "the asset folder " + root + "assets-barred cannot be read: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        testing_support::DesktopHostRun host(root);
        host.withoutPrivileges();
        EXPECT_EQ(host.run("--quiet --writable '" + root + "data' " + c.arguments), 1);
        EXPECT_EQ(host.err(), c.message + "\n");
        EXPECT_EQ(host.out(), "");
    }
}

TEST_F(DesktopHostTest, HelpDocumentsEveryOptionAndScriptCommand) {
    EXPECT_EQ(runHost("--help"), 0);
    for (const char* word : {"--assets",
                             "--writable",
                             "--script",
                             "--seconds",
                             "--realtime",
                             "--tree",
                             "--log",
                             "--quiet",
                             "--help",
                             "wait SECONDS",
                             "tap NAME",
                             "tap PARENT/NAME",
                             "tap X Y",
                             "drag X1 Y1 X2 Y2",
                             "back",
                             "key Fn",
                             "host NAME",
                             "background",
                             "foreground",
                             "resize W H",
                             "tree",
                             "--clock",
                             "--seed",
                             "clock DATE TIME",
                             "clock +N",
                             "Host callbacks",
                             "Exit codes",
                             "level SHOP CHAPTER",
                             "answer METHOD ARG VALUE",
                             "answer METHOD VALUE",
                             "purchases hold",
                             "purchases answer"})
        EXPECT_NE(m_out.find(word), std::string::npos) << word;
}

TEST_F(DesktopHostTest, TheClockOptionAndCommandsSetTheDeviceClockAndSayWhere) {
    const std::string script =
        writeScript("wait 1\nclock +3600\nwait 1\nclock -86400\nclock 2024-11-21 09:30:00\n");
    ASSERT_EQ(runHost("--clock 1732096800 --script '" + script + "'"), 0) << m_err;  // 2024-11-20 10:00 UTC
    EXPECT_NE(m_out.find("[    0.000] clock  device clock 2024-11-20 10:00:00 (1732096800), set by --clock"),
              std::string::npos)
        << m_out;
    EXPECT_NE(m_out.find("[    1.000] clock  device clock 2024-11-20 11:00:01 (1732100401), moved"),
              std::string::npos)
        << m_out;
    EXPECT_NE(m_out.find("[    2.000] clock  device clock 2024-11-19 11:00:02 (1732014002), moved"),
              std::string::npos)
        << m_out;
    EXPECT_NE(m_out.find("[    2.000] clock  device clock 2024-11-21 09:30:00 (1732181400), set"),
              std::string::npos)
        << m_out;
}

// Three runs of the game on one folder, each from the title screen to the main map.
TEST_F(DesktopHostTest, PlayTimeAndLoginsAreCountedAcrossRunsByTheClockTheyStartAt) {
    const std::string toTheMap = "wait 3.5\ntap Play_Button\nwait 8\n";
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };

    const std::string first = writeScript(toTheMap + "wait 960\n");
    ASSERT_EQ(runHost("--clock '2024-11-20 10:00:00' --script '" + first + "'"), 0) << m_err;
    EXPECT_EQ(value("select playtime from userdata"), "16");
    EXPECT_EQ(value("select Activitystatus from activitydata"), "1");
    EXPECT_EQ(value("select logincount from timedata"), "1");
    const std::string registered = value("select Registertime from timedata");
    EXPECT_EQ(registered.substr(0, 7), "1732096") << "registered at the clock's start, not the system's time";

    const std::string second = writeScript(toTheMap);
    ASSERT_EQ(runHost("--clock '2024-11-20 18:00:00' --script '" + second + "'"), 0) << m_err;
    EXPECT_EQ(value("select logincount from timedata"), "2");
    EXPECT_EQ(value("select Registertime from timedata"), registered);

    ASSERT_EQ(runHost("--clock '2024-11-21 10:00:00' --script '" + second + "'"), 0) << m_err;
    EXPECT_EQ(value("select logincount from timedata"), "1");
    EXPECT_EQ(value("select Registertime from timedata"), registered);
    EXPECT_EQ(value("select playtime from userdata"), "16");
}

// The first run opens the daily tasks at its loading; 06:00 then begins the task day of 2 March.
TEST_F(DesktopHostTest, TheDailyTasksOpenAndBeginTheirDayAtSix) {
    const std::string script = writeScript("wait 3.5\ntap Play_Button\nwait 8\nwait 60\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 05:59:30' --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(countOf(m_out, "event  Event_UpdateDailyTask"), 2u) << m_out;
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    EXPECT_EQ(value("select DailyTaskopen from activitydata"), "1");
    EXPECT_GE(std::stoll(value("select Tasktime from activitydata")), 1772431200);  // 06:00 (TZ=UTC)
    EXPECT_EQ(value("select count(*) from taskdata"), "5");
    EXPECT_EQ(value("select count(*) from taskdata where taskstatus = 0 and targetnum = 0"), "5");
}

// A signed-in player with the first tutorial done comes back the same day: the arrival opens the day's
// tasks by itself; the go button of the third (two videos, with one ready) closes them, and the map plays
// the video for the task it is told.
TEST_F(DesktopHostTest, TheArrivalsTaskListTellsTheMapTheTaskGoneToAndTheMapFollowsItUp) {
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    // The sample list's third item: its go button.
    const std::string script = writeScript(
        "answer hasAwardAd 0 true\nwait 3.5\ntap Play_Button\nwait 8\ntap 1202 137   # the videos' go\nwait "
        "2\n");
    ASSERT_EQ(runHostWithLog("--clock '2026-03-02 10:40:00' --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    ASSERT_NE(findInTurn({"GameUse.EnterDailyTaskEvent(0)", "view+  DailyTask", "script tap 1202 137",
                          "event  Event_UICloseShowAd", "event  Event_CloseDailyTask 3",
                          "GameUse.showAwardAd(0)", "view-  DailyTask"}),
              std::string::npos)
        << m_out;
    EXPECT_EQ(countOf(m_out, "view+  DailyTask"), 1u);
}

// Two runs on one folder inside the Christmas window and after it: the window opens on its own, the offers
// once a quarter of an hour is played.
TEST_F(DesktopHostTest, TheChristmasWindowAndTheMonthsOffersFollowTheClockOfEachRun) {
    const std::string toTheMap = "wait 3.5\ntap Play_Button\nwait 8\n";
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) {
        return testing_support::queryFile(save, "select " + query + " from activitydata where id = 1");
    };

    const std::string first = writeScript(toTheMap + "wait 905\n");
    ASSERT_EQ(runHost("--clock '2018-12-21 00:00:05' --script '" + first + "'"), 0) << m_err;
    EXPECT_EQ(value("Christmasopen"), "1");
    EXPECT_EQ(value("ChristmasGameLimitCount"), "5");
    EXPECT_EQ(value("Activitystatus"), "1");
    EXPECT_EQ(value("Discountopenmonth"), "12");
    EXPECT_EQ(value("DiscountActivitystatus + DailyActivitystatus"), "1") << "one offer open";

    ASSERT_EQ(runHost("--clock '2019-01-04 00:00:01' --script '" + writeScript(toTheMap) + "'"), 0) << m_err;
    EXPECT_EQ(value("Christmasopen"), "0");
    EXPECT_EQ(value("Discountopenmonth"), "1");
    EXPECT_EQ(value("Discountopenyear"), "2019");
}

// The first loading of each run schedules the day's notifications still ahead and brings the daily goals
// up to date: a new save's first goals count customers and gold, the next day's orders.
TEST_F(DesktopHostTest, EachRunSchedulesTheDaysNotificationsAndRenewsTheDailyGoalsOncePerDay) {
    const std::string script = writeScript("wait 3.5\ntap Play_Button\nwait 8\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" + script + "'"), 0) << m_err;
    const size_t removals = m_out.find("GameUse.removeLocalNotification(0)\n");
    ASSERT_NE(removals, std::string::npos) << m_out;
    size_t at = removals;
    for (const char* call :
         {"removeLocalNotification(2)", "removeLocalNotification(3)", "removeLocalNotification(4)",
          "removeLocalNotification(5)", "addLocalNotification(3, ", "addLocalNotification(4, ",
          "addLocalNotification(5, "}) {
        at = m_out.find(std::string("GameUse.") + call, at);
        EXPECT_NE(at, std::string::npos) << call << " in order\n" << m_out;
    }
    EXPECT_EQ(countOf(m_out, "addLocalNotification("), 3u) << "12:00, 15:00 and 18:00 are still ahead";
    EXPECT_NE(m_out.find("\"Notice\")"), std::string::npos);

    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    EXPECT_EQ(value("select passlvtype from comactdata"), "0");
    EXPECT_EQ(value("select restype from comactdata"), "1");
    EXPECT_EQ(value("select dailytime from comactdata"), "1772409601");  // 00:00:01 (TZ=UTC)
    const int target = std::stoi(value("select targetvideo from comactdata"));
    EXPECT_TRUE(target >= 1 && target <= 3) << target << ": the sample's range is 1 to 3";

    ASSERT_EQ(runHost("--clock '2026-03-03 10:30:00' --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(value("select passlvtype from comactdata"), "1");
    EXPECT_EQ(value("select dailytime from comactdata"), "1772496001");
}

// The host's configuration of the collect challenge, given by the script: the first loading stores its range
// and opens the occurrence of the day, with the ten marks of the sample on the first chapters not yet won.
TEST_F(DesktopHostTest, AnAnswerOfTheHostOpensTheCollectChallengeAtTheFirstLoading) {
    std::ofstream(m_folder.file("range.json"))
        << R"({"colstartyear": 2026, "colstartmonth": 3, "colstartday": 1, "colendyear": 2026,)"
        << R"( "colendmonth": 3, "colendday": 20, "coldur": 3, "colinterval": 2, "coltype": 1,)"
        << R"( "title": "Spring harvest"})";
    const std::string script =
        writeScript("answer getComActConfig 0 @range.json\nwait 3.5\ntap Play_Button\nwait 8\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:00:00' --script '" + script + "'"), 0) << m_err;
    // The host's text shows as quoted data, its own quotes escaped.
    EXPECT_NE(m_out.find(R"(GameUse.getComActConfig(0) -> "{\"colstartyear\": 2026)"), std::string::npos)
        << m_out;
    const std::string save = m_folder.file("data/Save.db");
    auto value = [&save](const std::string& query) { return testing_support::queryFile(save, query); };
    EXPECT_EQ(value("select collectopen || ' ' || collectindex || ' ' || collecttarget from comactdata"),
              "1 0 10");
    EXPECT_EQ(value("select collectstart || ' ' || collectend from comactdata"), "1772323200 1774051200");
    EXPECT_EQ(value("select count(*) from chapterdata where comact = 0"), "10");
    EXPECT_EQ(value("select count(*) from chapterdata where comact = 0 and shopid = 1 and starlv < 1"), "10");
    EXPECT_NE(testing_support::readFile(m_folder.file("data/UserDefault.json"))
                  .find("\"coltitle\":\"Spring harvest\""),
              std::string::npos);
    EXPECT_EQ(value("select sprintopen from comactdata"), "0") << "no sprint configuration";
}

// A signed-in player with the first tutorial done, on a day inside the host's sprint window: the map's
// activity button opens the centre on its daily goals, the second tab shows the sprint panel alone at the
// top, and its button leads to the sprint view, which its close button closes.
TEST_F(DesktopHostTest, TheActivityCentresSprintPanelLeadsToTheSprintView) {
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    std::ofstream(m_folder.file("sprint.json"))
        << R"({"sprstartyear": 2026, "sprstartmonth": 3, "sprstartday": 1, "sprendyear": 2026,)"
        << R"( "sprendmonth": 3, "sprendday": 20, "sprdur": 3, "sprinterval": 2})";
    const std::string script = writeScript(
        "answer getComActConfig 1 @sprint.json\nwait 3.5\ntap Play_Button\nwait 8\n"
        "tap Close_Button   # the day's tasks\nwait 2\n"
        "tap CommonActivity_Panel/Activity_Button\nwait 1\ntap Item_Button2\nwait 1\ntree\n"
        "tap Rec_Button2\nwait 1\ntap CloseBtn\nwait 1\n");
    ASSERT_EQ(runHostWithLog("--clock '2026-03-02 10:40:00' --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    ASSERT_NE(findInTurn({"script tap CommonActivity_Panel/Activity_Button",
                          "host   sdk/zemrik/GameUse.ComActDailyEvent(0, 0)",
                          "host   sdk/zemrik/GameUse.MainComActClickEvent()", "view+  CommonActivity",
                          "script tap Item_Button2", "host   sdk/zemrik/GameUse.ComActCollectEvent(0)",
                          "host   sdk/zemrik/GameUse.ComActChallengeEvent(0, 0)", "script tree",
                          "ImageView \"Bg_Image1\" pos=(0,374) size=(740,180) hidden",
                          "ImageView \"Bg_Image2\" pos=(0,374) size=(740,180)\n",
                          "TextBMFont \"DesLab2\" pos=(370,188)", "script tap Rec_Button2",
                          "view+  SprintView", "event  Event_UICloseShowAd", "view-  CommonActivity",
                          "script tap CloseBtn", "event  Event_UICloseShowAd", "view-  SprintView"}),
              std::string::npos)
        << m_out;
    const std::string save = m_folder.file("data/Save.db");
    EXPECT_EQ(testing_support::queryFile(save, "select sprintopen || ' ' || sprintindex from comactdata"),
              "1 0");
}

TEST_F(DesktopHostTest, AnAnswerForAMethodWithoutAnArgumentHoldsFromThenOn) {
    const std::string script = writeScript(
        "wait 1\nanswer isIncludeAd true\nanswer hasAwardAd 0 true\nwait 2.5\ntap Play_Button\nwait 8\n");
    ASSERT_EQ(runHost("--script '" + script + "'"), 0) << m_err;
    EXPECT_NE(m_out.find("GameUse.isIncludeAd() -> true"), std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("GameUse.isIncludeAd() -> false"), std::string::npos) << m_out;
}

TEST_F(DesktopHostTest, APurchaseReportedOnTheMapOpensItsPrizeViewOnTheNextTick) {
    const std::string script =
        writeScript("wait 3.5\ntap Play_Button\nwait 8\nhost PayOkCallBack 7\nwait 2.5\n");
    ASSERT_EQ(runHost("--clock '2026-03-02 10:30:00' --script '" + script + "'"), 0) << m_err;
    const size_t reported = m_out.find("script host PayOkCallBack 7");
    ASSERT_NE(reported, std::string::npos) << m_out;
    ASSERT_LT(m_out.find("scene  Scene with MainScene"), reported);
    const size_t tick = m_out.find("event  Event_TimeUpdate", reported);
    const size_t granted = m_out.find("event  Event_PaySuccessOver", reported);
    const size_t shown = m_out.find("view+  CommonPrizeView", reported);
    ASSERT_NE(shown, std::string::npos) << m_out;
    EXPECT_LT(m_out.find("event  Event_PaySuccess 7", reported), tick);
    EXPECT_LT(tick, granted);
    EXPECT_LT(granted, shown);
    // On that tick, not a later one.
    const size_t nextTick = m_out.find("event  Event_TimeUpdate", tick + 1);
    ASSERT_NE(nextTick, std::string::npos) << m_out;
    EXPECT_GT(nextTick, shown);
    EXPECT_EQ(countOf(m_out, "view+  CommonPrizeView"), 1u);
    // The pop-up closes by itself once it has shown what was bought.
    const size_t closed = m_out.find("view-  CommonPrizeView", shown);
    ASSERT_NE(closed, std::string::npos) << m_out;
    EXPECT_LT(m_out.find("event  Event_CloseCommonPrizeView", shown), closed);
}

// A won level on a host with advertisements and a ready video ends in the surprise box; its video pays the
// box's diamonds, and the settlement follows the box.
TEST_F(DesktopHostTest, TheSurpriseBoxAfterAWonLevelPaysItsDiamondsForAVideo) {
    const std::string script = writeScript(
        "answer isIncludeAd true\nanswer hasAwardAd 0 true\nwait 3.5\ntap Play_Button\nwait 8\n"
        "level 1 2\nwait 8\nkey F1\nwait 3\ntap Video_Button\nwait 1\nhost watchVideoCallback\nwait 3\n");
    ASSERT_EQ(runHostWithLog("--script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    ASSERT_NE(
        findInTurn({"script key F1", "view+  PrizeBoxView", "script tap Video_Button",
                    "GameUse.showAwardAd(0)", "script host watchVideoCallback", "event  Event_WatchVideo",
                    "event  Event_ClosePrizeBoxView", "view-  PrizeBoxView", "view+  SettlementView"}),
        std::string::npos)
        << m_out;
    const int diamonds =
        std::stoi(testing_support::queryFile(m_folder.file("data/Save.db"), "select diamond from userdata"));
    EXPECT_GE(diamonds, 3) << "a new player has none but the box's";
    EXPECT_LE(diamonds, 8);
}

// The charge shop on a quiet day (no event window), for a player who has signed in and done the first
// tutorial: the gold add button opens it, its third good asks the host for pay index 2, the grant on the next
// tick brings its gold (the map shows it), and the shop's third opening since the sign-in pushes the failure
// pack. With purchases held, a buy that the host then reports as failed changes nothing.
TEST_F(DesktopHostTest, TheChargeShopSellsAGoldPackAndAHeldPurchaseReportedFailedChangesNothing) {
    ASSERT_EQ(runHost("--clock 1519898400 --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    const std::string file = m_folder.file("data/Save.db");
    auto value = [&file](const std::string& query) { return testing_support::queryFile(file, query); };
    const int gold = std::stoi(value("select glod from userdata"));
    const int spent = std::stoi(value("select costdollar from userdata"));

    const std::string script = writeScript(
        "wait 3.5\ntap Play_Button\nwait 8\n"
        "tap ChargeNode1/Add_Button\nwait 1\ntap Goods3/Charge_Button\nwait 3\ntap Close_Button\nwait 1\n"
        "tap ChargeNode1/Add_Button\nwait 1\ntap Close_Button\nwait 1\n"
        "tap ChargeNode1/Add_Button\nwait 1\ntap Close_Button   # the failure pack\nwait 1\n"
        "purchases hold\ntap Goods3/Charge_Button\nwait 2\nhost PayFailedCallBack 2\nwait 2\n"
        "purchases answer\ntap Goods1/Charge_Button\nwait 2\n");
    ASSERT_EQ(runHostWithLog("--clock 1519898700 --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    const size_t at = findInTurn(
        {"script tap ChargeNode1/Add_Button", "view+  ChargeShopView", "script tap Goods3/Charge_Button",
         "host   sdk/zemrik/PayManager.pay(2)", "event  Event_PaySuccess 2", "event  Event_TimeUpdate",
         "event  Event_PaySuccessOver 2", "view+  CommonPrizeView", "view-  CommonPrizeView"});
    ASSERT_NE(at, std::string::npos) << m_out;
    // The third opening, not the first two, brings the pack over the shop.
    const size_t third = m_out.find("view+  ChargeShopView", m_out.find("view+  ChargeShopView", at) + 1);
    ASSERT_NE(third, std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("view+  FailRechargePack"), m_out.find("view+  FailRechargePack", third)) << m_out;
    EXPECT_NE(m_out.find("view+  FailRechargePack", third), std::string::npos) << m_out;

    const size_t held = m_out.find("script purchases hold");
    ASSERT_NE(held, std::string::npos) << m_out;
    EXPECT_NE(m_out.find("note   the purchase of pay index 2 is held", held), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("event  Event_PayFailed 2", held), std::string::npos) << m_out;
    const size_t answered = m_out.find("script purchases answer");
    ASSERT_NE(answered, std::string::npos) << m_out;
    EXPECT_EQ(m_out.substr(held, answered - held).find("Event_PaySuccess"), std::string::npos) << m_out;
    EXPECT_EQ(m_out.substr(held, answered - held).find("view+  CommonPrizeView"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("event  Event_PaySuccessOver 0", answered), std::string::npos) << m_out;

    // The held purchase that failed counts nothing: 30000 and 6000 gold, 30.00 and 6.00 in cents.
    EXPECT_EQ(value("select glod from userdata"), std::to_string(gold + 30000 + 6000));
    EXPECT_EQ(value("select costdollar from userdata"), std::to_string(spent + 3000 + 600));
    EXPECT_EQ(value("select Maxrecharge from userdata"), "3000");
}

// The small-price offer and the piggy bank for a player who has signed in and done the first tutorial, the
// pig full: the offer's buy button asks the host for pay index 49, the grant on the next tick brings the
// prize pop-up, whose closing closes the offer; the pig's first explanation leads to the pig, whose free
// break is granted at once without the host.
TEST_F(DesktopHostTest, TheOneYuanOfferIsBoughtAndTheFullPigBreaksForFree) {
    ASSERT_EQ(runHost("--clock 1519898400 --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    ASSERT_NO_FATAL_FAILURE(changeSaveOnDisk("update activitydata set PigCur = 300"));  // the first tier's
    const std::string file = m_folder.file("data/Save.db");
    auto value = [&file](const std::string& query) { return testing_support::queryFile(file, query); };
    const std::string spent = value("select costdollar from userdata");
    const int diamonds = std::stoi(value("select diamond from userdata"));

    const std::string script = writeScript(
        "wait 3.5\ntap Play_Button\nwait 8\n"
        "tap OneYuan_Button\nwait 1\ntap Charge_Button\nwait 4\n"
        "tap Pig_Button\nwait 1\ntap Ok_Button\nwait 1\ntap Charge_Button\nwait 3\n");
    ASSERT_EQ(runHostWithLog("--clock 1519898700 --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    const size_t bought =
        findInTurn({"script tap OneYuan_Button", "view+  OneYuan", "script tap Charge_Button",
                    "host   sdk/zemrik/PayManager.pay(49)", "event  Event_PaySuccess 49",
                    "event  Event_TimeUpdate", "event  Event_PaySuccessOver 49", "view+  CommonPrizeView",
                    "view-  CommonPrizeView", "view-  OneYuan"});
    ASSERT_NE(bought, std::string::npos) << m_out;
    const size_t broken = findInTurn({"script tap Pig_Button", "view+  PigDesView", "script tap Ok_Button",
                                      "view-  PigDesView", "view+  PigView", "script tap Charge_Button",
                                      "event  Event_PaySuccessOver 48", "view+  CommonPrizeView"});
    ASSERT_NE(broken, std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("PayManager.pay", bought), std::string::npos) << m_out;

    EXPECT_EQ(value("select YiYuanRec from activitydata"), "1");
    EXPECT_EQ(value("select FirstPayindex from userdata"), "49");
    EXPECT_EQ(value("select costdollar from userdata"), spent);
    EXPECT_EQ(value("select PigIndex from activitydata"), "1");
    EXPECT_EQ(value("select PigCur from activitydata"), "0");
    EXPECT_EQ(value("select PigShowCount from activitydata"), "1");
    EXPECT_EQ(value("select diamond from userdata"), std::to_string(diamonds + 60 + 300));
}

// The lottery for a player who has signed in and done the first tutorial: its button, the host's 50 coupons,
// a coupon draw stopped early, the prize pop-up and the close. With --seed every seeding of the random draws
// takes the same number, so runs that start a minute apart draw the same prize; the save keeps the draw,
// the coupons left and the prize the host was told of.
TEST_F(DesktopHostTest, TheLotteryDrawsWithTheHostsCouponsAndASeededRunDrawsAlikeAtAnyClock) {
    ASSERT_EQ(runHost("--clock 1519898400 --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    std::filesystem::copy(m_folder.path() + "data", m_folder.path() + "data2",
                          std::filesystem::copy_options::recursive);
    auto value = [this](const char* folder, const std::string& query) {
        return testing_support::queryFile(m_folder.file(std::string(folder) + "/Save.db"), query);
    };
    const std::string query = "select Couponcount || ' ' || glod || ' ' || diamond from userdata";
    std::istringstream before(value("data", query));
    int coupons = 0, gold = 0, diamonds = 0;
    before >> coupons >> gold >> diamonds;

    const std::string script = writeScript(
        "answer getswichState 1 true   # the map shows its lottery button\n"
        "wait 3.5\ntap Play_Button\nwait 8\n"
        "tap OneArmBandit_Button\nwait 1\nhost addPrizeLottery\nwait 0.5\n"
        "tap Coupon_Button\nwait 0.5\ntap Stop_Button1\nwait 10\ntap Close_Button\nwait 1\n");
    ASSERT_EQ(runHostWithLog("--clock 1519898700 --seed 7 --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    EXPECT_NE(m_out.find("note   random draws seeded with 7 (--seed)"), std::string::npos) << m_out;
    ASSERT_NE(findInTurn({"script tap OneArmBandit_Button", "host   sdk/zemrik/GameUse.LotteryEvent(0, ",
                          "view+  OneArmBandit", "event  Event_addPrizeLottery", "script tap Coupon_Button",
                          "host   sdk/zemrik/GameUse.LotteryEvent(2, ", "script tap Stop_Button1",
                          "view+  PrizeView", "event  Event_ClosePrizeView", "script tap Close_Button",
                          "event  Event_CloseOneArmBandit", "view-  OneArmBandit"}),
              std::string::npos)
        << m_out;
    const std::string reward = "host   sdk/zemrik/GameUse.LotteryRewardEvent(";
    const size_t at = m_out.find(reward);
    ASSERT_NE(at, std::string::npos) << m_out;
    const std::string drawn = m_out.substr(at, m_out.find('\n', at) - at);
    int currency = -1, amount = 0;
    ASSERT_EQ(std::sscanf(drawn.c_str() + reward.size(), "%d, %d", &currency, &amount), 2) << drawn;
    // 50 granted, 1 paid (the sample "Tiger" row), the prize in its currency: 0 coupons, 1 gold, 2 diamonds.
    EXPECT_EQ(value("data", "select Lotterycount from userdata"), "1");
    EXPECT_EQ(value("data", query), std::to_string(coupons + 49 + (currency == 0 ? amount : 0)) + " " +
                                        std::to_string(gold + (currency == 1 ? amount : 0)) + " " +
                                        std::to_string(diamonds + (currency == 2 ? amount : 0)));

    // A minute later on the same save, the same seed: the same prize, the same save.
    ASSERT_EQ(runHost("--clock 1519898760 --seed 7 --script '" + script + "'", "data2"), 0) << m_err;
    EXPECT_EQ(countOf(m_out, drawn), 1u) << m_out;
    EXPECT_EQ(value("data2", query), value("data", query));
}

// A player past the New Year's gate (chapter 11 of the first restaurant reached, the first tutorial done)
// on the window's first day: the New Year sign-in pays a kind-2 packet, the window's own pop-ups are closed,
// and the red-packet screen opens it; the save holds one packet fewer and the prize the draw reported.
TEST_F(DesktopHostTest, TheNewYearSignInsPacketOpensOnTheRedPacketScreenAndPaysItsPrize) {
    ASSERT_EQ(runHost("--clock '2021-02-08 10:00:00' --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    ASSERT_NO_FATAL_FAILURE(
        changeSaveOnDisk("update chapterdata set starlv = 0 where shopid = 1 and chapterid = 11"));
    const std::string file = m_folder.file("data/Save.db");
    auto value = [&file](const std::string& query) { return testing_support::queryFile(file, query); };
    const int gold = std::stoi(value("select glod from userdata"));
    const int diamonds = std::stoi(value("select diamond from userdata"));

    const std::string script = writeScript(
        "wait 3.5\ntap Play_Button\nwait 8\ntap SignBg_Image1/Rec_Button\nwait 3\n"
        "tap Close_Button   # the day's tasks\nwait 1\ntap Close_Button   # the rules\nwait 1\n"
        "tap OpenNewYear_Button\nwait 1\ntap ItemBg_Image2/Open_Button\nwait 3\n");
    ASSERT_EQ(runHostWithLog("--clock '2021-02-09 10:00:00' --script '" + script + "'"), 0) << m_err;
    EXPECT_EQ(missingFrames(), "");
    const size_t opened = findInTurn(
        {"view+  NYSignView", "script tap SignBg_Image1/Rec_Button", "GameUse.ReceiveNewYearRedPackage(1)",
         "view-  NYSignView", "view-  DailyTask", "view-  NYGameDescribe", "script tap OpenNewYear_Button",
         "view+  NYOpenPrizeView", "script tap ItemBg_Image2/Open_Button",
         "GameUse.StatisticsNewYearRedPackagePrize(1, ", "GameUse.OpenNewYearRedPackage(1)",
         "view+  NYPrizeView", "event  Event_UpdateNYOpenPrizeView", "view-  NYPrizeView"});
    ASSERT_NE(opened, std::string::npos) << m_out;

    // The prize the draw reported: "StatisticsNewYearRedPackagePrize(1, gold, diamonds)".
    const std::string report = "StatisticsNewYearRedPackagePrize(1, ";
    const size_t at = m_out.find(report) + report.size();
    int prizeGold = -1;
    int prizeDiamonds = -1;
    ASSERT_EQ(std::sscanf(m_out.c_str() + at, "%d, %d)", &prizeGold, &prizeDiamonds), 2) << m_out;
    EXPECT_GT(prizeGold + prizeDiamonds, 0);
    EXPECT_EQ(value("select RedPackets1 || ' ' || RedPackets2 || ' ' || RedPackets3 from userdata"), "0 0 0");
    EXPECT_EQ(value("select signcount from userdata"), "1");
    EXPECT_EQ(value("select glod from userdata"), std::to_string(gold + prizeGold));
    EXPECT_EQ(value("select diamond from userdata"), std::to_string(diamonds + prizeDiamonds));
}

// The settings of a player who has signed in and done the first tutorial: a typed redeem code goes to the
// host as written and shows in the log as quoted data; the host's acceptance is credited and shown, and the
// prize pop-up's close takes the dialog with it, leaving the settings. The real-name button on the channel
// without a registration shows the tip; the host's exit dialog, confirmed, ends the run there.
TEST_F(DesktopHostTest, ARedeemCodeTypedInTheSettingsIsCreditedAndTheQuitConfirmationEndsTheRun) {
    ASSERT_EQ(runHost("--clock 1519898400 --script '" +
                      writeScript("wait 3.5\ntap Play_Button\nwait 8\ntap Rec_Button\nwait 3\n") + "'"),
              0)
        << m_err;
    ASSERT_NO_FATAL_FAILURE(finishFirstTutorialOnDisk());
    const std::string file = m_folder.file("data/Save.db");
    auto value = [&file](const std::string& query) { return testing_support::queryFile(file, query); };
    const int gold = std::stoi(value("select glod from userdata"));
    const int diamonds = std::stoi(value("select diamond from userdata"));

    const std::string script = writeScript(
        "answer getswichState 5 true\nanswer getChannelName 2\n"
        "wait 3.5\ntap Play_Button\nwait 8\n"
        "tap Set_Button\nwait 1\ntap Exchange_Button\nwait 1\n"
        "type Input_TextField A1 ;'x\n"
        "tap Exchange_Button\nwait 1\nhost PayRedeemCodeOkCallBack 0\nwait 4\n"
        "tap Close_Button\nwait 1\n"
        "tap RealName_Button\nwait 1\ntap Charge_Button\nwait 1\n"
        "host showexit\nwait 1\ntap Confirm_Button\n"
        "tap No_Such_Button\n");
    ASSERT_EQ(runHostWithLog("--clock 1519898700 --script '" + script + "'"), 0) << m_err << m_out;
    EXPECT_EQ(missingFrames(), "");
    const size_t redeemed =
        findInTurn({"view+  SetView", "view+  ExchangeCenter", "input  type Input_TextField \"A1 ;'x\"",
                    "host   sdk/zemrik/PayManager.UseRedeemCode(\"A1 ;'x\")",
                    "event  Event_PayRedeemCodeOkOver", "view+  CommonPrizeView", "view-  CommonPrizeView",
                    "view-  ExchangeCenter", "script tap Close_Button", "view-  SetView"});
    ASSERT_NE(redeemed, std::string::npos) << m_out;
    const size_t tip = findInTurn({"view+  RealNamePrize", "script tap Charge_Button", "view+  RealNameTip"});
    ASSERT_NE(tip, std::string::npos) << m_out;
    const size_t ended = findInTurn({"script host showexit", "view+  ExitPrompt", "script tap Confirm_Button",
                                     "end    the game asked to end the application"});
    ASSERT_NE(ended, std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("script tap No_Such_Button"), std::string::npos) << "later lines are not run";
    EXPECT_EQ(value("select glod from userdata"), std::to_string(gold + 5000));
    EXPECT_EQ(value("select diamond from userdata"), std::to_string(diamonds + 50));
}

TEST_F(DesktopHostTest, TypingIntoNoVisibleTextFieldStopsTheRunAndATypeWithoutANameIsABadLine) {
    EXPECT_EQ(
        runHost("--clock 1519898400 --script '" + writeScript("wait 3.5\ntype Input_TextField A1\n") + "'"),
        3);
    EXPECT_NE(m_err.find("no visible text field named 'Input_TextField'"), std::string::npos) << m_err;
    EXPECT_EQ(runHost("--script '" + writeScript("type\n") + "'"), 2);
    EXPECT_NE(m_err.find("type takes a text field's name and its text"), std::string::npos) << m_err;
}

}  // namespace
