/*
 * Looks up keys in configuration rows without inserting anything: a lenient read falls back to one
 * shared empty value, while the strict look-ups log what is wrong before the container's own
 * checked access raises the error.
 */
#include "data/ConfigValue.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
// Shared by all failed reads, so the reference handed out does not dangle.
const Variant kEmpty;
}

const Variant& ConfigValue::read(const VariantMap& row, std::string_view key) {
    auto it = row.find(key);
    return it == row.end() ? kEmpty : it->second;
}

const Variant& ConfigValue::require(const VariantMap& row, std::string_view key, const char* table) {
    auto it = row.find(key);
    if (it != row.end()) return it->second;
    Log::error("Data", "table \"%s\": required key \"%.*s\" is missing", table, static_cast<int>(key.size()),
               key.data());
    return row.at(key);
}

const VariantList& ConfigValue::requireList(const VariantMap& row, std::string_view key, const char* table,
                                            const std::string& rowName, size_t least) {
    const Variant& value = require(row, key, table);
    const VariantList& list = value.asList();
    if (list.size() >= least) return list;
    const std::string held =
        value.getType() == Variant::Type::List ? "it holds " + std::to_string(list.size()) : "it is no list";
    Log::error("Data", "table \"%s\", %s: \"%.*s\" must be a list of at least %zu value(s); %s", table,
               rowName.c_str(), static_cast<int>(key.size()), key.data(), least, held.c_str());
    // With least 3 and two entries held, this asks for index 2, which is past the end. A least of
    // 0 has returned above, so the subtraction cannot wrap.
    static_cast<void>(list.at(least - 1));  // the range error
    return list;
}

const VariantMap* ConfigValue::asRow(const Variant& value) {
    return value.getType() == Variant::Type::Map ? &value.asMap() : nullptr;
}
