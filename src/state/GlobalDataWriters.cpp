/*
 * Turns rows held in memory into update statements and decides when they reach the save. A typical
 * flush looks up its row, lets the table's SaveRowUpdate take the column values from it, appends
 * the values of the selection and hands the result to submitWrite. From there a write joins the
 * open group, runs at once or goes to the IO pool, depending on m_groupDepth and the async flag.
 */
#include "data/DBUtil.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveWrites.h"

using namespace engine;

namespace {

// Built on the first call and shared by later ones. The row supplies the values of the listed
// columns; the caller must append the one for the "?" of the selection.
const SaveRowUpdate& shopUpdate() {
    static const SaveRowUpdate update(
        "shopdata", {"shopstatus", "profitrebate", "profittime", "profitduration", "profitgold"},
        "shopid = ?");
    return update;
}

const SaveRowUpdate& chapterUpdate() {
    static const SaveRowUpdate update("chapterdata", {"starlv", "newyear", "comact"},
                                      "(shopid = ?) and (chapterid = ?)");
    return update;
}

// The shop id is part of the selection: the same material id appears in several restaurants.
const char* const kMaterialWhere = "materialid = ? and shopid = ?";

// Decoration rows store two columns more than the other material tables.
SaveRowUpdate materialUpdate(const std::string& table) {
    if (table == "interiordata") {
        return SaveRowUpdate(table, {"materiallv", "newopen", "interiorrebate", "interiortime"},
                             kMaterialWhere);
    }
    return SaveRowUpdate(table, {"materiallv", "newopen"}, kMaterialWhere);
}

// The three known tables reuse an update built once; another table name gets a new one on each
// call.
SaveWrite materialWrite(const std::string& table, const VariantMap& row) {
    static const SaveRowUpdate food = materialUpdate("fooddata");
    static const SaveRowUpdate equipment = materialUpdate("equipmentdata");
    static const SaveRowUpdate interior = materialUpdate("interiordata");
    if (table == "fooddata") return food.fromRow(row);
    if (table == "equipmentdata") return equipment.fromRow(row);
    if (table == "interiordata") return interior.fromRow(row);
    return materialUpdate(table).fromRow(row);
}

const SaveRowUpdate& achieveUpdate() {
    static const SaveRowUpdate update("achievedata", {"receive"}, "achieveid = ?");
    return update;
}

const SaveRowUpdate& achieveValueUpdate() {
    static const SaveRowUpdate update("achievevalue", {"value"}, "(type = ?) and (subtype = ?)");
    return update;
}

const SaveRowUpdate& guideUpdate() {
    static const SaveRowUpdate update("guidedata", {"status"}, "(shopid = ?) and (chapterid = ?)");
    return update;
}

}  // namespace

void GlobalData::submitWrite(SaveWrite write, bool async) {
    // Inside a group a synchronous write joins it too: run at once, it would land before the group's
    // earlier writes and outside their transaction.
    if (m_groupDepth > 0) {
        // The async flag no longer matters here: the write waits in order with the rest of the
        // group.
        m_groupWrites.push_back(std::move(write));
        return;
    }
    if (!async) {
        SaveWrites::runNow(write);
        return;
    }
    // The task owns the write, so it does not depend on the caller's data once queued.
    TaskPool::getInstance()->enqueueIO([write = std::move(write)] { SaveWrites::run({write}, false); });
}

// There is no synchronous way here: outside a group the whole list goes to the pool as one task,
// in the order given.
void GlobalData::submitWrites(std::vector<SaveWrite> writes) {
    if (m_groupDepth > 0) {
        for (SaveWrite& write : writes) m_groupWrites.push_back(std::move(write));
        return;
    }
    TaskPool::getInstance()->enqueueIO([writes = std::move(writes)] { SaveWrites::run(writes, false); });
}

// Unlike the other flushes this one covers the whole row and appends no selection values.
void GlobalData::FlushUserData(bool async) {
    static const SaveRowUpdate update = SaveRowUpdate::wholeRow("userdata");
    submitWrite(update.fromRowFilling(getPlayerData()), async);
}

void GlobalData::FlushShopData(int shopid, bool async) {
    VariantMap* row = getShopDatabyid(shopid);
    // An unknown shop writes nothing; the other flushes by id treat a missing row the same way.
    if (!row) return;
    SaveWrite write = shopUpdate().fromRow(*row);
    write.values.emplace_back(shopid);
    submitWrite(std::move(write), async);
}

void GlobalData::FlushChapterData(int shopid, int chapterid, bool async) {
    VariantMap* row = getChapterDatabyid(shopid, chapterid);
    if (!row) return;
    SaveWrite write = chapterUpdate().fromRow(*row);
    // Appended in the order of the selection's marks, shopid before chapterid. Both are integers,
    // so a swap would go unnoticed and select another row.
    write.values.emplace_back(shopid);
    write.values.emplace_back(chapterid);
    submitWrite(std::move(write), async);
}

// Shared by the three material tables; the caller must pass the list and index that belong to the
// table named.
void GlobalData::FlushMaterialData(const std::string& table, VariantList& rows, VariantMap& index, int shopid,
                                   int materialid, bool async) {
    VariantMap* row = getMaterialDatabyid(table, rows, index, shopid, materialid);
    if (!row) return;
    SaveWrite write = materialWrite(table, *row);
    // The material id goes first, as in kMaterialWhere, although the parameters name the shop
    // first: shop 3 and material 25 end the values with 25, 3.
    write.values.emplace_back(materialid);
    write.values.emplace_back(shopid);
    submitWrite(std::move(write), async);
}

void GlobalData::FlushFoodData(int shopid, int materialid, bool async) {
    FlushMaterialData("fooddata", foodRows, foodDataIndex, shopid, materialid, async);
}

void GlobalData::FlushEquipmentData(int shopid, int materialid, bool async) {
    FlushMaterialData("equipmentdata", equipmentRows, equipmentDataIndex, shopid, materialid, async);
}

void GlobalData::FlushInteriorData(int shopid, int materialid, bool async) {
    FlushMaterialData("interiordata", interiorRows, interiorDataIndex, shopid, materialid, async);
}

// Takes the short kind names, not table names, and writes asynchronously; any other kind writes
// nothing.
void GlobalData::FlushMaterialDatabyNameAndId(const std::string& kind, int shopid, int materialid) {
    if (kind == "food") FlushFoodData(shopid, materialid, true);
    if (kind == "equip") FlushEquipmentData(shopid, materialid, true);
    if (kind == "interior") FlushInteriorData(shopid, materialid, true);
}

// Type and subtype serve only to find the row in memory; the statement selects by achieveid alone.
void GlobalData::FlushAchieveData(int achieveid, int type, int subtype, bool async) {
    VariantMap* row = getAchieveDatabyIdandType(achieveid, type, subtype);
    if (!row) return;
    SaveWrite write = achieveUpdate().fromRow(*row);
    write.values.emplace_back(achieveid);
    submitWrite(std::move(write), async);
}

void GlobalData::FlushAchieveValue(int type, int subtype, bool async) {
    VariantMap* row = getAchieveValuebyIdandType(type, subtype);
    if (!row) return;
    SaveWrite write = achieveValueUpdate().fromRow(*row);
    // Here type and subtype are the key on disk as well, in this order.
    write.values.emplace_back(type);
    write.values.emplace_back(subtype);
    submitWrite(std::move(write), async);
}

void GlobalData::FlushGuideData(int shopid, int chapterid, bool async) {
    VariantMap* row = getGuideDataById(shopid, chapterid);
    if (!row) return;
    SaveWrite write = guideUpdate().fromRow(*row);
    write.values.emplace_back(shopid);
    write.values.emplace_back(chapterid);
    submitWrite(std::move(write), async);
}

// Gathers the chapters of the shops into one list, so that they are submitted together instead of
// one task per chapter.
void GlobalData::FlushAllChapterData() {
    std::vector<SaveWrite> writes;
    for (const Variant& shopRow : shopRows) {
        int shopid = shopRow.asMap().at("shopid").asInt();
        // The index is keyed by the shop id as text, so shop 3 is found under "3"; the entries
        // below it hold positions in chapterRows.
        auto chapters = chapterDataIndex.find(std::to_string(shopid));
        // The first shop without chapters ends the rewrite; the shops after it are not written either.
        if (!getShopDatabyid(shopid) || chapters == chapterDataIndex.end()) break;
        for (const auto& entry : chapters->second.asMap()) {
            int position = entry.second.asInt();
            // A position outside the list is skipped, which keeps a stale index entry from reading
            // past the end.
            if (position < 0 || static_cast<size_t>(position) >= chapterRows.size()) continue;
            const VariantMap& row = chapterRows[static_cast<size_t>(position)].asMap();
            SaveWrite write = chapterUpdate().fromRow(row);
            write.values.emplace_back(shopid);
            // The chapter id comes from the row itself, so the selection matches the row whose
            // values are written.
            write.values.emplace_back(row.at("chapterid").asInt());
            writes.push_back(std::move(write));
        }
    }
    if (!writes.empty()) submitWrites(std::move(writes));
}
