#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "state/SaveRowUpdate.h"

namespace engine {
class Action;
}

// The game state every subsystem reaches through shareGlobalData(): the in-memory copy of the save
// database, its row indexes and writers, the current level selection and the language. Its sources are split
// by concern (GlobalData.cpp for the object itself, GlobalDataSchema.cpp, GlobalDataIndexes.cpp,
// GlobalDataWriters.cpp, ...); the live-operations half adds its own members in its own section below and
// its own source files.
//
// Rows are handed out by reference (a pointer where the row may be missing), changed in place by the caller
// and written back through the table's writer. Everything runs on the engine thread, except the loading
// workers that fill the rows before any scene reads them.
class GlobalData {
public:
    static GlobalData* shareGlobalData();
    // Drops the instance so the next shareGlobalData() starts afresh (tests).
    static void destroyGlobalData();

    // ---- Save store: rows, one list of VariantMap rows per save table ----
    engine::VariantList userRows;          // "userdata": the player, id 1
    engine::VariantList shopRows;          // "shopdata"
    engine::VariantList chapterRows;       // "chapterdata"
    engine::VariantList foodRows;          // "fooddata"
    engine::VariantList equipmentRows;     // "equipmentdata"
    engine::VariantList interiorRows;      // "interiordata"
    engine::VariantList timeRows;          // "timedata"
    engine::VariantList achieveRows;       // "achievedata"
    engine::VariantList achieveValueRows;  // "achievevalue"
    engine::VariantList guideRows;         // "guidedata"
    engine::VariantList activityRows;      // "activitydata"
    engine::VariantList taskRows;          // "taskdata"
    engine::VariantList comActRows;        // "comactdata"

    // Row indexes: decimal shop id text -> (decimal entity id text -> int row position).
    engine::VariantMap chapterDataIndex;
    engine::VariantMap foodDataIndex;
    engine::VariantMap equipmentDataIndex;
    engine::VariantMap interiorDataIndex;
    engine::VariantMap guideDataIndex;
    // type text -> (subtype text -> list of achievedata positions); type text -> (subtype text -> position).
    engine::VariantMap achieveDataIndex;
    engine::VariantMap achieveValueIndex;

    engine::VariantList pendingInteriorUpgrades;  // interior upgrades still running
    std::vector<int> pendingPayIds;               // pay indexes waiting for the per-second grant

    // ---- Save store: current selection and shared play values ----
    int curShopId = -1;
    int curChapterId = -1;
    int curShopIndex = -1;                  // position in the "shops" group
    int curChapterIndex = -1;               // position in the shop's chapter list; screens show it plus one
    int nextSceneId = 0;                    // SCENEID the next loading builds
    std::string levelEntryPage = "lvpage";  // "lvpage" or "replaypage"

    int guideStep = -1;
    int guideSubStep = -1;
    std::string guideEvent;

    std::string curLanguage = "English";
    int curLanguageIndex = 0;

    bool isFromOld = false;
    int maxlv = 0;  // highest level opened: shop id * 100 + chapter id
    bool isDataLoaded = false;
    bool lastLevelFailed = false;
    int rateWinCount = 0;
    std::string videoSourceTag;
    bool realNameEventPending = true;

    // ---- Save store: the object ----
    engine::VariantMap& getPlayerData();
    engine::VariantMap* getShopDatabyid(int shopid);
    // A shop without an index entry is the fatal look-up error (engine::KeyNotFound).
    engine::VariantMap* getChapterDatabyid(int shopid, int chapterid);

    void resetshopAndChapterindex();
    std::string getcurLanguage() const { return curLanguage; }
    void setcurLanguage(const std::string& language) { curLanguage = language; }
    int getcurLanguageindex() const { return curLanguageIndex; }
    void setcurLanguageindex(int index) { curLanguageIndex = index; }

    // False while a chapter of shops 1 to 12 still has "starlv" -1 or 0.
    bool isallLvfinish() const;

    void registerGlobalEventDispatcher() {}
    void testDb() {}

    // ---- Save store: schema (creates or migrates "Save.db" in the writable folder) ----
    void createDB();

    // ---- Save store: row indexes ----
    void initDBChapterKeyData();
    void initDBMaterialKeyData(engine::VariantList& rows, engine::VariantMap& index);
    void initDBGuideKeyData();
    void initDBAchieveKeyData();

    // The table name is not used by the look-up; the index is built first when it is empty.
    engine::VariantMap* getMaterialDatabyid(const std::string& table, engine::VariantList& rows,
                                            engine::VariantMap& index, int shopid, int materialid);
    engine::VariantMap* getFoodDatabyid(int shopid, int materialid);
    engine::VariantMap* getEquipmentDatabyid(int shopid, int materialid);
    engine::VariantMap* getInteriorDatabyid(int shopid, int materialid);
    // kind "food", "equip" or "interior"; nothing for any other word.
    engine::VariantMap* getMaterialDatabyNameAndId(const std::string& kind, int shopid, int materialid);
    // Never builds: the loading builds the guide index.
    engine::VariantMap* getGuideDataById(int shopid, int chapterid);
    const engine::VariantList* getAchieveDataById(int type, int subtype);
    engine::VariantMap* getAchieveDatabyIdandType(int achieveid, int type, int subtype);
    engine::VariantMap* getAchieveValuebyIdandType(int type, int subtype);

    // ---- Save store: row writers; async queues on the I/O thread, else runs at once ----
    void FlushUserData(bool async);
    void FlushShopData(int shopid, bool async);
    void FlushChapterData(int shopid, int chapterid, bool async);
    void FlushMaterialData(const std::string& table, engine::VariantList& rows, engine::VariantMap& index,
                           int shopid, int materialid, bool async);
    void FlushFoodData(int shopid, int materialid, bool async);
    void FlushEquipmentData(int shopid, int materialid, bool async);
    void FlushInteriorData(int shopid, int materialid, bool async);
    void FlushMaterialDatabyNameAndId(const std::string& kind, int shopid, int materialid);
    void FlushAchieveData(int achieveid, int type, int subtype, bool async);
    void FlushAchieveValue(int type, int subtype, bool async);
    void FlushGuideData(int shopid, int chapterid, bool async);
    // Every chapter row, shop by shop, in one queued task.
    void FlushAllChapterData();

    // The path every writer ends in (also for the live-operations tables).
    void submitWrite(SaveWrite write, bool async);
    void submitWrites(std::vector<SaveWrite> writes);

    // ---- Live operations ----
    float sessionPlaySeconds = 0.0f;  // play time since the last trip to the background
    float secondsSinceLoad = 0.0f;    // play time since the last loading finished
    // Delayed actions run one per tick on the running scene while the flag is set.
    std::deque<std::shared_ptr<engine::Action>> actionQueue;
    bool actionQueueRunning = false;

    // The global tick's two calls, in this order, every second (GlobalDataLiveOps.cpp).
    void updateglobalCallBack(float elapsed);
    // The per-second update of the game state; nothing happens before the first loading has finished.
    void updateglobalData(float elapsed);

private:
    GlobalData() = default;
    ~GlobalData() = default;
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;

    bool init();
};
