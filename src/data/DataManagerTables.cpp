/*
 * Reads JSON tables from files into m_maptables, keyed by file name without extension, and hands
 * out their rows by name or by Table value. Tables known to ConfigTableKeys also have a slot in
 * m_ptablerows that remembers where their rows are, which spares the lookup by name. Nothing is
 * loaded on demand: a getter finds only what readDataFromFile has already stored.
 */
#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"
#include "data/TableReader.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
// The shipped tables nest six deep at most; far deeper input is broken.
constexpr int kMaxNesting = JsonReader::kMaxNesting;
// Stands in for a table that is not loaded; it is static because tableRows returns a reference to
// it.
const VariantList kNoRows;
}  // namespace

// False means a missing file, a parse error or a row that is not a record. True does not promise
// new rows: it is also returned when the root is not a list or the table was already stored.
// m_strcurfile is set first because the key set is looked up by it.
bool DataManager::readDataFromFile(const char* name) {
    m_strcurfile = name ? name : "";
    const std::string file = m_strcurfile + ".json";
    FileUtils* files = FileUtils::getInstance();
    std::string text = files->getStringFromFile(file);
    // Empty text alone does not prove that the file is missing; an empty file that exists goes on
    // to the parser and is reported as a parse error.
    if (text.empty() && files->fullPathForFilename(file).empty()) {
        Log::error("Assets", "%s: file not found, the table stays empty", file.c_str());
        return false;
    }

    // Standard JSON still: read in place (the text is ours), without recursing on nesting, straight into
    // the rows.
    const ConfigTableKeys* keys = getCurAnalyzeConfigdata();
    TableReader reader(keys, kMaxNesting);
    if (!reader.parseInsitu(text.data())) {
        const JsonReader::Error& error = reader.parseError();
        if (error.tooDeep) {
            Log::error("Assets", "%s: %s, the table stays empty", file.c_str(), error.text.c_str());
        } else {
            // The offset is printed separately, so the text is cut at its own " at offset " part.
            // Without that part rfind gives npos and the whole text is kept.
            Log::error("Assets", "%s: JSON parse error at offset %zu: %s, the table stays empty",
                       file.c_str(), error.offset,
                       error.text.substr(0, error.text.rfind(" at offset ")).c_str());
        }
        return false;
    }
    Variant& rows = reader.value();
    if (rows.getType() != Variant::Type::List) {
        Log::warn("Assets", "%s: the root is not a list of rows, the table stays empty", file.c_str());
        return true;
    }
    // The first load of a table stays, so pointers already handed out or kept in m_ptablerows are
    // not left behind by a second read.
    if (m_maptables.contains(m_strcurfile)) return true;
    if (keys) {
        // A row of one of the game's tables is a record; a table holding anything else would read as rows
        // without keys, and the save's clean-up would take every entry for gone.
        const VariantList& list = rows.asList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].getType() == Variant::Type::Map) continue;
            Log::error("Assets", "%s: row %zu is not a record, the table is malformed and stays empty",
                       file.c_str(), i);
            return false;
        }
        if (list.empty()) Log::warn("Assets", "%s: the table has no rows", file.c_str());
    }
    m_maptables.emplace(m_strcurfile, std::move(rows));
    return true;
}

// The keys depend on m_strcurfile, so the value is filtered as part of the table that
// readDataFromFile was last called for.
Variant DataManager::analyconfigData(const rapidjson::Value& value) {
    return convert(value, getCurAnalyzeConfigdata());
}

Variant DataManager::convert(const rapidjson::Value& value, const ConfigTableKeys* keys) {
    TableReader reader(keys, kMaxNesting);
    reader.convert(value);
    m_nestingTooDeep = reader.tooDeep();
    return std::move(reader.value());
}

const ConfigTableKeys* DataManager::getCurAnalyzeConfigdata() const {
    return ConfigTableKeys::find(m_strcurfile);
}

void DataManager::initTableDataKey(const std::string& name) {
    getTableDatabyName(name);  // only for the cached pointer it fills
}

// A name unknown to ConfigTableKeys is looked up in the map on every call. Null means that the
// table is not stored.
const VariantList* DataManager::getTableDatabyName(const std::string& name) {
    int index = ConfigTableKeys::indexOf(name);
    if (index < 0) {
        auto it = m_maptables.find(name);
        return it == m_maptables.end() ? nullptr : &static_cast<const Variant&>(it->second).asList();
    }
    // This is a reference to the slot, so the assignment below fills the cache itself.
    const VariantList*& cached = m_ptablerows[static_cast<size_t>(index)];
    // An empty list is looked up again rather than trusted, and a table that was not found leaves
    // its slot as it was, so a later load is still picked up.
    if (cached && !cached->empty()) return cached;
    auto it = m_maptables.find(name);
    if (it != m_maptables.end()) cached = &static_cast<const Variant&>(it->second).asList();
    return cached;
}

const VariantList* DataManager::getTableLanguageDatabyName() {
    return getTableDatabyName("Language");
}

// The Table value is used as an index into ConfigTableKeys::all(), so the enum and that list must
// stay in the same order. Callers can loop over the result without a null check.
const VariantList& DataManager::tableRows(Table table) {
    const VariantList* rows = getTableDatabyName(ConfigTableKeys::all()[static_cast<size_t>(table)].name);
    return rows ? *rows : kNoRows;
}
