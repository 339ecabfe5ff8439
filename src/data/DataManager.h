#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ValueStore.h"
#include "engine/base/Variant.h"

struct ConfigTableKeys;

namespace engine {
class ImageView;
}

// The configuration tables: read once by the start-up loading, indexed, then read-only for the rest of the
// process. Every row, list and map handed out is the stored one; callers only read it.
class DataManager {
public:
    static constexpr int kTableCount = 12;
    static constexpr int kGroupCount = 37;

    static DataManager* shareDataManager();
    // Forgets every table and index; tests and benchmarks use it to start from a fresh manager.
    static void destroyInstance();

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    bool init();

    // The start-up loading's two passes over the configuration: the first reads the twelve tables and
    // groups them, the second builds the look-up indexes in the order the later look-ups need them.
    void readAllTables();
    void initAllKeyData();

    // Tables: reading, conversion and row access.
    bool readDataFromFile(const char* name);
    engine::Variant analyconfigData(const rapidjson::Value& value);
    const ConfigTableKeys* getCurAnalyzeConfigdata() const;
    void initTableDataKey(const std::string& name);
    const engine::VariantList* getTableDatabyName(const std::string& name);
    const engine::VariantList* getTableLanguageDatabyName();

    // Named groups of "continuousconfig".
    void initMainConfigItemKey();
    // The group names in slot order.
    static const std::array<std::string_view, kGroupCount>& groupNames();
    const engine::VariantList* getMainConfigItemData(const std::string& name) const;
    // A row the game cannot do without: a missing group is logged and fails with the strict look-up's error,
    // a group too short for the position with the list's range error.
    const engine::VariantMap& requireMainConfigItemRow(const std::string& name, size_t position) const;
    // The row at that position of the group; null, logged, when the group has none there.
    const engine::VariantMap* findMainConfigItemRow(const std::string& name, int position) const;

    // Player levels, restaurant unlock levels, chapters and customer kinds.
    const engine::VariantMap* getExpDataByLevel(int position);
    void initUnlockShopLevelData();
    const engine::VariantList* getUnlockShopLevelData();
    int getUnLockShopLvById(int shopId);
    void initChapterKeyData();
    const engine::VariantList* getShopChaptersDataByid(int shopId);
    const engine::VariantMap* getChapterData(int shopId, int chapterId);
    const engine::VariantMap* getRoleData(int kind);

    // Foods, equipment and interior decorations by restaurant.
    void initFoodKeyData();
    const engine::VariantList* getShopFoodDataByid(int shopId);
    const engine::VariantList* getShopFoodShowByid(int shopId) const;
    const engine::VariantMap* getFoodData(int shopId, int foodId);
    void initEquipmentData();
    const engine::VariantList* getShopEquipmentDataByid(int shopId);
    const engine::VariantList* getShopEquipmentShowByid(int shopId) const;
    const engine::VariantMap* getEquipmentData(int shopId, int equipmentId);
    void initInteriorData();
    const engine::VariantList* getShopInteriorDataByid(int shopId);
    const engine::VariantList* getShopInteriorShowByid(int shopId) const;
    const engine::VariantMap* getInteriormentData(int shopId, int interiorId);

    // Achievements, tutorials and daily tasks.
    void initAchieveKeyData();
    const engine::VariantMap* getShopAchieveValueData();
    const engine::VariantMap* getAchieveDataByidAndtype(int id, int type, int subtype);
    const engine::VariantList* getAchieveDataBytype(int type, int subtype);
    engine::VariantList* getSortAchieveData();
    void initGuideKeyData();
    const engine::VariantMap* getGuideDatabyId(int shopId, int chapterId);
    int getGuideIndexById(int shopId, int chapterId);
    const engine::VariantMap* getGuideDataByStep(int position);
    const engine::VariantMap* getDailyTaskDataByDate(int year, int month, int day);
    const engine::VariantMap* getCurDailyTaskData();
    const engine::VariantMap* getDailyTaskDataByDateAndid(int year, int month, int day, int taskId);
    const engine::VariantMap* getDailyTaskDataByid(int taskId);

    // Language texts by text key ("text" + row number from 1).
    const engine::VariantMap* getTextDescMapByStrKey(std::string key);
    std::string getTextDescByStrKey(std::string key);

    // Dishes: which dish a list of foods makes, what a dish is made of, raw materials of cooked foods.
    void initComposeKeyData();
    const engine::VariantMap* getComposeData(int shopId, int dishId);
    // Order-free and without counting repeats; -1 when the list is no dish of the shop.
    int getComposeId(int shopId, const engine::VariantList& foods);
    void initOriginMaterialKeyData();
    // The food id itself when nothing turns into it.
    int getOriginMaterialId(int shopId, int foodId);
    int getOriginMaterialInner(int shopId, int foodId);

    // Dish pictures from the restaurant data file at the player's owned levels: an autoreleased image not yet
    // added anywhere, or null (logged) when the dish, its layout, an owned ingredient or a piece's picture
    // is missing.
    engine::ImageView* generateimgbyid(int shopId, int dishId);
    // A made dish's own picture unless partial; otherwise the layout's items that the list holds.
    engine::ImageView* generateimgbyIdVec(int shopId, int layoutId, const engine::VariantList& foods,
                                          bool partial);

    // Prices in gold, always from the raw material of a food; a dish is the sum of its foods.
    int getMaterialCost(int shopId, int id);
    int getMaterialOriginCost(int shopId, int id);
    int getMaterialCostWithVec(int shopId, const engine::VariantList* foods);

    // The restaurant data file "Data/<id>/<id>.json", read at most once per process.
    void readFromPsdFile(int shopId);
    engine::Variant analypsdconfigData(const rapidjson::Value& value);

private:
    enum Table {
        kContinuousConfig,
        kLanguage,
        kConfinglv,
        kLevel,
        kFood,
        kFacility,
        kAdorn,
        kRole,
        kConfihecheng,
        kAchievement,
        kGuide,
        kDailytask,
    };

    // Rows of one of the twelve tables; an absent table reads as one without rows.
    const engine::VariantList& tableRows(Table table);
    // The conversion of a parsed value by a key list; sets m_nestingTooDeep.
    engine::Variant convert(const rapidjson::Value& value, const ConfigTableKeys* keys);

    void initMaterialKeyData(const std::string& table, engine::VariantMap& ids, engine::VariantMap& rows);
    const engine::VariantList* getShopMaterialDataByid(const std::string& table, engine::VariantMap& ids,
                                                       engine::VariantMap& rows, int shopId);
    const engine::VariantMap* getMaterialData(const std::string& table, engine::VariantMap& ids,
                                              engine::VariantMap& rows, int shopId, int id);
    const engine::VariantMap* findTask(const engine::VariantMap* dayRow, int taskId) const;

    const engine::VariantMap* getShopLayout(int shopId, int layoutId) const;
    // onlyItems: draw just the items whose food id is listed (null: every item).
    engine::ImageView* drawLayout(int shopId, const engine::VariantMap& layout,
                                  const engine::VariantList* onlyItems);
    // owned: at the player's levels, else at the first level; path holds the dishes being summed.
    int dishCost(int shopId, int id, bool owned, std::vector<int>& path);

    // The tables' rows, maps and texts, given back with the manager; declared first so that it goes last.
    engine::ValueStore m_store;
    engine::VariantMap m_maptables;
    engine::VariantMap m_mapshopdata;
    engine::VariantList m_vunlockshoplevel;
    std::array<const engine::VariantList*, kTableCount> m_ptablerows{};
    std::array<const engine::VariantList*, kGroupCount> m_pgrouprows{};
    engine::VariantMap m_mapshopchapters;
    engine::VariantMap m_mapshopchapterrow;
    engine::VariantMap m_mapshopfood;
    engine::VariantMap m_mapshopfoodrow;
    engine::VariantMap m_mapshopequipment;
    engine::VariantMap m_mapshopequipmentrow;
    engine::VariantMap m_mapshopinterior;
    engine::VariantMap m_mapshopinteriorrow;
    engine::VariantMap m_mapshopcompose;
    engine::VariantMap m_mapshopcomposerow;
    engine::VariantMap m_mapshoporigin;
    engine::VariantMap m_mapachievetype;
    engine::VariantMap m_mapachievesubtype;
    engine::VariantList m_vsortachieve;
    engine::VariantMap m_mapshopguide;
    engine::VariantMap m_mapshopfoodshow;
    engine::VariantMap m_mapshopequipmentshow;
    engine::VariantMap m_mapshopinteriorshow;
    std::unique_ptr<rapidjson::Document> m_document;
    std::string m_strcurfile;
    bool m_nestingTooDeep = false;
};
