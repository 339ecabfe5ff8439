#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/platform/host/HostValue.h"
#include "rapidjson/fwd.h"
#include "support/LocalClock.h"
#include "support/TempDir.h"
#include "support/UiTest.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

class CircleShop;
class GlobalData;
class MainScene;

namespace engine {
class RecordingHost;
class SkeletonAnimation;
}  // namespace engine

namespace testing_support {

// The fixture of the main map and of the screens opened on it, on UiTest (stepped 1/60 s frames, an asset
// root of its own, taps by name):
// - Assets: the sample tree behind the fixture's own folder, so the map loads the sample "MainScene.csb",
//   "StartTwinkle.csb", the lottery skeleton and the music; editMapLayout() puts a changed copy of the map's
//   layout in front. The views' small test layouts (ViewLayouts.h) stand before the sample views.
// - Tables: the sample tables copied into the asset root; setGroup() / editTable() change them before
//   startGame() reads them.
// - Game: startGame() reads the tables and a fresh save in the writable folder and runs the finishing step
//   of a first loading; the global one-second tick runs from SetUp on.
// - Clock: LocalClock (Asia/Shanghai), standing at kStartDate; setLocalTime() moves it, tick() runs whole
//   seconds of game time and moves it along.
// - Draws: drawNext(value, low, high) queues the draw that makes CommonMethod::getRand(low, high) give value.
//   Queue them after startGame(), whose loading draws the day's goals. The map draws on building: the
//   stars' count (1 to 2), then per star x (0 to 1664) and y (500 to 768), then per car its height (0 to 5)
//   and gap (1 to 2); scriptMapDraws() queues a fixed set of them.
// - Host: a recording host (m_host) that answers nothing (no ads, every switch off) until hostAnswers() or
//   hostSwitch() says otherwise; hostInts() lists the calls made, purchasesAsked() the purchases.
// - The map: enterMap() builds it as the scene factory does and runs it (one frame); map() is the running
//   one.
// - The wheel: wheel(), building(index) (found by its skeleton's name), buildingPoint(index) and
//   tapBuilding(index). While the first level's tutorial (0, 0) is pending (pendFirstLevelTutorial()) the
//   wheel ignores drags and answers only the selected building as a touch begins.
// - Arrival: unless m_returningPlayer is false, startGame() leaves a player who has signed in today, played
//   tutorial (0, 0) and seen every daily and repeating pop-up of the arrival just now (in memory; the
//   sample save has none of it), so that arriving on the map opens nothing by itself.
// - Views: openViews() gives every open view, bottom first, as (layout path, values); topRoot(), inTop()
//   and its kin find, read and tap the top view's widgets; wavePrompts() the floating prompts showing a
//   text.
// - Save: setColumn() changes a column of a row in memory (what the game then reads); drain() and
//   saveValue() read the file.
// - Events: post() dispatches a custom event with an int, as the game's posters do.
// - Every custom event posted, by name (events()), recordInts() the ints of one; everything logged since
// SetUp
//   (logged(), loggedLines()); soundsPlayed() the sound effects started.
class MainMapTest : public UiTest {
protected:
    static constexpr int kStartDate[6] = {2024, 11, 20, 10, 0, 0};  // a Wednesday, 10:00 local time

    struct OpenView {
        std::string path;
        ViewArgs values;
    };

    void SetUp() override;
    void TearDown() override;

    // ---- tables and layouts, before startGame() / enterMap() ----
    void setGroup(const std::string& group, const std::string& rowsJson);
    void editTable(const std::string& table, const std::function<void(rapidjson::Document&)>& edit);
    // Labels given these text keys show their texts (the sample's rows only set the font).
    void showTexts(const std::vector<std::string>& keys);
    // The sample map layout as edit leaves it, in front of the sample one.
    void editMapLayout(const std::function<void(rapidjson::Document&)>& edit);
    // The node of that name and its subtree leave the map's layout.
    void removeFromMapLayout(const std::string& name);
    // The sample map layout again.
    void restoreMapLayout();

    // ---- game ----
    GlobalData* startGame();
    // A new process on the same save and settings files: the running scene goes, the queued writes land,
    // everything else is forgotten, and the game starts again.
    GlobalData* restartGame();
    bool started() const { return m_started; }
    GlobalData* store() const;
    engine::VariantMap& player() const;
    engine::VariantMap& activity() const;
    engine::VariantMap& countdown() const;
    engine::VariantMap& comact() const;
    // A column of the rows in memory: "userdata", "activitydata", "timedata" and "comactdata" (one row
    // each), "shopdata" (key: shop id) and "chapterdata" (keys: shop id, chapter id). Fails the test for
    // another table or a missing row.
    void setColumn(const std::string& table, const std::string& column, engine::Variant value,
                   std::vector<int> keys = {});
    void drain();
    // The first column of the first row the query gives on the save file; "" when none.
    std::string saveValue(const std::string& query) const;
    // The same once the queued writes have landed.
    std::string saved(const std::string& query);
    // The columns (several joined with ||) of the table's first row, once the queued writes have landed.
    std::string onDisk(const std::string& columns, const std::string& table = "userdata");

    // ---- the map ----
    // Starts the game first when no test did; builds the map as the scene factory does and makes it the
    // running scene (one frame stepped). Null when the map is not built.
    MainScene* enterMap();
    MainScene* map() const;
    // A fixed set of the draws the map makes on building: one star at (832, 600), cars at heights 31, 33
    // and 36 with gaps of 1 and 2 s.
    static void scriptMapDraws();
    // Whole seconds of game time, the device clock going along.
    void tick(int seconds = 1);

    // ---- the wheel of restaurants ----
    // The running map's wheel; null without one.
    CircleShop* wheel() const;
    // The building of the restaurant index, found by its skeleton's name ("shop1" for index 0 in the
    // sample rows); null when there is none.
    engine::SkeletonAnimation* building(int index) const;
    // The middle of the building's picture, in world coordinates: where a player taps it.
    engine::Vec2 buildingPoint(int index) const;
    void tapBuilding(int index);
    // The first level's tutorial (0, 0) completed, or pending again, in memory: while it is pending the wheel
    // ignores drags.
    void finishFirstLevelTutorial();
    void pendFirstLevelTutorial();
    // Sound effects started since the test began whose file names hold the fragment.
    static int soundsPlayed(const std::string& fragment);

    // ---- views ----
    static std::vector<OpenView> openViews();
    static std::vector<std::string> openPaths();
    // The top view's layout root and view object; null when no view is open.
    static engine::Node* topRoot();
    template <typename View>
    static View* topView() {
        engine::Node* root = topRoot();
        return root ? dynamic_cast<View*>(root->getChildByName(BaseView::kViewName)) : nullptr;
    }
    // A node of the top view, below the node named parent when one is given; fails the test when missing.
    engine::Node* inTop(const std::string& name, const std::string& parent = "") const;
    void tapInTop(const std::string& name, const std::string& parent = "");
    // The text of a label (bitmap font or atlas) of the top view.
    std::string textInTop(const std::string& name, const std::string& parent = "") const;
    // The picture an image of the top view shows.
    std::string pictureInTop(const std::string& name, const std::string& parent = "") const;
    // The views closed from the top, each with its closing animation.
    void closeViews();
    // The floating prompts (UiManager::ShowWavePrompt) now showing the key's text.
    int wavePrompts(const std::string& key) const;

    // ---- host ----
    // From now on the host's method (of the game's host class, by name) answers value.
    void hostAnswers(const std::string& name, engine::HostValue value);
    // The host's feature switch n.
    void hostSwitch(int n, bool on);
    // Every call of the method name, answered or not, its arguments as ints.
    std::vector<std::vector<int>> hostInts(const std::string& name) const;
    // The pay indices handed to the host's payment, in order.
    std::vector<int> purchasesAsked() const;

    // ---- clock and draws ----
    static void setLocalTime(int year, int month, int day, int hour, int minute, int second);
    static void drawNext(int value, int low, int high);

    // ---- events and log ----
    static void post(const std::string& name);
    static void post(const std::string& name, int value);
    const std::vector<std::string>& events() const { return m_events; }
    int eventCount(const std::string& name) const;
    // The events posted since the mark, the per-second tick left out.
    std::vector<std::string> eventsSince(size_t mark) const;
    // Every later post of the event, with the int it points at.
    std::vector<int>& recordInts(const std::string& name);
    static bool logged(const std::string& fragment);
    static int loggedLines(const std::string& fragment);

    bool m_returningPlayer = true;
    LocalClock m_clock;
    std::shared_ptr<engine::RecordingHost> m_host;
    TempDir m_writable;

private:
    static void forgetTheGame();
    static void seenTodaysPopUps(GlobalData* data);
    void forgetReadLayouts();

    std::vector<std::string> m_events;
    std::map<std::string, std::vector<int>> m_posts;
    std::vector<std::pair<int, bool>> m_switches;
    bool m_started = false;
};

}  // namespace testing_support
