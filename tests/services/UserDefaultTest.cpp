/*
 * Checks that settings reach the disk on a flush and read back unchanged, and that a missing or
 * damaged file gives the caller's defaults. Several tests set values, flush, and then drop the
 * singleton through reopen(), so that the next read has to come from the file. One test splits its
 * work over two processes: the parent hands its writable folder to a child in an environment
 * variable, the child writes, flushes and exits, and the parent reads what was left on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ServicesTest.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/ChildProcess.h"

namespace services_test {
namespace {

using engine::FileUtils;
using engine::Log;
using engine::UserDefault;

const char* kChildDir = "SW_SETTINGS_CHILD_DIR";
// Quotes, a newline, a tab, a backslash and bytes above 0x7f: characters that a JSON writer has to
// escape or pass through without changing them.
const char* kOddText = "Zo\xc3\xab said \"hi\"\n\t\\ \xf0\x9f\x8d\x94";

class UserDefaultTest : public ServicesTest {
protected:
    // What the next launch sees: the store read afresh from the file.
    UserDefault* reopen() {
        // Pointers taken from getInstance() before this call are dead after it; go on with the one
        // returned here.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    void writeSettingsFile(const std::string& bytes) {
        // Truncating keeps the tail of a longer earlier file from surviving behind shorter bytes.
        // The stream is a temporary, so the file is written and closed by the end of the
        // statement.
        std::ofstream(m_writable.file(UserDefault::kFileName), std::ios::binary | std::ios::trunc) << bytes;
    }
};

// The other half of the next test: runs only in the child process that the test starts.
TEST(SettingsWriterProcess, DISABLED_WritesAndFlushes) {
    const char* dir = std::getenv(kChildDir);
    // Without the variable there is no folder to write to, as when somebody runs the disabled
    // tests by hand.
    if (!dir) GTEST_SKIP() << "started only by SettingsSurviveTheProcess";
    FileUtils::getInstance()->setWritablePath(dir);
    auto* store = UserDefault::getInstance();
    store->setBoolForKey("MusicOn", false);
    store->setIntegerForKey("MusicValue", 35);
    store->setFloatForKey("volume", 0.1f);
    store->setStringForKey("note", kOddText);
    store->setBoolForKey("isfirstload", false);
    ASSERT_TRUE(store->flush());
    std::_Exit(0);  // ended at once: nothing but the flush may have saved the values
}

TEST_F(UserDefaultTest, SettingsSurviveTheProcess) {
    ASSERT_EQ(testing_support::runThisProgramsTest("SettingsWriterProcess.DISABLED_WritesAndFlushes",
                                                   kChildDir, m_writable.path()),
              0);

    // First asked for after the child has ended, so the store loads the file the child wrote. The
    // defaults passed below differ from the written values, so a lost key shows: MusicValue would
    // read 100, not 35.
    auto* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("MusicOn", true));
    EXPECT_EQ(store->getIntegerForKey("MusicValue", 100), 35);
    EXPECT_EQ(store->getFloatForKey("volume", 1.0f), 0.1f);  // exactly the same float
    EXPECT_EQ(store->getStringForKey("note"), kOddText);
    EXPECT_FALSE(store->getBoolForKey("isfirstload", true));
    EXPECT_TRUE(store->getBoolForKey("EffectOn", true));  // never written: the default
}

TEST_F(UserDefaultTest, ARelativeWritablePathIsTakenFromTheWorkingFolderAndSettingsReadBack) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_writable.path());
    FileUtils::getInstance()->setWritablePath("save");
    // Built while the working folder is still the temporary one, and from current_path(), which
    // may spell that folder differently from m_writable.path(), for example where a symbolic link
    // is involved.
    const std::string expected = (std::filesystem::current_path() / "save").string() + "/";
    // Going back before the path is read shows that the relative path was resolved when it was
    // set, not at each use.
    std::filesystem::current_path(before);
    // The asset root (another folder) and the working folder have no say in where settings live.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), expected);

    UserDefault::getInstance()->setIntegerForKey("MusicValue", 35);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    EXPECT_TRUE(
        std::filesystem::is_regular_file(m_writable.file(std::string("save/") + UserDefault::kFileName)));
    EXPECT_EQ(reopen()->getIntegerForKey("MusicValue", 100), 35);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefaults) {
    auto* store = UserDefault::getInstance();
    // The same absent key is asked for with true and with false, so a fixed answer could not pass
    // both.
    EXPECT_TRUE(store->getBoolForKey("MusicOn", true));
    EXPECT_FALSE(store->getBoolForKey("MusicOn", false));
    EXPECT_EQ(store->getIntegerForKey("EffectValue", 100), 100);
    EXPECT_EQ(store->getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store->getStringForKey("coltitle", "none"), "none");
    EXPECT_EQ(store->getIntegerForKey("maxlv"), 0);
}

TEST_F(UserDefaultTest, ValuesSetButNotFlushedAreNotOnDiskUntilTheFlush) {
    auto* store = UserDefault::getInstance();
    store->setIntegerForKey("maxlv", 103);
    EXPECT_EQ(store->getIntegerForKey("maxlv"), 103);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(store->getFilePath()));
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("maxlv", 104);
    // A second store on the same path, beside the singleton, knows only what the file holds: 103,
    // while the singleton already has 104 in memory.
    UserDefault fromDisk(store->getFilePath());
    EXPECT_EQ(fromDisk.getIntegerForKey("maxlv"), 103);
}

TEST_F(UserDefaultTest, AnUnreadableFileGivesDefaultsAndALogLine) {
    auto* store = UserDefault::getInstance();
    store->setIntegerForKey("MusicValue", 35);
    store->setStringForKey("note", "kept");
    ASSERT_TRUE(store->flush());
    std::string good = FileUtils::getInstance()->getStringFromFile(store->getFilePath());
    ASSERT_GT(good.size(), 10u);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first two cases cut a file that a real flush wrote. The last is valid JSON with a usable
    // MusicValue of 35, yet one nested value rejects the whole file, so MusicValue reads as the
    // default 100.
    const Case kCases[] = {
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the last brace", good.substr(0, good.size() - 1)},
        {"not JSON", "\x01\x02garbage"},
        {"a list at the top", "[1,2,3]"},
        {"a nested value", "{\"MusicValue\":35,\"note\":{\"x\":1}}"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(c.bytes);
        // Capture has to start before reopen(), or a line logged while the file is loaded would be
        // missed.
        Log::startCapture();
        store = reopen();
        EXPECT_EQ(store->getIntegerForKey("MusicValue", 100), 100);
        EXPECT_EQ(store->getStringForKey("note", "default"), "default");
        EXPECT_TRUE(Log::capturedContains("unreadable")) << "no log line";
        Log::stopCapture();
    }

    // The next flush replaces the broken file with a whole one.
    store->setIntegerForKey("MusicValue", 60);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("MusicValue", 100), 60);
}

TEST_F(UserDefaultTest, AFlushLeavesOnlyTheFinishedFile) {
    auto* store = UserDefault::getInstance();
    // The first flush creates the file and the next two replace it, so both ways are covered. A
    // temporary file left by one of them would raise the count above 1.
    for (int i = 0; i < 3; ++i) {
        store->setIntegerForKey("k", i);
        ASSERT_TRUE(store->flush());
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_writable.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), UserDefault::kFileName);
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(reopen()->getIntegerForKey("k"), 2);
}

}  // namespace
}  // namespace services_test
