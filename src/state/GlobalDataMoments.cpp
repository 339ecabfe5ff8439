/*
 * Reads moments from table rows and writes them back. The writer leaves decimal text, while the
 * reader also takes numbers and booleans, so a column may hold any of these types. Whatever cannot
 * be read as a moment becomes 0, with a warning in the log.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The whole text as a decimal number that fits 64 bits; surrounding spaces are allowed.
bool parseMoment(const std::string& text, int64_t& moment) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    // "12 " passes; "12x" and "12.5" stop at a character that is no space and fail.
    if (*end != '\0') return false;
    moment = value;
    return true;
}

}  // namespace

int64_t GlobalData::getStoredMoment(const VariantMap& row, const std::string& column) {
    const Variant& value = row.at(column);
    int64_t moment = 0;
    switch (value.getType()) {
        case Variant::Type::Int:
        case Variant::Type::Bool:
            return value.asInt();
        case Variant::Type::Float:
        case Variant::Type::Double:
            // NaN and infinity have no whole value, so they leave the switch and end as 0.
            if (std::isfinite(value.asDouble())) return truncateToWhole<int64_t>(value.asDouble());
            break;
        case Variant::Type::String:
            if (parseMoment(value.asString(), moment)) return moment;
            break;
        default:
            break;
    }
    // Once per column: the same row is read again every second.
    if (m_badMomentColumns.insert(column).second)
        Log::warn("DB", "time column \"%s\" holds %s, which is no moment; read as 0", column.c_str(),
                  value.describe().c_str());
    return 0;
}

void GlobalData::setStoredMoment(VariantMap& row, const std::string& column, int64_t moment) {
    row[column] = std::to_string(moment);
}
