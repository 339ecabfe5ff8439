// The first level's script killed at random moments on the upgrade screen, where it gains a player level,
// is granted gold and diamonds and buys two upgrades: whatever reached the save must be whole, never a price
// paid without what it bought, nor a grant without its statistic.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DesktopHostRun.h"
#include "support/GameTables.h"
#include "support/TempDir.h"

namespace {

using testing_support::queryFile;

constexpr const char* kUpgradeScreen = "view+  GameShopMenu";
// What the sample tables price the two upgrades at: the patty pan's (2004) level 1 and the floor's (10001)
// timed level 1.
constexpr int kPanGold = 800, kPanDiamonds = 3;
constexpr int kFloorGold = 1500, kFloorDiamonds = 5;

std::string arguments(const std::string& folder) {
    return "--quiet --clock 1519898400 --assets '" SW_TEST_ASSETS "' --writable '" + folder +
           "' --script '" SW_SOURCE_DIR "/scripts/first-level.script'";
}

// The lines of a run's output while the upgrade screen is up that mark a moment to kill at: each script
// command, and the end of the floor's timed upgrade, up to the Next that leaves it.
std::vector<std::string> moments(const std::string& out) {
    std::vector<std::string> lines;
    const size_t opened = out.find(kUpgradeScreen);
    if (opened == std::string::npos) return lines;
    for (size_t at = out.find('\n', opened); at != std::string::npos && at + 1 < out.size();
         at = out.find('\n', at + 1)) {
        const std::string line = out.substr(at + 1, out.find('\n', at + 1) - at - 1);
        if (line.find("] script tap Next_Button") != std::string::npos) break;
        if (line.find("] script ") != std::string::npos ||
            line.find("event  Event_MaterialUpGradeUpdate") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// The save on disk agrees with itself: each balance is what its statistics say was earned and spent, the
// spending is the price of what was bought, and every bought upgrade was counted.
void expectWhole(const std::string& save) {
    auto number = [&save](const std::string& query) {
        const std::string value = queryFile(save, query);
        return value.empty() ? 0LL : std::stoll(value);
    };
    auto statistic = [&number](int type, int subtype) {
        return number("select value from achievevalue where type = " + std::to_string(type) +
                      " and subtype = " + std::to_string(subtype));
    };
    ASSERT_EQ(queryFile(save, "pragma quick_check"), "ok");
    const long long gold = number("select glod from userdata");
    const long long diamonds = number("select diamond from userdata");
    const long long pan =
        number("select materiallv from equipmentdata where shopid = 1 and materialid = 2004");
    const long long floorLevel =
        number("select materiallv from interiordata where shopid = 1 and materialid = 10001");
    const long long floorRunning =
        number("select interiorrebate from interiordata where shopid = 1 and materialid = 10001");
    // Not owned yet (-1), owned, or bought; the floor's level bought runs before it is reached.
    ASSERT_TRUE(pan >= -1 && pan <= 1) << pan;
    ASSERT_TRUE((floorLevel <= 0 && (floorRunning == 0 || floorRunning == 1)) ||
                (floorLevel == 1 && floorRunning == 0))
        << floorLevel << " " << floorRunning;
    const long long bought = pan == 1 ? 1 : 0;
    const long long floor = floorLevel == 1 || floorRunning == 1 ? 1 : 0;

    // Types 2 and 5 of the statistics: gold earned and spent; 3 and 6: diamonds; 1: upgrades bought, of
    // machines (1) and decorations (2).
    EXPECT_EQ(gold, statistic(2, 0) - statistic(5, 0)) << "gold without its statistic";
    EXPECT_EQ(diamonds, statistic(3, 0) - statistic(6, 0)) << "diamonds without their statistic";
    EXPECT_EQ(statistic(5, 0), bought * kPanGold + floor * kFloorGold)
        << "pan " << pan << ", floor " << floor;
    EXPECT_EQ(statistic(6, 0), bought * kPanDiamonds + floor * kFloorDiamonds)
        << "pan " << pan << ", floor " << floor;
    EXPECT_EQ(statistic(1, 1), bought);
    EXPECT_EQ(statistic(1, 2), floor);
}

TEST(KilledUpgradeTest,
     AKillOnTheUpgradeScreenNeverKeepsAPriceWithoutItsUpgradeNorAGrantWithoutItsStatistic) {
    testing_support::TempDir dir;
    // The whole run once: the moments to kill at, and the end state, which must hold the same rules.
    testing_support::DesktopHostRun whole(dir.path());
    ASSERT_EQ(whole.run(arguments(dir.path() + "whole")), 0) << whole.err();
    const std::vector<std::string> marks = moments(whole.out());
    ASSERT_GE(marks.size(), 20u) << whole.out();
    ASSERT_NO_FATAL_FAILURE(expectWhole(dir.path() + "whole/Save.db"));
    ASSERT_EQ(queryFile(dir.path() + "whole/Save.db",
                        "select materiallv from equipmentdata where shopid = 1 and materialid = 2004"),
              "1");

    std::mt19937 random(45u);
    std::uniform_int_distribution<size_t> mark(0, marks.size() - 1);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    // A run that ends before its kill (the last moments lie close to its end) counts as an end, not a kill.
    constexpr int kKills = 40;
    int kills = 0;
    for (int run = 0; kills < kKills && run < 2 * kKills; ++run) {
        const std::string name = "run" + std::to_string(run);
        const std::string folder = dir.path() + name + "/";
        const size_t at = mark(random);
        SCOPED_TRACE(name + " after \"" + marks[at] + "\"");
        testing_support::DesktopHostRun host(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host.start(arguments(folder + "data")));
        // Until the chosen line is out, then a moment more. The output is read as it grows.
        std::ifstream out;
        std::string seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (moments(seen).size() <= at && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            if (!out.is_open()) out.open(host.outPath(), std::ios::binary);
            out.clear();
            seen.append(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(host.pid(), SIGKILL);
        const int code = host.finish();
        ASSERT_TRUE(code == -1 || code == 0) << code << "\n" << host.err();
        kills += code == -1 ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(expectWhole(folder + "data/Save.db"));
    }
    EXPECT_GE(kills, kKills);
}

}  // namespace
