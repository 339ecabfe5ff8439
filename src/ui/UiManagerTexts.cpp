#include <string>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/TextBMFont.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The formatting operations write into a work buffer of this size; longer results are cut to one byte less.
constexpr size_t kFormatBuffer = 102400;
const char* const kDefaultFont = "describe.fnt";
const char* const kUnpackingNotice = "解压资源包中，请耐心等待(过程不消耗流量)";

const VariantMap* rowOf(const std::string& key) {
    if (key.empty()) return nullptr;
    return DataManager::shareDataManager()->getTextDescMapByStrKey(key);
}

// The language column and "Type" are keys every text row must have.
std::string textOf(const VariantMap& row) {
    return ConfigValue::require(row, GlobalData::shareGlobalData()->getcurLanguage(), "Language").asString();
}

std::string fontOf(const VariantMap& row) {
    return ConfigValue::require(row, "Type", "Language").asString() + ".fnt";
}

bool writesText(const std::string& type) {
    return type == "describe" || type == "title" || type == "label";
}

}  // namespace

std::string UiManager::getStrByKey(const std::string& key) {
    const VariantMap* row = rowOf(key);
    return row ? textOf(*row) : std::string();
}

std::string UiManager::formatByKey(const std::string& key, const std::vector<TextFormat::Arg>& args) {
    const VariantMap* row = rowOf(key);
    if (!row) return std::string();
    return TextFormat::format(textOf(*row), args, kFormatBuffer - 1);
}

void UiManager::setBMFontValue(TextBMFont* label, const std::string& key, const std::string& tail,
                               const std::string& head) {
    if (!label) return;
    if (key.empty()) {
        label->setFntFile(kDefaultFont);
        label->setString(head + tail);
        return;
    }
    const VariantMap* row = rowOf(key);
    if (!row) return;
    const std::string text = textOf(*row);
    label->setFntFile(fontOf(*row));
    if (writesText(ConfigValue::read(*row, "Type").asString())) label->setString(head + text + tail);
}

void UiManager::setFormatBMFontValueWithArgs(TextBMFont* label, const std::string& key,
                                             const std::vector<TextFormat::Arg>& args) {
    if (!label) return;
    const VariantMap* row = rowOf(key);
    if (!row) return;
    const std::string format = textOf(*row);
    label->setFntFile(fontOf(*row));
    label->setString(TextFormat::format(format, args, kFormatBuffer - 1));
}

void UiManager::setBMFontValueManual(TextBMFont* label, int kind) {
    if (!label || kind != 0) return;
    label->setFntFile(kDefaultFont);
    label->setString(kUnpackingNotice);
}

std::vector<std::string> UiManager::splitStr(const std::string& text, const std::string& separator) {
    // An empty separator would find itself everywhere; the text stays one piece.
    if (separator.empty() || text.size() < separator.size() || text.find(separator) == std::string::npos)
        return {text};
    std::vector<std::string> pieces;
    const std::string walked = text + separator;
    size_t position = 0;
    while (position < walked.size()) {
        const size_t found = walked.find(separator, position);
        pieces.push_back(walked.substr(position, found - position));
        position = found + separator.size();
    }
    return pieces;
}

std::string UiManager::InsertEnter(int count, const std::string& text) {
    // Counted in characters, so a break never splits the bytes of one; the layouts' texts are mostly
    // three-byte characters, which makes this the same as breaking every 3 x count bytes for them.
    if (count <= 0 || text.size() <= static_cast<size_t>(count)) return text;
    const size_t maxBreaks = text.size() / (3 * static_cast<size_t>(count));
    std::string out;
    size_t characters = 0;
    size_t breaks = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && characters > 0 && characters % static_cast<size_t>(count) == 0 &&
            breaks < maxBreaks) {
            out += '\n';
            ++breaks;
        }
        if (startsCharacter) ++characters;
        out += text[i];
    }
    return out;
}
