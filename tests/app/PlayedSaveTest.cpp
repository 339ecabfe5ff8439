/*
 * Puts the game through runs in its own process and looks at what each leaves behind. SetUp plays
 * once in the folder "base"; copyBase gives a test its own copy, which sqlOn can change before the
 * next play. The run's name ties the pieces together: its folder, script and log sit side by side
 * in the temporary directory, so play, value, logLines and log must be given the same one.
 */
#include "PlayedSaveTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "support/ChildProcess.h"
#include "support/DesktopHostRun.h"
#include "support/GameTables.h"

namespace fs = std::filesystem;

void sqlOn(const std::string& path, const std::string& statement) {
    sqlite3* db = nullptr;
    // No create flag: a wrong path fails here instead of leaving a new empty database.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << statement << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void PlayedSaveTest::SetUp() {
    ASSERT_EQ(play("base", kPlay), 0) << m_err;
    // An exit code of 0 alone would not show that the run got as far as writing its save.
    ASSERT_EQ(value("base", "select count(*) from userdata"), "1");
}

void PlayedSaveTest::copyBase(const std::string& name) {
    // With no overwrite option, a file already there makes the copy throw, so each name is copied
    // to once.
    fs::copy(folder("base"), folder(name), fs::copy_options::recursive);
}

std::string PlayedSaveTest::copyAssets(const std::string& name) {
    const std::string root = m_dir.path() + name + "-assets";
    fs::copy(SW_TEST_ASSETS, root, fs::copy_options::recursive);
    return root;
}

std::string PlayedSaveTest::arguments(const std::string& name, const std::string& script,
                                      const std::string& assets) {
    // The unnamed stream closes at the end of this statement, so the script is on disk before a
    // host can be started with it.
    std::ofstream(m_dir.file(name + ".script")) << script;
    return "--assets '" + assets + "' --writable '" + folder(name) + "' --log '" + m_dir.file(name + ".log") +
           "' --script '" + m_dir.file(name + ".script") + "'";
}

int PlayedSaveTest::play(const std::string& name, const std::string& script, const std::string& assets) {
    testing_support::DesktopHostRun host(m_dir.path());
    const int code = host.run(arguments(name, script, assets));
    m_err = host.err();
    return code;
}

std::string PlayedSaveTest::value(const std::string& name, const std::string& query) const {
    return testing_support::queryFile(save(name), query);
}

std::vector<std::string> PlayedSaveTest::logLines(const std::string& name,
                                                  const std::string& fragment) const {
    std::vector<std::string> lines;
    std::ifstream in(m_dir.file(name + ".log"));
    for (std::string line; std::getline(in, line);)
        if (line.find(fragment) != std::string::npos) lines.push_back(line);
    return lines;
}

std::string PlayedSaveTest::log(const std::string& name) const {
    return testing_support::readFile(m_dir.file(name + ".log"));
}
