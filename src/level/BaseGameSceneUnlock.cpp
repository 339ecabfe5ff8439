/*
 * Gives the player the materials that chapters unlock, by raising their save rows from unowned to
 * owned and saving each changed row. unlockMaterial handles the current chapter and marks its new
 * items, while checkunLockPreMaterial catches up on the earlier chapters silently. Both take the
 * ids from a chapter's "unlock" list and pass over ids with no save row and materials already
 * owned, so running them again changes no save row.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "level/BaseGameScene.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// A material id of an "unlock" list names a food, a machine or a decoration; the first kind with a save
// row is the one meant.
struct SavedMaterial {
    enum class Kind { Food, Machine, Decoration };
    VariantMap* row = nullptr;
    Kind kind = Kind::Food;
    const char* table = "";
};

SavedMaterial findSavedMaterial(int shopId, int materialId) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (VariantMap* row = store->getFoodDatabyid(shopId, materialId))
        return {row, SavedMaterial::Kind::Food, "fooddata"};
    if (VariantMap* row = store->getEquipmentDatabyid(shopId, materialId))
        return {row, SavedMaterial::Kind::Machine, "equipmentdata"};
    if (VariantMap* row = store->getInteriorDatabyid(shopId, materialId))
        return {row, SavedMaterial::Kind::Decoration, "interiordata"};
    // A null row means no table knows the id; callers must test it before isUnowned, which
    // dereferences it.
    return {};
}

bool isUnowned(const SavedMaterial& material) {
    // -1 is not owned yet, 0 the first owned level.
    return ConfigValue::require(*material.row, "materiallv", material.table).asInt() == -1;
}

void flushMaterial(const SavedMaterial& material, int shopId, int materialId) {
    GlobalData* store = GlobalData::shareGlobalData();
    switch (material.kind) {
        case SavedMaterial::Kind::Food:
            store->FlushFoodData(shopId, materialId, true);
            break;
        case SavedMaterial::Kind::Machine:
            store->FlushEquipmentData(shopId, materialId, true);
            break;
        case SavedMaterial::Kind::Decoration:
            store->FlushInteriorData(shopId, materialId, true);
            break;
    }
}

// Whether a newly owned material gets its new-item dot: foods and machines shown in menus ("sflag" absent
// or not 0), every decoration.
bool marksAsNew(const SavedMaterial& material, int shopId, int materialId) {
    DataManager* data = DataManager::shareDataManager();
    const VariantMap* config = nullptr;
    switch (material.kind) {
        case SavedMaterial::Kind::Food:
            config = data->getFoodData(shopId, materialId);
            break;
        case SavedMaterial::Kind::Machine:
            config = data->getEquipmentData(shopId, materialId);
            break;
        case SavedMaterial::Kind::Decoration:
            return true;
    }
    // Only a present "sflag" of 0 keeps the dot away; a material without a config row gets it.
    return !config || !config->contains("sflag") || config->at("sflag").asBool();
}

const VariantList* unlockListOf(int shopId, int chapterId) {
    const VariantMap* row = DataManager::shareDataManager()->getChapterData(shopId, chapterId);
    // The address of the list inside the chapter row, not a copy, so it is good only as long as
    // that row is.
    return row && row->contains("unlock") ? &row->at("unlock").asList() : nullptr;
}

}  // namespace

void BaseGameScene::checkunLockPreMaterial() {
    // A player who skipped chapters owns what they give, without the new-item dots.
    for (int chapter = 1; chapter < m_nchapterid; ++chapter) {
        const VariantList* unlocks = unlockListOf(m_nshopid, chapter);
        if (!unlocks) continue;
        for (const Variant& id : *unlocks) {
            const SavedMaterial material = findSavedMaterial(m_nshopid, id.asInt());
            // An owned material keeps its level: one at 3 is not put back to 0. In chapter 5 the
            // loop goes over the lists of 1 to 4.
            if (!material.row || !isUnowned(material)) continue;
            (*material.row)["materiallv"] = 0;
            flushMaterial(material, m_nshopid, id.asInt());
        }
    }
}

void BaseGameScene::unlockMaterial() {
    const VariantList* unlocks = unlockListOf(m_nshopid, m_nchapterid);
    if (!unlocks) return;
    // Set even when every material of the list is owned already; a chapter without a list leaves
    // the old value.
    m_vunlockmaterial = unlocks;
    for (const Variant& id : *unlocks) {
        const SavedMaterial material = findSavedMaterial(m_nshopid, id.asInt());
        if (!material.row || !isUnowned(material)) continue;
        VariantMap& row = *material.row;
        row["materiallv"] = 0;
        if (marksAsNew(material, m_nshopid, id.asInt())) row["newopen"] = 1;
        // Comes after both fields are set, so level and dot are saved together.
        flushMaterial(material, m_nshopid, id.asInt());
    }
}
