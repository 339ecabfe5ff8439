#pragma once

#include <string_view>
#include <vector>

// One configuration table: its name (the file is "<name>.json") and the keys its objects keep, at every
// depth.
struct ConfigTableKeys {
    const char* name;
    const char* const* keys;
    int count;

    bool accepts(std::string_view key) const;

    // The twelve tables in the order the loading reads them.
    static const std::vector<ConfigTableKeys>& all();
    // The entry of that name, or null for a name outside the twelve.
    static const ConfigTableKeys* find(std::string_view name);
    // Position in all(), or -1.
    static int indexOf(std::string_view name);
};
