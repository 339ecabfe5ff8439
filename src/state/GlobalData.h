#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"
#include "rapidjson/fwd.h"
#include "state/SaveRowUpdate.h"

namespace engine {
class FiniteTimeAction;
class EventListenerCustom;
}  // namespace engine

// The game state every subsystem reaches through shareGlobalData(): the in-memory copy of the save
// database, its row indexes and writers, the current level selection and the language. Its sources are split
// by concern (GlobalData.cpp for the object itself, GlobalDataSchema.cpp, GlobalDataIndexes.cpp,
// GlobalDataWriters.cpp, ...); the live-operations half adds its own members in its own section below and
// its own source files.
//
// Rows are handed out by reference (a pointer where the row may be missing), changed in place by the caller
// and written back through the table's writer. Everything runs on the engine thread, except the loading
// workers that fill the rows before any scene reads them.
//
// A node only to reach the engine's event dispatcher; it is never added to a scene, so its listeners have
// fixed priorities.
class GlobalData : public engine::Node {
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
    // Whose rewarded video, and whose interstitial, the host reports next (empty: nobody's).
    std::string videoSourceTag;
    std::string interstitialSourceTag;
    bool realNameEventPending = true;
    // The main map's "Video_Button" while the map shows; a level clears it.
    engine::Node* mainVideoButton = nullptr;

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
    // [shop id, chapter position from 1]: the last open shop of the "shops" group and its last opened
    // chapter.
    std::vector<int> getCurrentShopChapterIndexData();
    // [shop id, chapter id] of the newest progress; never a shop below 1.
    std::vector<int> getNewestshopdata();
    // Marks the first run of the program in the settings ("firstplay", "isfromold").
    void updateIsFromOld();

    // "Event_PaySuccess" (payload: int* pay index) queues the index for the per-second grant.
    void registerEventDispatcher();
    void registerGlobalEventDispatcher() {}
    void testDb() {}

    // ---- Save store: schema (creates or migrates "Save.db" in the writable folder) ----
    void createDB();
    // The schema step of createDB on the open connection; 0 when its transaction went through.
    int createSaveTables();
    // The row list of a save table; null for another name.
    engine::VariantList* saveRows(const std::string& table);
    // Engine thread: queues every row in memory for a fresh, empty file (after a damaged one went aside).
    void rewriteSaveFromMemory();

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

    // The path every writer ends in (also for the live-operations tables). While a SaveWriteGroup is open,
    // asynchronous writes are held for the group's one transaction.
    void submitWrite(SaveWrite write, bool async);
    void submitWrites(std::vector<SaveWrite> writes);

    // ---- Save store: loading the save and its default rows (GlobalDataLoad.cpp) ----
    // Makes the file agree with the configuration, then reads every table into its row list and builds the
    // row indexes. Runs once, on a loading worker, before any scene reads the rows.
    void initDBData();
    void initDBUserData();
    void initDBTimeData();
    void initDBShopData();
    void initDBChapterData();
    // table: "fooddata", "equipmentdata" or "interiordata"; configTable: "food", "facility" or "adorn".
    void initDBMaterialData(const std::string& table, const std::string& configTable);
    void initDBAchieveData();
    void initDBGuideData();
    void initDBActivityData();
    // The rows of the task day (which begins at 06:00), not of the calendar date.
    void initDBDailyTaskData();
    void initDBComActData();
    // Every save table into its row list, each column by its declared kind (defaults for values that hold
    // none), repairs logged once per column.
    void readSaveTables();
    // A single-row table keeps its first row in memory; the others are logged and left in the file.
    void keepOneRow(const char* table);

    // ---- Save store: currencies and experience (GlobalDataCurrency.cpp) ----
    // Changes, not new values. Refuses (posting "Event_GoChargeTip") a change that leaves gold or diamonds
    // below 0, and then changes nothing.
    bool updateUserData(int gold, int diamonds, int experience);
    // The host's grant of 50 lottery coupons (and the map's developer key): credited and written whether the
    // lottery is open or not, then "Event_addPrizeLottery" tells an open lottery to show them.
    void addPrizeLottery();
    // Levels the player up as far as the stored experience and the experience table allow.
    void updateUserExpData();
    // Diamonds that every remaining level of every owned or not yet owned item would cost.
    int checkupGradeNeedGem();

    // ---- Save store: restaurant, chapter and material progress (GlobalDataProgress.cpp) ----
    // A chapter's first opening: "starlv" 0, written back, and the highest opened level raised to it (the
    // setting "maxlv" kept and the host told) when it lies beyond.
    void openChapter(int shopid, int chapterid, engine::VariantMap& chapter);
    // [shop id, chapter id] for the jump buttons; only shops 1 to 12 count.
    std::vector<int> getUnPassshopdata();       // first chapter opened and not won, else a random one
    std::vector<int> getUnThreeStarshopdata();  // first chapter without three stars, or [-1, -1]
    std::vector<int> getCollectshopdata();      // first chapter marked for the collect activity, or [-1, -1]
    // [shop id, material id] of the first owned item whose next level costs the resource target's currency.
    std::vector<int> getResJumpshopdata();
    // Put one restaurant's rows back to their starting values.
    void resetShopData(int shopid);
    void resetChapterData(int shopid);
    void resetFoodData(int shopid);
    void resetEquipmentData(int shopid);
    void resetInteriorData(int shopid);

    // ---- Save store: achievements and statistics (GlobalDataAchieve.cpp) ----
    // best -1 adds amount to the counter; any other best raises the counter to it.
    void addupStatistics(int type, int targetId, int amount, int best);
    void addupStatisticsbytype(int type, int subtype, int targetId, int amount, int best);
    // Achievements reached and not yet claimed.
    int getUnReceiveAchieveCount();
    // Posts "Event_AchieveStatus" with 1 when some achievement waits to be claimed, else with 0.
    bool CheckAchieveStatus();

    // ---- The common-activity row, as spending reaches it (GlobalDataComAct.cpp) ----
    engine::VariantMap& getComActData();
    void FlushComActData(bool async);
    // kind 0 gold spent, 1 diamonds spent; counts towards the resource target of the same currency.
    void ComActResStatistics(int kind, int amount);

    // ---- Spending milestones reported to the host (GlobalDataSpendMilestones.cpp) ----
    // Called with the positive amount about to be spent, before the spending statistic grows; no row changes.
    void adjustStatisticsSpendCoin(int amount);
    void adjustStatisticsSpendDiamond(int amount);

    // ---- Live operations: the per-second update (GlobalDataLiveOps.cpp) ----
    float sessionPlaySeconds = 0.0f;  // play time since the last trip to the background
    float minuteMarkSeconds = 0.0f;   // sessionPlaySeconds when a whole minute was last counted; never reset
    float secondsSinceLoad = 0.0f;    // play time since the last loading finished
    // Actions run one after another on the running scene while the runner is on; nothing queues any yet.
    std::deque<std::shared_ptr<engine::FiniteTimeAction>> actionQueue;
    bool actionQueueActive = false;

    // The global tick's two calls, in this order, every second.
    // The action-queue runner: starts the front action (again, until it has ended and left the queue).
    void updateglobalCallBack(float elapsed);
    // The per-second update of the game state; nothing happens before the first loading has finished.
    void updateglobalData(float elapsed);
    // One more whole minute played, written at once.
    void updateplaytime();
    // The offers are switched on after 15 minutes of play; otherwise the calendar's windows are updated.
    // Also every loading's finishing step.
    void updateActivityData();
    // Today's free lottery spin, while both gates allow one.
    void updateFreeLottery();
    // True once the leading starred chapters of the open restaurants, counted in table order, reach the
    // host's number (12 when it has none).
    bool hasFinishspecialChapter();
    // Switches the action-queue runner on after delay seconds.
    void setActiveCallBackDelay(float delay);
    // Queues nothing: kept for its callers.
    void addDelayCallFunc(std::string name, int a, int b);

    // ---- Live operations: the single-row tables (GlobalDataLiveOpsRows.cpp) ----
    // Each getter gives the one row; each flush formats the whole row now and writes it (queued when
    // async), so a later change in memory never alters a write already asked for.
    engine::VariantMap& getActivityData();  // "activitydata"
    void FlushActivityData(bool async);
    engine::VariantMap& getCountDownData();  // "timedata"
    void FlushCountDownData(bool async);
    // Registration time and the count of loadings finished today; every loading's finishing step.
    void updateRegisterData();

    // ---- Live operations: stored moments (GlobalDataMoments.cpp) ----
    // A time column (epoch seconds kept as decimal text) read as a 64-bit number. A text that is no whole
    // number reads 0 and is logged, once per column; a column missing from the row is the strict look-up's
    // error (engine::KeyNotFound).
    int64_t getStoredMoment(const engine::VariantMap& row, const std::string& column);
    // Stores a moment as the decimal text the save keeps.
    static void setStoredMoment(engine::VariantMap& row, const std::string& column, int64_t moment);

    // ---- Live operations: real-money purchases and redeem codes (GlobalDataLiveOpsPurchase.cpp) ----
    int pigPayoutDiamonds = 0;  // diamonds of the last piggy-bank break, shown once by the main map
    // Grants every queued pay index, in arrival order, and empties the queue.
    void updatepaydata();
    // Grants one purchase by its pay index and posts "Event_PaySuccessOver". direct: granted without a
    // payment (the piggy bank's free first break), which is not booked as spending.
    void PayOkCallBack(int payIndex, bool direct);
    // kind 0 gold, 1 diamonds, 2 both; plays the purchase sound and books the price as spending.
    void updatePayCallBack(int kind, int gold, int diamonds, float price, int payIndex);
    // Grants row index of the "RedeemCode" group and posts "Event_PayRedeemCodeOkOver"; nothing for a row
    // outside it. The flag is not read.
    void PayRedeemCodeOkCallBack(int index, bool flag);

    // ---- Live operations: event restaurant entries (GlobalDataEventEntry.cpp) ----
    // Each spends one try (or corn coupon), sets what is played and the next scene; the caller then starts
    // the loading. The Thanksgiving and Christmas entries draw a chapter of their restaurant (shop 13, 14);
    // a restaurant the level table gives no chapters changes nothing, is logged and returns false.
    bool enterThanksGivingGame();
    void enterCornGame();
    bool enterChristmasGame();

    // ---- Live operations: collect and sprint challenges (GlobalDataComActWindows.cpp) ----
    // The host's configuration of the challenge (a new date range is stored, anything else keeps the stored
    // one), then its window update.
    void initColActTimeData();
    void initSprintActTimeData();
    // Opens the occurrence that holds now (afresh when it is not the open one) or closes the challenge; the
    // row is written every time, an opening's writes with it in one transaction.
    void updateColActData();
    void updateSprActData();

    // ---- Live operations: collect marks on chapters (GlobalDataCollectMarks.cpp) ----
    // While the collect challenge is open, marks the first unmarked chapter rows, of any restaurant, until
    // "collecttarget" rows carry one; the chapter rows are rewritten.
    void checkColActNumData();
    // Every chapter's collect mark removed; with async the chapter rows are rewritten.
    void resetChapterCollectActData(bool async);
    // count marks on restaurants 1 to 12: chapters to replay first, drawn three-star ones once the second
    // restaurant is open, then the next unwon chapters and drawn won ones; the chapter rows are rewritten.
    void generateChapterCollectActData(int count);

    // ---- Live operations: timed offers (GlobalDataTimedOffers.cpp) ----
    // The discount packs: plans the two openings of a new month (year and month compared), else opens or
    // closes the running one; an opening closes the daily pack.
    void updatePreferentialData();
    // The daily pack: closes it when its time is over and sets when it may reopen (07:00 of a day), or
    // reopens it in the tier of the largest payment. Nothing while a discount opening runs.
    void updateDailyData();

    // ---- Live operations: seasonal event windows (GlobalDataSeasonalWindows.cpp) ----
    // One pass of each window: opens it (resetting the event's counters) when now is inside it and its
    // "Open" is 1, closes it when now has left it or "Open" is not 1.
    void updateThanksGivingData();
    void updateChristmasData();
    // Nothing until chapter 11 of restaurant 1 has been reached; marks chapters while the window is open.
    void updateNewYearData();
    // Every chapter's New Year mark removed; with async the chapter rows are rewritten.
    void resetChapterNewYearData(bool async);
    // Up to 80 New Year marks on restaurants 1 to 12, unwon chapters first, then those without three
    // stars, then drawn three-star ones; the chapter rows are rewritten.
    void generateChapterNewYearData();

    // ---- Live operations: local notifications (GlobalDataNotifications.cpp) ----
    // The day's notifications still ahead of 00:00, 09:00, 12:00, 15:00 and 18:00, their ids removed first;
    // stores when it was done. The first loading of every process.
    void setupNotification();
    void setupAndroidNotification();
    // The schedule again when the last one was made on another local day; every new minute of play.
    void checkNotification();
    // Schedules with the task reminders at ids 1 to 5 that nothing calls; nothing while the task window is
    // shut. The first only when the last schedule was made on another day.
    void setupIosNotification();
    void setupDailytaskNotificationAndroid();
    // The key's text in the current language; "" for an empty key or one without a row.
    std::string getDescribeByKey(std::string key);

    // ---- Live operations: common activities (GlobalDataDailyGoals.cpp) ----
    // Every loading's finishing step: the daily goals, then the collect and sprint windows.
    void initComActTimeData();
    // Every build of the main map: the daily goals, then the collect and sprint challenges.
    void updateComActData();
    // The three daily goals renewed on the first evaluation of a local day; the row is written every time.
    void updateDailyActData();

    // ---- Save store: timed interior upgrades (GlobalDataInterior.cpp) ----
    // Collects the rows still upgrading into pendingInteriorUpgrades; the loading's last step.
    void initDBInteriorUpGradeData();
    // The caller has paid and set the row upgrading; a second entry of one item is not looked for.
    void insertInteriorUpGradeData(int shopid, int materialid);
    // Part of the per-second update: completes at most one upgrade whose time is over (posting
    // "Event_MaterialUpGradeUpdate" with an int* material id), or drops one entry whose row is idle.
    void updateInteriorUpGradeData();

    // ---- Save store: tutorial guide state (GlobalDataGuide.cpp) ----
    // "Event_UpdateGuideData" (user data: the guide key as a C string) advances the running guide.
    void registerGuideEventDispatcher();
    // True while the level's guide is still to be played.
    bool GetGuideStatus(int shopid, int chapterid);
    // Starts the level's guide at its first sub-step; the caller has asked GetGuideStatus.
    const engine::VariantMap* SetUpGuideStepData(int shopid, int chapterid);
    bool isGuideEvent(const std::string& key) const;
    bool isGuideRuning() const;
    bool isGuidePause();
    // Inside the current sub-step's rectangle (world coordinates), edges included.
    bool GetGuideTouchInSide(const engine::Vec2& point);

    // ---- Live operations: advertisement gates (GlobalDataAdGates.cpp) ----
    // Enough whole minutes played ("playtime") for the host's server value 0.
    bool timeEnoughshowAd();

    // ---- Live operations: daily tasks (GlobalDataDailyTask*.cpp) ----
    // One pass of the task window and of the 06:00 reset; the last of the calendar's updates. Posts
    // "Event_UpdateDailyTask" when the window opens or closes and when a task day begins.
    void updateDailyTaskData();
    // The task date (dailyTaskYear, ...) from the device clock.
    void checkDailyTaskDateIndex();
    // Progress of the task day's tasks of that kind, while the window is open (an unset task date is set
    // first): kinds 1 (stars) and 2 (tips) of the named chapter raise the progress to amount, kinds 3 to 6
    // add amount while the task is not done; reaching the target marks the task done.
    void finishDailyTask(int kind, int shopid, int chapterid, int amount);
    // The right to the extra prize once enough tasks are done, and no more reminders once none is open.
    void checkDailyTaskData();
    // The "taskdata" row of that task, or null.
    engine::VariantMap* getDailyTaskData(int taskid);
    // A task without a row writes nothing.
    void FlushDailyTaskData(int taskid, bool async);
    // Every task row back to 0, each written back (queued).
    void resetDailyTaskData();
    int getDailyTaskFinishCount();    // rows whose status is not 0
    int getDailyTaskUnFinishCount();  // rows whose status is 0

    // ---- Live operations: the calendar's own fields, as the start-up leaves them ----
    // The daily-task date (month 1 to 12); -1 until the calendar first sets it.
    int dailyTaskYear = -1;
    int dailyTaskMonth = -1;
    int dailyTaskDay = -1;
    bool freeLotteryReady = false;
    // The host's activity configuration, parsed by the calendar; empty until then.
    std::unique_ptr<rapidjson::Document> activityConfig;

private:
    friend class SaveWriteGroup;

    GlobalData() = default;
    ~GlobalData() override;

    // The goods and bookings of one purchase; false when nothing is to be announced.
    bool grantPurchase(int payIndex, bool direct);

    bool init() override;

    // The one row of a single-row table; an empty list logs the message and fails like the strict look-up.
    static engine::VariantMap& onlyRow(engine::VariantList& rows, const char* missingMessage);

    // Held with a reference of our own, so it can be taken off the dispatcher whenever we go.
    engine::EventListenerCustom* m_paySuccessListener = nullptr;

    // Shop id -> position in shopRows, for getShopDatabyid: every restaurant's look-up once a second would
    // otherwise scan every row. Built again when the rows were replaced, grew or shrank.
    std::unordered_map<int, size_t> m_shopRowAt;
    const engine::Variant* m_shopRowsIndexed = nullptr;
    size_t m_shopRowsIndexedCount = 0;
    void indexShopRows();

    // Writes held by the open SaveWriteGroups, and how many are open.
    std::vector<SaveWrite> m_groupWrites;
    int m_groupDepth = 0;
    // Time columns already logged for holding no number.
    std::set<std::string> m_badMomentColumns;
    // Calendar faults already logged, so a pass once a second does not repeat them.
    bool m_loggedDailyIndex = false;
    bool m_loggedNewYearGate = false;

    // ---- Live operations: daily tasks ----
    // The task rows, in memory and file, become the task day's list: others removed, missing ones added.
    void followDailyTaskList();
    int m_nunlistedTaskDate = 0;  // yyyymmdd of the last task date logged for having no tasks

    // ---- Save store: tutorial guide state ----
    void updateGuideData(const std::string& key);
    void finishGuide(int shopid, int chapterid);
    engine::EventListenerCustom* m_guideListener = nullptr;
};
