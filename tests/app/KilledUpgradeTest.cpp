// The first level's script killed at random moments on the upgrade screen, where it gains a player level,
// is granted gold and diamonds and buys two upgrades: whatever reached the save must be whole, never a price
// paid without what it bought, nor a grant without its statistic.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    // Not owned yet (-1), owned, or bought; the floor's bought level runs ("interiorrebate" 1) until reached.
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

// One run of the script in a folder of its own, read as its output grows.
struct KilledRun {
    KilledRun(std::string folderPath, size_t moment, int delayMicros)
        : folder(std::move(folderPath)), at(moment), delay(delayMicros), host(folder) {}
    void readMore() {
        if (!out.is_open()) out.open(host.outPath(), std::ios::binary);
        out.clear();
        seen.append(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    }

    std::string folder;
    size_t at;                        // the moment among the marks it is killed after
    std::chrono::microseconds delay;  // and how long after
    testing_support::DesktopHostRun host;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::ifstream out;
    std::string seen;
    std::optional<std::chrono::steady_clock::time_point> killAt;
};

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
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    // A few runs at a time, each killed once its chosen line is out and up to 3 ms more have passed (the
    // writes of a line follow it at once). A run that ends before its kill (the last moments lie close to
    // its end) counts as an end, not a kill.
    constexpr int kKills = 40;
    constexpr size_t kAtOnce = 4;
    std::vector<std::unique_ptr<KilledRun>> running;
    int kills = 0;
    int started = 0;
    while (kills < kKills && (started < 2 * kKills || !running.empty())) {
        while (running.size() < kAtOnce && started < 2 * kKills &&
               kills + static_cast<int>(running.size()) < kKills) {
            const std::string folder = dir.path() + "run" + std::to_string(started++) + "/";
            std::filesystem::create_directories(folder);
            const size_t at = mark(random);
            running.push_back(std::make_unique<KilledRun>(folder, at, delayMicros(random)));
            ASSERT_TRUE(running.back()->host.start(arguments(folder + "data")));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        const auto now = std::chrono::steady_clock::now();
        for (auto run = running.begin(); run != running.end();) {
            KilledRun& r = **run;
            if (!r.killAt) {
                r.readMore();
                if (moments(r.seen).size() > r.at || now > r.started + std::chrono::seconds(120))
                    r.killAt = now + r.delay;
            }
            if (!r.killAt || now < *r.killAt) {
                ++run;
                continue;
            }
            SCOPED_TRACE(r.folder + " after \"" + marks[r.at] + "\"");
            ::kill(r.host.pid(), SIGKILL);
            const int code = r.host.finish();
            ASSERT_TRUE(code == -1 || code == 0) << code << "\n" << r.host.err();
            kills += code == -1 ? 1 : 0;
            ASSERT_NO_FATAL_FAILURE(expectWhole(r.folder + "data/Save.db"));
            run = running.erase(run);
        }
    }
    EXPECT_GE(kills, kKills);
}

}  // namespace
