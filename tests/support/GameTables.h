#pragma once

#include <functional>
#include <string>

#include "rapidjson/fwd.h"

namespace testing_support {

// The game's configuration tables for a test's own asset root: copied from the sample assets into
// kDataFolder there, so that a test may change a table before the game reads it.
class GameTables {
public:
    static constexpr const char* kDataFolder = "res/AllRes/Data";

    GameTables() = delete;

    // Every table of the game into assetRoot (which ends with a separator); adds kDataFolder to the search
    // paths.
    static void copyInto(const std::string& assetRoot);
    // Reads the copied table (its JSON), lets edit change it and writes it back.
    static void edit(const std::string& assetRoot, const std::string& table,
                     const std::function<void(rapidjson::Document&)>& edit);
    // Replaces the rows of one group of "continuousconfig" (rowsJson: a JSON array); fails the test when
    // there is no such group.
    static void setGroup(const std::string& assetRoot, const std::string& group, const std::string& rowsJson);
};

// The first column of the first row a query gives on a database file, as text ("NULL" for a null value,
// "" when there is no row). A connection of its own, opened and closed for the query.
std::string queryFile(const std::string& databasePath, const std::string& query);

}  // namespace testing_support
