/*
 * Finds save rows by their ids without scanning whole tables. Each index maps the text of a first
 * id to an inner map from the text of a second id to positions in the row list. The indexes hold
 * positions, not pointers, so a list must keep its order while its index is in use, and an index
 * must be emptied before it can be built again. The row look-ups return pointers into the lists,
 * through which callers change a row before flushing it.
 */
#include <string>

#include "data/ConfigValue.h"
#include "data/RowIndex.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Index keys are text, so building and searching must both go through this one form: 7 becomes
// "7".
std::string key(int id) {
    return std::to_string(id);
}

// shop id text -> (entity id text -> position); a repeated pair keeps its first row.
void buildPairIndex(const VariantList& rows, VariantMap& index, const char* entityColumn) {
    // A filled index is left as it is; rows added to the list later are not picked up.
    if (!index.empty()) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i].asMap();
        // The first row of a shop creates its inner map here. A row at position 5 with shop 1 and
        // entity 20 ends up as index["1"]["20"] = 5.
        VariantMap& inner = index[key(ConfigValue::read(row, "shopid").asInt())].asMap();
        inner.emplace(key(ConfigValue::read(row, entityColumn).asInt()), Variant(static_cast<int>(i)));
    }
}

}  // namespace

void GlobalData::initDBChapterKeyData() {
    buildPairIndex(chapterRows, chapterDataIndex, "chapterid");
}

// Serves the food, equipment and interior tables alike; the caller has to pass rows and index of
// the same table.
void GlobalData::initDBMaterialKeyData(VariantList& rows, VariantMap& index) {
    buildPairIndex(rows, index, "materialid");
}

void GlobalData::initDBGuideKeyData() {
    buildPairIndex(guideRows, guideDataIndex, "chapterid");
}

// Several achievements can share a type and subtype, so achieveDataIndex keeps a list of positions
// in row order: rows 4 and 9 of type 2, subtype 1 give ["2"]["1"] = [4, 9]. A counter belongs to
// the pair itself, so achieveValueIndex keeps one position, that of the first row. Each index has
// its own check for being empty.
void GlobalData::initDBAchieveKeyData() {
    if (achieveDataIndex.empty()) {
        for (size_t i = 0; i < achieveRows.size(); ++i) {
            const VariantMap& row = achieveRows[i].asMap();
            VariantMap& inner = achieveDataIndex[key(ConfigValue::read(row, "type").asInt())].asMap();
            inner[key(ConfigValue::read(row, "subtype").asInt())].asList().emplace_back(static_cast<int>(i));
        }
    }
    if (achieveValueIndex.empty()) {
        for (size_t i = 0; i < achieveValueRows.size(); ++i) {
            const VariantMap& row = achieveValueRows[i].asMap();
            VariantMap& inner = achieveValueIndex[key(ConfigValue::read(row, "type").asInt())].asMap();
            inner.emplace(key(ConfigValue::read(row, "subtype").asInt()), Variant(static_cast<int>(i)));
        }
    }
}

// An unknown shop throws, while an unknown chapter of a known shop returns null, so callers still
// have to test the result.
VariantMap* GlobalData::getChapterDatabyid(int shopid, int chapterid) {
    if (chapterDataIndex.empty()) initDBChapterKeyData();
    auto shop = chapterDataIndex.find(key(shopid));
    if (shop == chapterDataIndex.end()) {
        Log::error("DB", "chapterdata: shop %d has no chapters in the index", shopid);
        throw KeyNotFound();
    }
    const VariantMap& inner = shop->second.asMap();
    auto chapter = inner.find(key(chapterid));
    return chapter == inner.end() ? nullptr : RowIndex::rowAt(chapterRows, chapter->second.asInt());
}

VariantMap* GlobalData::getMaterialDatabyid(const std::string& /*table*/, VariantList& rows,
                                            VariantMap& index, int shopid, int materialid) {
    // Built on first use if the loading has not done it yet.
    if (index.empty()) initDBMaterialKeyData(rows, index);
    return RowIndex::find(rows, index, shopid, materialid);
}

VariantMap* GlobalData::getFoodDatabyid(int shopid, int materialid) {
    return getMaterialDatabyid("fooddata", foodRows, foodDataIndex, shopid, materialid);
}

VariantMap* GlobalData::getEquipmentDatabyid(int shopid, int materialid) {
    return getMaterialDatabyid("equipmentdata", equipmentRows, equipmentDataIndex, shopid, materialid);
}

VariantMap* GlobalData::getInteriorDatabyid(int shopid, int materialid) {
    return getMaterialDatabyid("interiordata", interiorRows, interiorDataIndex, shopid, materialid);
}

// The kinds are matched exactly; any other text returns null.
VariantMap* GlobalData::getMaterialDatabyNameAndId(const std::string& kind, int shopid, int materialid) {
    if (kind == "food") return getFoodDatabyid(shopid, materialid);
    if (kind == "equip") return getEquipmentDatabyid(shopid, materialid);
    if (kind == "interior") return getInteriorDatabyid(shopid, materialid);
    return nullptr;
}

// Unlike the chapter and material look-ups, this one does not build its index, so
// initDBGuideKeyData has to run first.
VariantMap* GlobalData::getGuideDataById(int shopid, int chapterid) {
    return RowIndex::find(guideRows, guideDataIndex, shopid, chapterid);
}

// The list belongs to the index and holds positions in achieveRows, not rows; the pointer is good
// only while the index stays unchanged.
const VariantList* GlobalData::getAchieveDataById(int type, int subtype) {
    if (achieveDataIndex.empty()) initDBAchieveKeyData();
    auto byType = achieveDataIndex.find(key(type));
    if (byType == achieveDataIndex.end()) return nullptr;
    const VariantMap& inner = byType->second.asMap();
    if (inner.empty()) return nullptr;
    auto bySubtype = inner.find(key(subtype));
    return bySubtype == inner.end() ? nullptr : &bySubtype->second.asList();
}

VariantMap* GlobalData::getAchieveDatabyIdandType(int achieveid, int type, int subtype) {
    const VariantList* positions = getAchieveDataById(type, subtype);
    if (!positions) return nullptr;
    // The pair narrows the search to a few positions, and the id then decides among them: with [4,
    // 9], row 9 is returned if row 4 has another achieveid.
    for (const Variant& position : *positions) {
        VariantMap* row = RowIndex::rowAt(achieveRows, position.asInt());
        if (row && row->at("achieveid").asInt() == achieveid) return row;
    }
    return nullptr;
}

VariantMap* GlobalData::getAchieveValuebyIdandType(int type, int subtype) {
    if (achieveValueIndex.empty()) initDBAchieveKeyData();
    auto byType = achieveValueIndex.find(key(type));
    if (byType == achieveValueIndex.end()) return nullptr;
    const VariantMap& inner = byType->second.asMap();
    auto bySubtype = inner.find(key(subtype));
    return bySubtype == inner.end() ? nullptr : RowIndex::rowAt(achieveValueRows, bySubtype->second.asInt());
}
