#pragma once

#include <string>

#include "LoadingWaves.h"
#include "app/AppDelegate.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "state/GlobalData.h"

// The game as a bench run starts it: fresh singletons over the sample tree, a save under writablePath, a
// fixed clock, workers run inline, the design-sized view stepping at the frame interval and the loading's
// data work done. Returns the save store.
inline GlobalData* startBenchWorld(const std::string& writablePath) {
    using namespace engine;
    Log::setQuiet(true);
    SingletonRegistry::resetAll();
    AppDelegate::composeGame();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(std::string(SW_SOURCE_DIR) + "/assets");
    for (const std::string& path : AppDelegate::searchPaths()) files->addSearchPath(path);
    files->setWritablePath(writablePath);
    DeviceClock::setFixed(DateUtils::GetStampTime(2026, 3, 1, 10, 0, 0));
    WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);

    Director* director = Director::getInstance();
    GLView* view = GLView::createWithRect(
        "bench", Rect(0.0f, 0.0f, AppDelegate::kDesignWidth, AppDelegate::kDesignHeight), 1.0f);
    director->setOpenGLView(view);
    view->setDesignResolutionSize(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight,
                                  ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(AppDelegate::kFrameInterval);

    // Made here, on this thread, as the loading scene makes them before its workers start.
    DataManager::shareDataManager();
    GlobalData* store = GlobalData::shareGlobalData();
    runLoadingWaves();
    LoadingScene::updateFinishData();
    return store;
}

// Leaves the running scene for an empty one and takes the world down.
inline void endBenchWorld() {
    using namespace engine;
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->step(AppDelegate::kFrameInterval);
    TaskPool::destroyInstance();
    DBUtil::closeDB();
    SingletonRegistry::resetAll();
}
