/*
 * Replaces the running scene with a loading scene, taking the advertisement variant when the host
 * has a native one; if no loading scene can be created, the current scene stays.
 */
#include "events/EventPlayButton.h"

#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"

using namespace engine;

void EventPlayButton::startLoading() {
    const LoadingType type = SDKManager::hasNative() ? kLoadingSceneChangeWithAd : kLoadingSceneChange;
    if (Scene* loading = LoadingScene::createSceneWithType(type))
        Director::getInstance()->replaceScene(loading);
}
