#include "data/ConfigValue.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
const Variant kEmpty;
}

const Variant& ConfigValue::read(const VariantMap& row, const std::string& key) {
    auto it = row.find(key);
    return it == row.end() ? kEmpty : it->second;
}

const Variant& ConfigValue::require(const VariantMap& row, const std::string& key, const char* table) {
    if (!row.contains(key)) {
        Log::error("Data", "table \"%s\": required key \"%s\" is missing", table, key.c_str());
    }
    return row.at(key);
}

const VariantMap* ConfigValue::asRow(const Variant& value) {
    return value.getType() == Variant::Type::Map ? &value.asMap() : nullptr;
}
