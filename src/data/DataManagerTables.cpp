#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstring>

#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
// The shipped tables nest six deep at most; far deeper input is broken and would only exhaust the stack.
constexpr int kMaxNesting = 256;
const VariantList kNoRows;
}  // namespace

bool DataManager::readDataFromFile(const char* name) {
    m_strcurfile = name ? name : "";
    const std::string file = m_strcurfile + ".json";
    FileUtils* files = FileUtils::getInstance();
    std::string text = files->getStringFromFile(file);
    if (text.empty() && files->fullPathForFilename(file).empty()) {
        Log::error("Assets", "%s: file not found, the table stays empty", file.c_str());
        return false;
    }

    // Standard JSON still: parsed in place (the text is ours) and without recursing on nesting.
    rapidjson::Document& doc = *m_document;
    doc.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
    if (doc.HasParseError()) {
        Log::error("Assets", "%s: JSON parse error at offset %zu: %s, the table stays empty", file.c_str(),
                   doc.GetErrorOffset(), rapidjson::GetParseError_En(doc.GetParseError()));
        doc.SetNull();
        doc.GetAllocator().Clear();
        return false;
    }

    bool stored = true;
    if (!doc.IsArray()) {
        Log::warn("Assets", "%s: the root is not a list of rows, the table stays empty", file.c_str());
    } else if (!m_maptables.contains(m_strcurfile)) {
        m_nestingTooDeep = false;
        VariantList rows;
        rows.reserve(doc.Size());
        const ConfigTableKeys* keys = getCurAnalyzeConfigdata();
        for (const auto& element : doc.GetArray()) rows.push_back(convert(element, keys, 1));
        if (m_nestingTooDeep) {
            Log::error("Assets", "%s: nested deeper than %d levels, the table stays empty", file.c_str(),
                       kMaxNesting);
            stored = false;
        } else {
            m_maptables.emplace(m_strcurfile, Variant(std::move(rows)));
        }
    }
    // Keep the document for the next file but give back what this one took.
    doc.SetNull();
    doc.GetAllocator().Clear();
    return stored;
}

Variant DataManager::analyconfigData(const rapidjson::Value& value) {
    m_nestingTooDeep = false;
    return convert(value, getCurAnalyzeConfigdata(), 0);
}

Variant DataManager::convert(const rapidjson::Value& value, const ConfigTableKeys* keys, int depth) {
    if (value.IsArray() || value.IsObject()) {
        if (depth >= kMaxNesting) {
            m_nestingTooDeep = true;
            return Variant();
        }
    }
    if (value.IsArray()) {
        VariantList list;
        list.reserve(value.Size());
        for (const auto& element : value.GetArray()) list.push_back(convert(element, keys, depth + 1));
        return Variant(std::move(list));
    }
    if (value.IsObject()) {
        VariantMap map;
        if (!keys) return Variant(std::move(map));
        map.reserve(value.MemberCount());
        for (const auto& member : value.GetObject()) {
            std::string_view name(member.name.GetString(), member.name.GetStringLength());
            if (!keys->accepts(name)) continue;
            // A repeated name: the first member wins.
            auto [slot, added] = map.emplace(std::string(name), Variant());
            if (added) slot->second = convert(member.value, keys, depth + 1);
        }
        return Variant(std::move(map));
    }
    if (value.IsString()) {
        const char* text = value.GetString();
        return Variant(std::string(text, strnlen(text, value.GetStringLength())));  // up to the first NUL
    }
    if (value.IsInt()) return Variant(value.GetInt());
    if (value.IsDouble()) return Variant(value.GetDouble());
    return Variant();  // true, false, null and integers beyond 32 bits that the reader keeps as integers
}

const ConfigTableKeys* DataManager::getCurAnalyzeConfigdata() const {
    return ConfigTableKeys::find(m_strcurfile);
}

void DataManager::initTableDataKey(const std::string& name) {
    getTableDatabyName(name);  // only for the cached pointer it fills
}

const VariantList* DataManager::getTableDatabyName(const std::string& name) {
    int index = ConfigTableKeys::indexOf(name);
    if (index < 0) {
        auto it = m_maptables.find(name);
        return it == m_maptables.end() ? nullptr : &static_cast<const Variant&>(it->second).asList();
    }
    const VariantList*& cached = m_ptablerows[static_cast<size_t>(index)];
    if (cached && !cached->empty()) return cached;
    auto it = m_maptables.find(name);
    if (it != m_maptables.end()) cached = &static_cast<const Variant&>(it->second).asList();
    return cached;
}

const VariantList* DataManager::getTableLanguageDatabyName() {
    return getTableDatabyName("Language");
}

const VariantList& DataManager::tableRows(Table table) {
    const VariantList* rows = getTableDatabyName(ConfigTableKeys::all()[static_cast<size_t>(table)].name);
    return rows ? *rows : kNoRows;
}
