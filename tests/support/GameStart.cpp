/*
 * Starts and clears the game's shared singletons for tests. The tables are read and indexed before
 * the save is opened, and the store is returned filled.
 */
#include "support/GameStart.h"

#include "app/AudioManager.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "state/GlobalData.h"

namespace testing_support {

GlobalData* startGame() {
    DataManager* data = DataManager::shareDataManager();
    data->readAllTables();
    data->initAllKeyData();
    GlobalData* store = GlobalData::shareGlobalData();
    store->createDB();
    store->initDBData();
    return store;
}

// The order matters: the task queue goes before the save database is closed, so no queued task
// outlives the connection.
void resetGame() {
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
    engine::TaskPool::destroyInstance();
    DBUtil::closeDB();
    engine::UserDefault::destroyInstance();
    AudioManager::destroyInstance();
    engine::AudioEngine::reset();
}

}  // namespace testing_support
