#include "data/ConfigValue.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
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

const VariantMap* ConfigValue::asRow(const Variant& value) {
    return value.getType() == Variant::Type::Map ? &value.asMap() : nullptr;
}
