/*
 * Opens chapters, finds the shop and chapter or material a jump button should lead to, and puts a
 * shop's rows back to their locked state. The searches walk the loaded rows in order and answer
 * with a pair of ids, or -1 twice when nothing fits. The resets reach a shop's rows through an
 * index of row positions, which is built on first use, and flush each row after changing it.
 */
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "state/MaterialLevels.h"
#include "state/ShopStatus.h"
#include "ui/CommonMethod.h"

using namespace engine;

void GlobalData::openChapter(int shopid, int chapterid, VariantMap& chapter) {
    // Shop 3, chapter 7 gives 307. Levels sort by shop first as long as chapter ids stay below
    // 100.
    const int level = shopid * 100 + chapterid;
    // The record only grows: replaying or reopening a lower chapter neither saves nor reports it.
    if (level > maxlv) {
        maxlv = level;
        UserDefault::getInstance()->setIntegerForKey("maxlv", level);
        SDKManager::maxLevel(level);
    }
    // 0 means open without stars, the value getUnPassshopdata looks for; resetChapterData writes
    // -1 for a closed chapter.
    chapter["starlv"] = 0;
    FlushChapterData(shopid, chapterid, true);
}

namespace {

// The event restaurants (13 and 14) never count for the jump buttons.
bool isRegularShop(const VariantMap& chapter) {
    const int shopid = chapter.at("shopid").asInt();
    return shopid >= 1 && shopid <= 12;
}

std::vector<int> shopAndChapter(const VariantMap& chapter) {
    return {chapter.at("shopid").asInt(), chapter.at("chapterid").asInt()};
}

template <typename Test>
std::vector<int> firstRegularChapter(const VariantList& chapters, Test test) {
    for (const Variant& entry : chapters) {
        const VariantMap& chapter = entry.asMap();
        if (isRegularShop(chapter) && test(chapter)) return shopAndChapter(chapter);
    }
    // Regular shop ids start at 1, so -1 cannot be mistaken for a result.
    return {-1, -1};
}

// A shop's entry of a row index; a shop the index does not know is the strict look-up's error.
const VariantMap& shopEntry(const VariantMap& index, int shopid, const char* table) {
    const std::string key = std::to_string(shopid);
    if (!index.contains(key)) Log::error("DB", "%s: shop %d has no rows in the index", table, shopid);
    return index.at(key).asMap();
}

// Turns an index entry into its row, or null if the position lies outside the list. The pointer
// refers into rows and must not be kept once that list changes size.
VariantMap* rowAtPosition(VariantList& rows, const Variant& position) {
    const int at = position.asInt();
    // The sign is tested first, because a negative number cast to size_t would become a huge
    // position.
    if (at < 0 || static_cast<size_t>(at) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(at)].asMap();
}

}  // namespace

std::vector<int> GlobalData::getUnPassshopdata() {
    std::vector<int> found =
        firstRegularChapter(chapterRows, [](const VariantMap& c) { return c.at("starlv").asInt() == 0; });
    // An empty list has to leave here, or the upper bound below would be -1. Chapters at -1 do not
    // match the search, so the random pick is also reached while closed ones remain.
    if (found[0] != -1 || chapterRows.empty()) return found;
    // Nothing left to win: any chapter, whatever its shop and stars.
    const int position = CommonMethod::getRand(0, static_cast<int>(chapterRows.size()) - 1);
    return shopAndChapter(chapterRows[static_cast<size_t>(position)].asMap());
}

std::vector<int> GlobalData::getUnThreeStarshopdata() {
    return firstRegularChapter(chapterRows, [](const VariantMap& c) {
        const int stars = c.at("starlv").asInt();
        // Closed chapters, at -1, are left out as well as those with three stars.
        return stars >= 0 && stars <= 2;
    });
}

std::vector<int> GlobalData::getCollectshopdata() {
    return firstRegularChapter(chapterRows, [](const VariantMap& c) { return c.at("comact").asInt() == 0; });
}

std::vector<int> GlobalData::getResJumpshopdata() {
    const VariantMap& activity = getComActData();
    const int restype = activity.at("restype").asInt();
    // The row must be whole even though only the type is read here.
    (void)activity.at("curres");
    (void)activity.at("targetres");
    (void)activity.at("resrec");
    // 1 counts gold, 0 diamonds.
    const char* price = restype == 1 ? "sg" : restype == 0 ? "sd" : nullptr;
    // Any other resource type has no price column to search.
    if (!price) return {-1, -1};

    std::vector<int> found = {-1, -1};
    // Returning true moves on to the next material, false ends the walk at the first match. The
    // second id of this result is a material, not a chapter.
    forEachMaterialLevels(*this, [&](const VariantMap& row, const VariantList& records) {
        const int level = row.at("materiallv").asInt();
        // Owned and not at the top: the next level's price decides.
        if (level < 0 || static_cast<size_t>(level) + 1 >= records.size()) return true;
        if (records[static_cast<size_t>(level) + 1].asMap().at(price).asInt() <= 0) return true;
        found = {row.at("shopid").asInt(), row.at("materialid").asInt()};
        return false;
    });
    return found;
}

void GlobalData::resetShopData(int shopid) {
    VariantMap* shop = getShopDatabyid(shopid);
    if (!shop) return;
    (*shop)["shopstatus"] = static_cast<int>(kShopLocked);
    (*shop)["profitrebate"] = 0;
    (*shop)["profittime"] = std::string("0");
    (*shop)["profitduration"] = 0;
    (*shop)["profitgold"] = 0;
    FlushShopData(shopid, true);
}

void GlobalData::resetChapterData(int shopid) {
    // The index must be filled before shopEntry, which treats a missing shop as an error.
    if (chapterDataIndex.empty()) initDBChapterKeyData();
    for (const auto& entry : shopEntry(chapterDataIndex, shopid, "chapterdata")) {
        VariantMap* chapter = rowAtPosition(chapterRows, entry.second);
        if (!chapter) continue;
        (*chapter)["starlv"] = -1;
        FlushChapterData(shopid, chapter->at("chapterid").asInt(), true);
    }
}

namespace {

// Shared by the three material resets. The table name, rows and index must belong together, since
// the positions in the index are only meaningful for the rows it was built from.
void resetMaterials(GlobalData* store, const char* table, VariantList& rows, VariantMap& index, int shopid) {
    if (index.empty()) store->initDBMaterialKeyData(rows, index);
    for (const auto& entry : shopEntry(index, shopid, table)) {
        VariantMap* material = rowAtPosition(rows, entry.second);
        // A position outside the rows is passed over, and the shop's other materials are still
        // reset.
        if (!material) continue;
        (*material)["materiallv"] = -1;
        store->FlushMaterialData(table, rows, index, shopid, material->at("materialid").asInt(), false);
    }
}

}  // namespace

// Sets the level of every food row indexed for the shop to -1; the two methods below do the same
// with their own tables.
void GlobalData::resetFoodData(int shopid) {
    resetMaterials(this, "fooddata", foodRows, foodDataIndex, shopid);
}

void GlobalData::resetEquipmentData(int shopid) {
    resetMaterials(this, "equipmentdata", equipmentRows, equipmentDataIndex, shopid);
}

void GlobalData::resetInteriorData(int shopid) {
    resetMaterials(this, "interiordata", interiorRows, interiorDataIndex, shopid);
}
