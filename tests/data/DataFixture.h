#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/DataManager.h"
#include "support/TempDir.h"

// A fresh configuration manager over table files written into a temporary asset tree, found through the
// search path the game's start-up adds.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "res/AllRes/Data/<name>.json".
    void writeTable(const std::string& name, const std::string& json) const;
    // The first loading wave for the named tables, in the order given, then the grouping.
    DataManager* readTables(std::initializer_list<const char*> names);
    // Both loading waves over all twelve tables.
    DataManager* loadAll();
    // A fresh manager, the asset tree kept.
    DataManager* restart();

    testing_support::TempDir m_dir;
};

// Every table and index of the loading, as the loading scene's workers build them.
void runLoadingWaves(DataManager* data);
