#include "state/SaveFile.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>

#include "data/DBUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

std::atomic<bool> s_inMemory{false};
std::string s_path;  // of the last open; set before any worker or writer runs

const char* kMemory = ":memory:";

// Moves the file and a journal beside it out of the way; the kept path, or "" with why.
std::string keepAside(const std::string& path, std::string& why) {
    const std::string kept = FileUtils::getInstance()->keepAside(path, why);
    if (kept.empty()) return kept;
    // A journal left with the damaged file belongs to it: a fresh file must not find and replay it.
    const std::string journal = path + "-journal";
    struct stat st {};
    if (::stat(journal.c_str(), &st) == 0 && std::rename(journal.c_str(), (kept + "-journal").c_str()) != 0) {
        Log::error("DB", "%s could not be moved beside %s", journal.c_str(), kept.c_str());
    }
    return kept;
}

void openInMemory() {
    std::string reason;
    const int code = DBUtil::initDB(kMemory, &reason);
    if (!DBUtil::isOpen())
        Log::error("DB", "in-memory database cannot be opened (code %d: %s)", code, reason.c_str());
    s_inMemory = true;
}

}  // namespace

void SaveFile::open(const std::string& path) {
    s_inMemory = false;
    s_path = path;
    std::string reason;
    int code = DBUtil::retryWhileBusy(("opening " + path).c_str(), DBUtil::kStartAttempts,
                                      [&] { return DBUtil::initDB(path.c_str(), &reason); });
    if (code == 0 && DBUtil::isOpen()) {
        code = DBUtil::retryWhileBusy(("checking " + path).c_str(), DBUtil::kStartAttempts,
                                      [&] { return DBUtil::checkIntegrity(reason); });
    }
    if (DBUtil::isDamage(code)) {
        startFresh(reason);
        return;
    }
    if (code != 0 || !DBUtil::isOpen()) {
        DBUtil::closeDB();
        // Progress of this run is then kept for the run only; the unreadable file is left as it is.
        Log::error("DB", "%s cannot be opened (code %d: %s); running on an in-memory database", path.c_str(),
                   code, reason.c_str());
        openInMemory();
    }
}

bool SaveFile::startFresh(const std::string& why) {
    if (s_inMemory) return false;
    const std::string path = s_path;
    std::string kept;
    std::string problem;
    std::string reason;
    int code;
    if (DBUtil::isOpen()) {
        code =
            DBUtil::reopenAfter([&](const std::string& file) { kept = keepAside(file, problem); }, &reason);
    } else {
        // Not open: the open itself found the damage.
        kept = keepAside(path, problem);
        code = DBUtil::initDB(path.c_str(), &reason);
    }
    if (kept.empty()) {
        DBUtil::closeDB();
        Log::error("DB",
                   "%s is damaged (%s) and cannot be moved aside (%s); running on an in-memory database",
                   path.c_str(), why.c_str(), problem.c_str());
        openInMemory();
        return false;
    }
    if (code != 0 || !DBUtil::isOpen()) {
        DBUtil::closeDB();
        Log::error(
            "DB",
            "%s is damaged (%s), kept aside unchanged as %s; a fresh file cannot be opened (code %d: %s), "
            "running on an in-memory database",
            path.c_str(), why.c_str(), kept.c_str(), code, reason.c_str());
        openInMemory();
        return false;
    }
    Log::error("DB", "%s is damaged (%s); kept aside unchanged as %s, starting a fresh save", path.c_str(),
               why.c_str(), kept.c_str());
    return true;
}

void SaveFile::runInMemory(const std::string& why) {
    const std::string path = DBUtil::openPath();
    DBUtil::closeDB();
    Log::error("DB", "%s: %s; running on an in-memory database, the file is left as it is", path.c_str(),
               why.c_str());
    openInMemory();
}

bool SaveFile::inMemory() {
    return s_inMemory;
}

void SaveFile::reset() {
    s_inMemory = false;
    s_path.clear();
}
