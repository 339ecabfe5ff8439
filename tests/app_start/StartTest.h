#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/UiTest.h"

class LoadingScene;
class StandInLayer;

namespace engine {
class Node;
class RecordingHost;
}  // namespace engine

namespace app_start {

// A process of the game as the host starts it: the sample asset tree (or the fixture's own folder), an
// empty writable folder, a recording host, and fresh game singletons. restartProcess() ends the "process"
// and starts a new one on the same folders, as a second start of the game would.
class StartTest : public testing_support::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library is loaded and launched as the host does it; the advice splash is the running scene.
    void launch();
    // Everything in memory goes; the files stay.
    void restartProcess();
    // The asset search paths the start-up adds, for tests that do not launch.
    void addStartUpSearchPaths();
    // Without the splash and the title: the search paths of the start-up, then a first-start loading run
    // to its end with the workers inline; the main map runs after it.
    void firstStartInline();
    // The running scene is replaced (at the end of the next frame) by a new loading of that type.
    LoadingScene* replaceWithLoading(int type);

    // The fixture's own asset root (writeAsset), which still finds the sample configuration tables and
    // layouts behind its own files.
    void useOwnAssets();

    // The running scene's "rootlayer" (the incoming scene's during a fade) and its class name.
    engine::Node* rootLayer() const;
    std::string sceneClass() const;
    LoadingScene* loading() const;

    // Steps frames until the loading has finished and its next scene runs, waiting (in real time, not game
    // time) while the bar stands at the target for workers still busy; false after the frame bound.
    // Each frame checks that the bar never runs further past the reported target than one frame's step.
    bool runLoadingToTheEnd(int frameBound = 3000);

    // A second connection on "Save.db": every row of the query, "NULL" for null values.
    std::vector<std::vector<std::string>> dbRows(const std::string& query) const;
    std::string dbValue(const std::string& query) const;
    bool saveFileExists() const;

    testing_support::TempDir m_writable;
    std::string m_assetRoot;
    std::shared_ptr<engine::RecordingHost> m_host;
    int m_framesOverTarget = 0;  // frames on which the bar ran more than a step past the reported target

private:
    void configureProcess();
    void addSampleDataAndLayouts();
    void endProcess();
};

}  // namespace app_start
