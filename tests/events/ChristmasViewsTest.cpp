/*
 * Shared steps for tests of the Christmas views: enter the map with a given number of tries, open
 * a view over it, then look up its buttons or the loading scene that replaced the map.
 */
#include "ChristmasViewsTest.h"

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace events_test {

using namespace engine;

void ChristmasViewsTest::SetUp() {
    // The base setup runs first, so the group and the host answer set below are laid over it.
    MainMapTest::SetUp();
    // No task window opens or closes on a tick meanwhile.
    setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])");
    hostAnswers("isNetworkAvalible", true);
}

void ChristmasViewsTest::enterWithTries(int count) {
    // The game is started once; later calls clear the open views and enter the map again with the
    // new count, which is set before the entry.
    if (!started()) startGame();
    UiManager::clearUI();
    setColumn("activitydata", "ChristmasGameLimitCount", Variant(count));
    scriptMapDraws();
    ASSERT_NE(enterMap(), nullptr);
    // Drops the host calls made by the entry, so a test sees just those of its own actions.
    m_host->clearCalls();
}

Node* ChristmasViewsTest::open(const std::string& path, const ViewArgs& values) {
    Node* root = UiManager::ShowUI(path, values, CloseType::Code);
    stepSeconds(0.3f);
    return root;
}

int ChristmasViewsTest::tries() const {
    return activity().at("ChristmasGameLimitCount").asInt();
}

Button* ChristmasViewsTest::button(const std::string& name, const std::string& parent) const {
    // Null when the node found is not a Button.
    return dynamic_cast<Button*>(inTop(name, parent));
}

bool ChristmasViewsTest::loadingOfType(int type) const {
    Scene* running = Director::getInstance()->getRunningScene();
    // With no running scene, or no LoadingScene under that name, the pointer stays null and the
    // answer is false.
    auto* loading = running ? dynamic_cast<LoadingScene*>(running->getChildByName("rootlayer")) : nullptr;
    return loading && static_cast<int>(loading->getLoadingType()) == type;
}

}  // namespace events_test
