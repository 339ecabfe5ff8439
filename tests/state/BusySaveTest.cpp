// Another program holding the save file, and a file damaged during the run: nothing read under a lock is
// taken for empty, no write is lost to a lock, and a damaged file goes aside while the rows in memory carry
// on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "ProgressFixture.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "support/ChildProcess.h"

using namespace engine;

namespace {

int count(const std::vector<std::string>& lines, const std::string& fragment) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

class BusySaveTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Each try gives up quickly; the retries' waits are the test's.
        DBUtil::setBusyTimeout(10);
    }
    void TearDown() override {
        DBUtil::setRetryWait(nullptr);
        release();
        DBUtil::setBusyTimeout(5000);
        ProgressTest::TearDown();
    }

    // A second connection, as another program would hold it, takes the whole file.
    void lock() {
        ASSERT_EQ(sqlite3_open_v2(savePath().c_str(), &m_other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_other, "begin exclusive;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        if (!m_other) return;
        sqlite3_exec(m_other, "commit;", nullptr, nullptr, nullptr);
        sqlite3_close(m_other);
        m_other = nullptr;
    }
    // The retries wait for nobody: the other program lets go before try n + 1 (never with n = 0).
    void releaseBeforeTry(int n) {
        DBUtil::setRetryWait([this, n](int attempt) {
            ++m_waits;
            if (n > 0 && attempt >= n) release();
            return true;
        });
    }

    // A first start that leaves progress on disk: 123 gold, the bun at level 2.
    void startWithProgress() {
        GlobalData* store = start();
        store->getPlayerData()["glod"] = 123;
        store->FlushUserData(true);
        (*store->getFoodDatabyid(1, 1001))["materiallv"] = 2;
        store->FlushFoodData(1, 1001, true);
        stop();
    }

    sqlite3* m_other = nullptr;
    int m_waits = 0;
};

struct LockCase {
    const char* what;
    int releaseBefore;                  // the try before which the lock goes
    std::function<void()> whileLocked;  // takes the lock and does what the game does meanwhile
    const char* logged;                 // the line saying it waits
    std::function<void()> check;
};

TEST_F(BusySaveTest, WhatFindsTheSaveLockedWaitsForItAndLandsOnceItIsFree) {
    const LockCase cases[] = {
        {"the file opened while locked", 1,
         [this] {
             lock();
             start();
         },
         "Save.db: the database is busy (code 5), trying again",
         [this] {
             EXPECT_EQ(value("select count(*) || '/' || glod from userdata"), "1/123");
             EXPECT_EQ(m_store->userRows.size(), 1u);
         }},
        {"the save loaded while locked", 3,
         [this] {
             // Locked after the file was opened and checked, before its tables are counted and read.
             stop();
             DataManager::shareDataManager()->readAllTables();
             DataManager::shareDataManager()->initAllKeyData();
             m_store = GlobalData::shareGlobalData();
             m_store->createDB();
             lock();
             m_store->initDBData();
         },
         "transaction begin: the database is busy (code 5), trying again",
         [this] {
             EXPECT_EQ(value("select count(*) || '/' || glod from userdata"), "1/123");
             EXPECT_EQ(value("select count(*) from fooddata"), "2") << "no default rows on top of the saved";
             EXPECT_EQ(value("select materiallv from fooddata where shopid = 1 and materialid = 1001"), "2");
             EXPECT_EQ(m_store->userRows.size(), 1u);
             EXPECT_EQ(m_store->getPlayerData().at("glod").asInt(), 123);
         }},
        {"two queued writes of the player", 2,
         [this] {
             m_store = start();
             lock();
             m_store->getPlayerData()["glod"] = 200;
             m_store->FlushUserData(true);
             m_store->getPlayerData()["glod"] = 300;
             m_store->FlushUserData(true);
             drain();
         },
         "a save write: the database is busy (code 5), trying again",
         [this] { EXPECT_EQ(value("select glod from userdata"), "300") << "the later write last"; }},
        {"a write group", 2,
         [this] {
             m_store = start();
             lock();
             {
                 SaveWriteGroup group;
                 m_store->getPlayerData()["diamond"] = 9;
                 m_store->FlushUserData(true);
                 (*m_store->getFoodDatabyid(1, 1001))["materiallv"] = 3;
                 m_store->FlushFoodData(1, 1001, true);
             }
             drain();
         },
         "a group of save writes: the database is busy (code 5), trying again",
         [this] {
             EXPECT_EQ(value("select diamond from userdata"), "9");
             EXPECT_EQ(value("select materiallv from fooddata where shopid = 1 and materialid = 1001"), "3");
         }},
        {"a write made at once", 1,
         [this] {
             m_store = start();
             lock();
             (*m_store->getFoodDatabyid(1, 1001))["materiallv"] = 4;
             m_store->FlushFoodData(1, 1001, false);
             drain();
         },
         "a save write found the database busy (code 5); it goes to the I/O queue",
         [this] {
             EXPECT_EQ(value("select materiallv from fooddata where shopid = 1 and materialid = 1001"), "4");
         }},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        startWithProgress();
        m_waits = 0;
        releaseBeforeTry(c.releaseBefore);
        Log::startCapture();
        c.whileLocked();
        const std::vector<std::string> log = Log::stopCapture();
        EXPECT_EQ(count(log, c.logged), 1) << ::testing::PrintToString(log);
        EXPECT_EQ(count(log, "in-memory"), 0);
        EXPECT_GE(m_waits, 1);
        EXPECT_EQ(m_other, nullptr) << "the lock was let go";
        c.check();
        stop();
        std::filesystem::remove(savePath());
    }
}

// A lock that is never let go: the start gives up after its tries and plays in memory, and the file keeps
// every byte.
TEST_F(BusySaveTest, ASaveThatStaysLockedIsLeftAloneAndTheRunPlaysInMemory) {
    startWithProgress();
    const std::string before = testing_support::readFile(savePath());
    lock();
    releaseBeforeTry(0);
    Log::startCapture();
    GlobalData* store = start();
    const std::vector<std::string> log = Log::stopCapture();
    EXPECT_EQ(count(log, "still busy after 10 tries"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(count(log, "running on an in-memory database"), 1);
    EXPECT_EQ(m_waits, 9);
    ASSERT_EQ(store->userRows.size(), 1u);
    store->getPlayerData()["glod"] = 5;
    store->FlushUserData(true);
    drain();
    release();
    EXPECT_TRUE(testing_support::readFile(savePath()) == before);
    EXPECT_EQ(value("select glod from userdata"), "123");
}

// Damage found while the game runs: the file goes aside as it was, and the rows in memory, with the change
// whose write found the damage, fill a fresh file.
TEST_F(BusySaveTest, DamageFoundByAWriteKeepsTheFileAsideAndTheRowsInMemoryFillAFreshOne) {
    GlobalData* store = start();
    store->getPlayerData()["glod"] = 77;
    store->FlushUserData(true);
    drain();

    // Random bytes over the player table's page, and the file's change counter moved on, as another writer
    // would leave it, so the connection reads the page again.
    const int page = std::stoi(value("select rootpage from sqlite_master where name = 'userdata'"));
    const int size = std::stoi(value("pragma page_size"));
    {
        std::mt19937 random(5u);
        std::string bytes(static_cast<size_t>(size), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        std::fstream file(savePath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(page - 1) * size);
        file.write(bytes.data(), size);
        file.seekg(24);
        unsigned char counter[4];
        file.read(reinterpret_cast<char*>(counter), 4);
        counter[3] = static_cast<unsigned char>(counter[3] + 1);
        file.seekp(24);
        file.write(reinterpret_cast<char*>(counter), 4);
    }
    const std::string damaged = testing_support::readFile(savePath());

    Log::startCapture();
    store->getPlayerData()["glod"] = 88;
    store->FlushUserData(true);
    drain();
    EngineThread::drain();  // the rows are copied for the fresh file on the engine thread
    drain();
    const std::vector<std::string> log = Log::stopCapture();

    const std::string kept = savePath() + ".damaged-1";
    EXPECT_EQ(count(log, "is damaged (a save write failed with code 11); kept aside unchanged as " + kept), 1)
        << ::testing::PrintToString(log);
    EXPECT_TRUE(testing_support::readFile(kept) == damaged) << "the kept file holds the bytes it had";
    EXPECT_EQ(value("pragma quick_check"), "ok");
    EXPECT_EQ(value("select count(*) || '/' || glod from userdata"), "1/88");
    EXPECT_EQ(value("select count(*) from fooddata"), std::to_string(store->foodRows.size()));
    EXPECT_EQ(value("select count(*) from chapterdata"), std::to_string(store->chapterRows.size()));

    // The writes after it land in the fresh file.
    store->getPlayerData()["glod"] = 99;
    store->FlushUserData(true);
    drain();
    EXPECT_EQ(value("select glod from userdata"), "99");
}

}  // namespace
