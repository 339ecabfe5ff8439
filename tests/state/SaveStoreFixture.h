#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

// A save store over a fresh writable folder. Tests fill the file with SQL, read it into memory the way the
// loading does, and look at the file through a second connection after draining the I/O queue.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string savePath() const { return m_dir.file("Save.db"); }

    // Runs SQL on the store's own connection; fails the test when it fails.
    void sql(const std::string& statement);
    // Reads every table into its row list and builds the row indexes.
    void loadRows();
    // Waits for the I/O queue.
    void drain();

    // A second connection on the file (read-write, so a crashed writer's journal is rolled back): the first
    // column of every row, or every column of every row ("NULL" for a null value).
    std::vector<std::string> column(const std::string& query) const;
    std::vector<std::vector<std::string>> rows(const std::string& query) const;
    std::string value(const std::string& query) const;

    testing_support::TempDir m_dir;
};
