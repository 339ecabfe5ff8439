/*
 * Stores the target, then swaps in a loading scene; when that scene cannot be made, the running
 * one stays with the target already stored.
 */
#include "level/LevelExit.h"

#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

using namespace engine;

void LevelExit::toScene(int nextSceneId) {
    GlobalData::shareGlobalData()->nextSceneId = nextSceneId;
    const LoadingType type = SDKManager::hasNative() ? kLoadingSceneChangeWithAd : kLoadingSceneChange;
    if (Scene* loading = LoadingScene::createSceneWithType(type))
        Director::getInstance()->replaceScene(loading);
}
