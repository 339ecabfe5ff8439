#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/host/HostValue.h"
#include "support/TempDir.h"
#include "support/TestLevelScene.h"
#include "support/UiTest.h"
#include "ui/ViewArgs.h"

class GlobalData;

namespace engine {
class LayoutNodeBuilder;
class Node;
class RecordingHost;
}  // namespace engine

namespace testing_support {

// The fixture of level scenes, on UiTest (stepped 1/60 s frames, an asset root of its own, taps by name):
// - Configuration: a copy of the sample tables (GameTables), with a small data set of the level's written
//   over them: shop 1
//   chapters 1 to 3 (1: "Tip" 1002, "unlock" [1000, 1002, 2002, 10001]; 2: "stargold" [300, 500, 800] at a
//   target of 800, "role" [2, 3], "unlock" [1004, 1003, 2003, 10003, 9999]; 3: "Tip" 1004, "Filter" 1, no
//   "unlock"), chapter 1 of shops 2 to 4 and chapter 2 of shop 2; foods 1000, 1004, 1005 (new mark),
//   1002 ("sflag" 0), 1003 (a stage without a save row); machines 2002, 2003 ("sflag" 0), 2004; decorations
//   10001 to 10004 (four, four, three and two "lv" entries; 10003 "sflag" 0); roles 1 to 3; and the groups
//   "shops" (1 to 4), "adron", "evaluate", "NewYear" (70 / 20), "PigStorage" and "ChristmasPrize". The
//   sample tutorial of shop 1 chapter 1 stays. setTable() and setGroup() change the configuration before
//   startGame().
// - A writable folder with a fresh save, read by startGame() as the first loading reads it (then marked
//   loaded); drain() waits for the queued writes, saveValue() reads the file.
// - A recording host (m_host): no ad, no video, no native ad, no banner until hostAnswers() says so.
// - Layouts: every view's (ViewLayouts.h; the views post their closing events as their stand-ins do), the
//   level's kLevelLayout (the five panels and every head-up widget; the stars on a 400-point gold bar), and
//   the frames they show. Loading workers run inline.
// - Levels: selectLevel() sets the save store's selection as a level list does; enterLevel() builds a
//   TestLevelScene on kLevelLayout and makes it the running scene; tick() steps one 0.1 s level tick.
// - Every custom event posted, by name (events()).
class LevelTest : public UiTest {
public:
    // The head-up widgets of a level layout under its "Ui_Panel" but the pause button: the customer count,
    // the experience and level, the gold bar with its three stars and the timer.
    static void addHeadUpWidgets(engine::LayoutNodeBuilder& ui);

protected:
    static constexpr const char* kLevelLayout = "Scene/TestLevel/TestLevel.csb";
    static constexpr int kTickFrames = 6;

    void SetUp() override;
    void TearDown() override;

    // Replaces a table of the data folder (a JSON list of rows); an empty text puts the sample table back.
    void setTable(const std::string& name, const std::string& rowsJson);
    // Appends rows ("{...}, {...}") to a table of the data folder as it stands now.
    void addTableRows(const std::string& name, const std::string& rowsJson);
    // Replaces (or adds) one group of "continuousconfig".
    void setGroup(const std::string& name, const std::string& rowsJson);

    GlobalData* startGame();
    bool started() const { return m_started; }
    // The end of the process for the game's data: queued writes drained, save closed, rows and tables
    // forgotten. The next startGame() reads the tables and the file afresh.
    void stopGame();
    // Both, with the save file removed between them: a new install with the tables as they are now.
    GlobalData* reinstallGame();
    void drain();
    // The first column of the first row the query gives on the save file; "" when none.
    std::string saveValue(const std::string& query) const;

    // The selection as a level list makes it: shop and chapter, their positions, the entry page, the
    // restaurant as the next scene.
    void selectLevel(int shopId, int chapterId, const std::string& entryPage = "lvpage");
    // Starts the game first when no test did; selects, builds and runs the level (one frame stepped).
    // Null, and the fixture's empty scene still running, when the level is not built.
    TestLevelScene* enterLevel(int shopId, int chapterId);
    // The running level, or null.
    TestLevelScene* level() const;

    void tick(int ticks = 1) { step(ticks * kTickFrames); }

    // The values the view under root was opened with: a stand-in's own, else the view stack's when root is
    // the top view's (kept until the next call); null otherwise.
    static const ViewArgs* viewValues(engine::Node* root);
    // The host's game class answers the method (name and JNI signature) with value from now on.
    void hostAnswers(const std::string& name, const std::string& signature, engine::HostValue value);
    // Every call of the host method name, answered or not, its arguments as ints.
    std::vector<std::vector<int>> hostInts(const std::string& name) const;

    const std::vector<std::string>& events() const { return m_events; }
    int eventCount(const std::string& name) const;

    std::shared_ptr<engine::RecordingHost> m_host;
    TempDir m_writable;

private:
    void registerLevelLayout();

    std::vector<std::string> m_events;
    bool m_started = false;
};

}  // namespace testing_support
