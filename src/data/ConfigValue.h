#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

// Reading keys of stored configuration rows, which are never changed after loading.
class ConfigValue {
public:
    // The value under key, or an empty value (0, "" or false) when the row lacks it; the row is not touched.
    static const engine::Variant& read(const engine::VariantMap& row, std::string_view key);
    // A key the data must hold: logs the table and key, then fails with the strict look-up's error.
    static const engine::Variant& require(const engine::VariantMap& row, std::string_view key,
                                          const char* table);
    // A list the data must hold with at least `least` entries. A missing key is the strict look-up's
    // error; a value of another kind or a shorter list logs the table, the row and the key, then fails with
    // the list's range error, as the look-up of the missing entry would.
    static const engine::VariantList& requireList(const engine::VariantMap& row, std::string_view key,
                                                  const char* table, const std::string& rowName,
                                                  size_t least);
    // The row as a map, or null when the value is not one.
    static const engine::VariantMap* asRow(const engine::Variant& value);
};
