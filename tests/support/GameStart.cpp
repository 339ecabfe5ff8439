#include "support/GameStart.h"

#include "data/DataManager.h"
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

}  // namespace testing_support
