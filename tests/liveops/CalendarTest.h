#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "rapidjson/fwd.h"
#include "support/LocalClock.h"
#include "support/TempDir.h"
#include "support/UiTest.h"

class AppDelegate;
class GlobalData;
class LoadingScene;

namespace engine {
class RecordingHost;
}

namespace liveops_test {

// The fixture of every live-operations suite: the calendar half of the game state on the game's own
// tables, a save file of its own and a clock on a local date.
//
// - Clock: the process runs in Asia/Shanghai (UTC+8, so a date taken in UTC instead of local time shows);
//   the device clock stands at kStartDate (setLocalTime, advanceClock move it) and goes one second on with
//   every tick(). Plain step() frames do not move it.
// - Tables: the sample tables are copied into the asset root; setGroup / editTable change them before
//   start() reads them.
// - Host: a recording host (m_host); serverConfig(kind, value) makes getServerConfig answer.
// - Draws: drawNext(value, low, high) queues the raw draw that makes CommonMethod::getRand(low, high) give
//   value.
// - Events: record({names}) logs every later post as "name" or "name=int" (events()).
// - Game: start() reads the tables and the save and runs the finishing step every loading shares (or with
//   finish false only the reading); finishLoading() runs that step again, as a scene change does;
//   startThroughTheLoading() plays a first start's loading scene instead; restart() ends the "process"
//   (endProcess(): queued writes reach the file, everything in memory goes) and starts again from the files
//   only. background() / foreground() are the application delegate's.
// - Ticks: tick(n) runs n seconds of game time, each ending on one tick of the global schedule.
// - Save: drain() waits for the I/O queue; saveValue(query) reads the file through a connection of its own.
// - Log: everything logged since SetUp is captured (logged(fragment), loggedLines(fragment)).
class CalendarTest : public testing_support::UiTest {
protected:
    static constexpr const char* kTimeZone = testing_support::LocalClock::kTimeZone;
    // 2024-11-20 10:00:00 in Shanghai, a Wednesday.
    static constexpr int kStartDate[6] = {2024, 11, 20, 10, 0, 0};

    void SetUp() override;
    void TearDown() override;

    // ---- clock ----
    void setLocalTime(int year, int month, int day, int hour, int minute, int second);
    void advanceClock(int64_t seconds);
    static int64_t now();
    static int64_t localTime(int year, int month, int day, int hour, int minute, int second);

    // ---- tables, before start() ----
    void setGroup(const std::string& group, const std::string& rowsJson);
    void editTable(const std::string& table, const std::function<void(rapidjson::Document&)>& edit);
    // The language rows of these keys made to write their text onto a label (the sample's font-only rows
    // leave a label's text as it is), so that a label shows which key it was given.
    void writeTexts(const std::vector<std::string>& keys);
    // The level table's chapters of a restaurant replaced by count chapters with ids 1 to count (0: none).
    void setChapterCount(int shopid, int count);

    // ---- host and draws ----
    // From now on the host's server value of that kind (the others stay -1); the host facade forgets the
    // answers it keeps (and the rest of its state).
    void serverConfig(int kind, int value);
    static int rawDrawFor(int value, int low, int high);
    static void drawNext(int value, int low, int high);

    // ---- game ----
    GlobalData* start(bool finish = true);
    static void finishLoading();
    // A process's first loading played by the loading scene itself, frame by frame, until it has built the
    // next scene: its finishing step is a first start's (the notifications too). Instead of start().
    GlobalData* startThroughTheLoading();
    GlobalData* restart(bool finish = true);
    // restart()'s first half: the queued writes reach the file, then everything in memory goes (no thread
    // or connection is left, so the test may fork).
    void endProcess();
    GlobalData* store() const;
    engine::VariantMap& player() const;
    engine::VariantMap& activity() const;
    engine::VariantMap& countdown() const;
    // Today's Thanksgiving tries and the corn coupons held.
    void setTries(int tries);
    void setCoupons(int coupons);
    // The game standing in Thanksgiving's chapter 2 (restaurant 13, the thirteenth, at its second chapter).
    void inThanksChapter();
    // Whether the host has a native advertisement ready.
    void nativeReady(bool ready);
    // The loading scene now running, null under any other scene.
    LoadingScene* runningLoading() const;
    // The first argument of each answered call to that host method (-1 for a call without one).
    std::vector<int> hostInts(const char* method) const;
    void background();
    void foreground();

    // ---- time ----
    void tick(int seconds = 1);

    // ---- save file ----
    void drain();
    // Holds the I/O thread until the returned promise is kept, so that what is queued meanwhile stays
    // countable (TaskPool::pending()).
    static std::promise<void> holdTheWriter();
    std::string saveValue(const std::string& query) const;
    // rounds times, a process killed at a random moment: each child starts the game from the files and runs
    // change(data, k) for k = 0, 1, ... (its writes drained after every fourth) until it is killed, up to
    // 40 ms after the first drain (delays drawn from seed); then check() reads what it left on disk.
    void killWhileChanging(int rounds, uint32_t seed,
                           const std::function<void(GlobalData& data, int k)>& change,
                           const std::function<void()>& check);
    std::string savePath() const { return m_writable.file("Save.db"); }

    // ---- events and log ----
    void record(const std::vector<std::string>& names);
    const std::vector<std::string>& events() const { return m_events; }
    static bool logged(const std::string& fragment);
    static int loggedLines(const std::string& fragment);

    std::shared_ptr<engine::RecordingHost> m_host;
    testing_support::TempDir m_writable;

private:
    // Everything a process of the game keeps in memory, the application delegate included.
    static void forgetTheGame();

    testing_support::LocalClock m_clock;
    std::vector<std::string> m_events;
    std::map<int, int> m_serverConfig;
};

}  // namespace liveops_test
