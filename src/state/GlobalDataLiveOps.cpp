#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/GlobalData.h"

using namespace engine;

void GlobalData::updateglobalCallBack(float /*elapsed*/) {
    if (!actionQueueRunning) return;
    if (actionQueue.empty()) {
        actionQueueRunning = false;
        return;
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;  // kept for the next tick
    std::shared_ptr<Action> action = actionQueue.front();
    actionQueue.pop_front();
    scene->runAction(action.get());
}

void GlobalData::updateglobalData(float elapsed) {
    // The rows and tables are not there before the first loading has finished.
    if (!isDataLoaded) return;
    sessionPlaySeconds += elapsed;
    secondsSinceLoad += elapsed;
    updatepaydata();
    updateInteriorUpGradeData();
}
