#include "app/AudioManager.h"
#include "mainmap/MainScene.h"
#include "ui/UiManager.h"

using namespace engine;

// In the order the map's listeners are registered; the listeners other concerns add go into their places.
void MainScene::registerEventDispatcher() {
    listen("Event_UserDataUpdate", [this](EventCustom*) { updateUserDataUI(); });
    listen("Event_GoBackGround", [](EventCustom*) { AudioManager::shareManager()->PauseAllAudio(); });
    listen("Event_GoForeGround", [](EventCustom*) { AudioManager::shareManager()->ResumAllAudio(); });
    listen("Event_ShowExit",
           [](EventCustom*) { UiManager::ShowUI("ExitPrompt/ExitPrompt.csb", {}, CloseType::Code, 2.0f); });
    listen("Event_CloseOneArmBandit", [this](EventCustom*) {
        if (m_ptopnavigation) m_ptopnavigation->setVisible(true);
    });
}

void MainScene::registerGuideEventDispatcher() {
    listen("Event_Guide", [](EventCustom*) { UiManager::ShowGuidebyStep(-1, -1); });
    listen("Event_GuideOverGame", [](EventCustom*) { UiManager::CloseGuide(); });
}
