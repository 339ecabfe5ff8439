#include "restaurants/hamburger/HamburgerScene.h"

using namespace engine;

HamburgerScene* HamburgerScene::createWithfile(const std::string& layoutPath) {
    return createLevel<HamburgerScene>(layoutPath);
}

Scene* HamburgerScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<HamburgerScene>(layoutPath);
}

void HamburgerScene::registerEventDispatcher() {
    BaseGameScene::registerEventDispatcher();
    listen("Event_TargetPromptClose", [this](EventCustom*) {
        m_ptargetprompt = nullptr;
        ChangeGameState(kGameStatePlaying);
    });
}
