/*
 * Plays a little progress, shuts the game down, and has a second process read the same save folder
 * and report what it finds. Parent and child each turn their store into text with progressOf, and
 * the parent compares the two strings. The folder travels to the child in an environment variable,
 * and the child's answer comes back in reopened.txt. The parent must stop before the child starts,
 * so that the child works from the saved file alone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "ProgressFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"

using namespace engine;

namespace {

// Names the variable that carries the save folder to the child; when it is unset, the child test
// skips itself.
const char* const kDirVariable = "SW_ROUNDTRIP_DIR";

// What a player would notice after a restart: balances, experience, stars and owned levels.
std::string progressOf(GlobalData* store) {
    // Rows are written in the order the store holds them, so a reload that returns the same rows
    // in another order also changes the text.
    std::ostringstream out;
    const VariantMap& player = store->getPlayerData();
    for (const char* column : {"glod", "diamond", "level", "curexp", "maxexp"}) {
        out << column << "=" << player.at(column).asInt() << ";";
    }
    for (const Variant& row : store->chapterRows) {
        const VariantMap& chapter = row.asMap();
        out << "chapter " << chapter.at("shopid").asInt() << "/" << chapter.at("chapterid").asInt() << "="
            << chapter.at("starlv").asInt() << ";";
    }
    for (const VariantList* rows : {&store->foodRows, &store->equipmentRows, &store->interiorRows}) {
        for (const Variant& row : *rows) {
            const VariantMap& material = row.asMap();
            out << "material " << material.at("shopid").asInt() << "/" << material.at("materialid").asInt()
                << "=" << material.at("materiallv").asInt() << ";";
        }
    }
    for (const Variant& row : store->shopRows) {
        out << "shop " << row.asMap().at("shopid").asInt() << "=" << row.asMap().at("shopstatus").asInt()
            << ";";
    }
    return out.str();
}

}  // namespace

class SaveRoundTripTest : public ProgressTest {};

TEST_F(SaveRoundTripTest, ASaveReopenedByANewProcessGivesBackTheSameProgress) {
    GlobalData* store = start();
    ASSERT_TRUE(store->updateUserData(500, 20, 260));  // passes levels 2 and 3
    ASSERT_TRUE(store->updateUserData(-120, -4, 0));
    (*store->getChapterDatabyid(1, 1))["starlv"] = 3;
    store->FlushChapterData(1, 1, true);
    (*store->getChapterDatabyid(1, 2))["starlv"] = 0;
    // 0 differs from the column's default of -1, so this row shows that a zero is kept as a zero.
    store->FlushChapterData(1, 2, true);
    (*store->getFoodDatabyid(1, 1001))["materiallv"] = 2;
    store->FlushFoodData(1, 1001, true);
    (*store->getEquipmentDatabyid(1, 2001))["materiallv"] = 1;
    store->FlushEquipmentData(1, 2001, true);
    (*store->getInteriorDatabyid(1, 10001))["materiallv"] = 0;
    store->FlushInteriorData(1, 10001, true);
    // Taken from the live store before stop(), since this text is what the child's report is
    // measured against.
    const std::string played = progressOf(store);
    EXPECT_NE(played.find("glod=430;diamond=19;level=3;curexp=10;maxexp=200;"), std::string::npos) << played;
    stop();

    // The child's own test report would read as the parent's; it is kept beside the save instead.
    ASSERT_EQ(testing_support::runThisProgramsTest("SaveRoundTripChild.ReportsTheProgressItReads",
                                                   kDirVariable, m_dir.path(), 30, m_dir.file("child.log")),
              0)
        << testing_support::readFile(m_dir.file("child.log"));
    EXPECT_EQ(testing_support::readFile(m_dir.file("reopened.txt")), played);
}

// The second half, in its own process: a fresh start over the folder the first half left.
TEST(SaveRoundTripChild, ReportsTheProgressItReads) {
    const char* dir = std::getenv(kDirVariable);
    if (!dir) GTEST_SKIP() << "started by SaveRoundTripTest in a process of its own";
    Log::setQuiet(true);
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(dir);
    files->setAssetRoot(dir);
    files->addSearchPath("res/AllRes/Data");
    setLocalTime(2026, 3, 1, 10, 0);
    GlobalData* store = testing_support::startGame();
    // The folder must end in a slash, as the file name is appended directly. The temporary stream
    // closes at the end of this statement, so the report is complete before the queue is drained.
    std::ofstream(std::string(dir) + "reopened.txt") << progressOf(store);
    TaskPool::getInstance()->drain();
}
