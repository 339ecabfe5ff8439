/*
 * Loads the layout file of one restaurant when asked and keeps its layouts in m_mapshopdata, keyed
 * by shop and then by "mid". The file is parsed into the shared m_document, converted to Variants
 * with a fixed set of keys, and the document is then emptied for the next use. A file that fails
 * is stored as an empty map.
 */
#include <rapidjson/document.h>

#include <iterator>
#include <string>

#include "data/ConfigTableKeys.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

// The only keys a restaurant data file keeps, at every depth.
constexpr const char* kLayoutKeys[] = {"mid", "mh", "mw", "items", "itemid", "lv",
                                       "pic", "x",  "y",  "w",     "h",      "pn"};
// The count is taken from the array, so a new key only has to be added there; a key left out is
// dropped from the converted data.
const ConfigTableKeys kLayoutFile{"Data", kLayoutKeys, static_cast<int>(std::size(kLayoutKeys))};

}  // namespace

// Also sets m_nestingTooDeep through convert, so the flag must be read before the next conversion
// overwrites it.
Variant DataManager::analypsdconfigData(const rapidjson::Value& value) {
    return convert(value, &kLayoutFile);
}

void DataManager::readFromPsdFile(int shopId) {
    const std::string shop = std::to_string(shopId);
    // An empty entry left by a failed load ends the call here too.
    if (m_mapshopdata.contains(shop)) return;
    if (m_mapshopcomposerow.empty()) initComposeKeyData();
    // A restaurant without dishes ships no data file.
    if (!m_mapshopcompose.contains(shop)) return;

    const std::string file = "Data/" + shop + "/" + shop + ".json";
    std::string text = FileUtils::getInstance()->getStringFromFile(file);
    VariantMap layouts;
    rapidjson::Document& doc = *m_document;
    JsonReader::Error error;
    if (!JsonReader::readDocument(text, doc, error)) {
        // Not retried: this restaurant shows no dish pictures until the next start.
        Log::error("Assets", "%s: %s, no dish pictures for restaurant %d", file.c_str(),
                   text.empty() ? "missing or empty" : error.text.c_str(), shopId);
    } else if (!doc.IsArray()) {
        Log::error("Assets", "%s: the root is not a list of layouts, no dish pictures", file.c_str());
    } else {
        Variant entries = analypsdconfigData(doc);
        if (m_nestingTooDeep) {
            Log::error("Assets", "%s: nested too deep, no dish pictures", file.c_str());
        } else {
            for (const Variant& entry : entries.asList()) {
                const VariantMap& layout = entry.asMap();
                const int mid = ConfigValue::require(layout, "mid", file.c_str()).asInt();
                // The same "mid" twice: the first layout stays.
                layouts.emplace(std::to_string(mid), Variant(layout));
            }
        }
    }
    // The value is reset before its allocator is cleared, since Clear frees the memory the parsed
    // values live in. The document is a member and would otherwise hold on to this file's memory.
    doc.SetNull();
    doc.GetAllocator().Clear();
    m_mapshopdata.emplace(shop, Variant(std::move(layouts)));
}
