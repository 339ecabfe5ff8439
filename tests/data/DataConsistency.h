#pragma once

#include <string>
#include <vector>

class DataManager;

// What the game relies on between its tables (stations, stages, dishes, orders, unlocks, tutorials, tasks,
// texts), checked on loaded data. Answers one line per broken link.
std::vector<std::string> findBrokenLinks(DataManager* data, int restaurants);

// Keys present in the files of a data folder that their table does not keep: a typo there is silently lost.
std::vector<std::string> findDroppedKeys(const std::string& folder);
