#include "state/SaveWrites.h"

#include <atomic>

#include "data/DBUtil.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveFile.h"

using namespace engine;

namespace {

// A file found damaged during the run is replaced once; a second damage in the fresh file means the storage
// itself fails, and its writes are then refused like any other.
std::atomic<bool> s_replaced{false};

void replaceDamagedFile(int code) {
    if (s_replaced.exchange(true)) return;
    if (!SaveFile::startFresh("a save write failed with code " + std::to_string(code))) return;
    GlobalData::shareGlobalData()->createSaveTables();
    // The rows belong to the engine thread; their copy for the fresh file is made there.
    EngineThread::perform([] { GlobalData::shareGlobalData()->rewriteSaveFromMemory(); });
}

// Until it is not busy; a stopping pool gives up (logged by the retry).
int untilNotBusy(const char* what, const std::function<int()>& attempt) {
    return DBUtil::retryWhileBusy(what, 0, attempt);
}

}  // namespace

void SaveWrites::run(const std::vector<SaveWrite>& writes, bool oneTransaction) {
    if (oneTransaction) {
        const int code =
            untilNotBusy("a group of save writes", [&] { return DBUtil::updateDataGroup(writes); });
        if (DBUtil::isDamage(code)) replaceDamagedFile(code);
        return;
    }
    for (const SaveWrite& write : writes) {
        const int code =
            untilNotBusy("a save write", [&] { return DBUtil::updateData(write.sql, write.values); });
        if (DBUtil::isDamage(code)) replaceDamagedFile(code);
    }
}

void SaveWrites::runNow(const SaveWrite& write) {
    const int code = DBUtil::updateData(write.sql, write.values);
    if (DBUtil::isBusy(code)) {
        Log::warn("DB", "a save write found the database busy (code %d); it goes to the I/O queue", code);
        TaskPool::getInstance()->enqueueIO([write] { run({write}, false); });
    } else if (DBUtil::isDamage(code)) {
        replaceDamagedFile(code);
    }
}
