#include <cctype>
#include <climits>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
// atoi's reading, but saturating instead of overflowing on a long run of digits.
long long readNumber(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        if (value < INT_MAX) value = value * 10 + (*text - '0');
    }
    return negative ? -value : value;
}
}  // namespace

const VariantMap* DataManager::getTextDescMapByStrKey(std::string key) {
    // The first four characters stand for "text" and are not compared.
    if (key.size() < 4) return nullptr;
    const long long number = readNumber(key.c_str() + 4);
    const VariantList& rows = tableRows(kLanguage);
    if (number < 1 || number > static_cast<long long>(rows.size())) return nullptr;
    return ConfigValue::asRow(rows[static_cast<size_t>(number - 1)]);
}

std::string DataManager::getTextDescByStrKey(std::string key) {
    const VariantMap* row = getTextDescMapByStrKey(std::move(key));
    if (!row) return "";
    return ConfigValue::read(*row, GlobalData::shareGlobalData()->getcurLanguage()).asString();
}
