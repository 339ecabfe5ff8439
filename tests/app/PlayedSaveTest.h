#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

// Runs of the game's own process (the desktop host) on save folders of the test's own: a base save as a first
// run leaves it, copies of it to change before a run, and what a run left in the save and in its log.
class PlayedSaveTest : public ::testing::Test {
protected:
    // To the main map: the first loading made, the save read and written.
    static constexpr const char* kPlay = "wait 3.5\ntap Play_Button\nwait 8\n";
    // The same, then the developer's grant of 50000 diamonds: the run's progress.
    static constexpr const char* kPlayAndGrant =
        "wait 3.5\ntap Play_Button\nwait 8\nhost adddiamond\nwait 1\n";

    // Makes the base save.
    void SetUp() override;

    std::string folder(const std::string& name) const { return m_dir.path() + name + "/"; }
    std::string save(const std::string& name) const { return folder(name) + "Save.db"; }
    // A copy of the base folder (save and settings) under the name.
    void copyBase(const std::string& name);
    // A copy of the sample assets, for a run on changed tables; its root.
    std::string copyAssets(const std::string& name);

    // Plays the script in the named folder with the engine log kept; the exit code (-1: no normal end).
    int play(const std::string& name, const std::string& script, const std::string& assets = SW_TEST_ASSETS);
    // The command line of such a run, for one started without waiting.
    std::string arguments(const std::string& name, const std::string& script, const std::string& assets);

    // The first column of the first row the query gives on the named save.
    std::string value(const std::string& name, const std::string& query) const;
    // The lines of the named run's engine log holding the fragment, and the whole log.
    std::vector<std::string> logLines(const std::string& name, const std::string& fragment) const;
    std::string log(const std::string& name) const;

    testing_support::TempDir m_dir;
    std::string m_err;  // of the last run
};

// Runs SQL on a database file with a connection of its own; fails the test when it fails.
void sqlOn(const std::string& path, const std::string& statement);
