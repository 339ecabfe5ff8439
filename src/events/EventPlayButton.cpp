#include "events/EventPlayButton.h"

#include <utility>

#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "host/SDKManager.h"
#include "ui/UiManager.h"

using namespace engine;

void EventPlayButton::bind(Node* layoutRoot, int triesLeft, std::function<bool()> enter) {
    auto* button = dynamic_cast<Widget*>(UiManager::GetChildByName(layoutRoot, "Play_Button"));
    if (!button) return;
    button->setEnabled(triesLeft >= 1);
    button->addClickEventListener([enter = std::move(enter)](Ref*) {
        AudioManager* audio = AudioManager::shareManager();
        audio->PlayVoiceEffect("voice/Tap_Button", false);
        audio->stopAllAudio();
        if (enter()) startLoading();
    });
}

void EventPlayButton::startLoading() {
    const LoadingType type = SDKManager::hasNative() ? kLoadingSceneChangeWithAd : kLoadingSceneChange;
    if (Scene* loading = LoadingScene::createSceneWithType(type))
        Director::getInstance()->replaceScene(loading);
}
