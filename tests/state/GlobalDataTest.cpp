/*
 * Checks the store returned by GlobalData::shareGlobalData: its starting values, its row look-ups,
 * the progress positions worked out from its rows, the first-run mark and the payment queue. Tests
 * put rows straight into the store's public lists, call one look-up and compare the answer with a
 * hand-worked one. Only the position test also needs a configuration, which configure writes to
 * disk and loads. Where a test builds key indexes itself, it fills the lists first and runs the
 * init calls afterwards, since the indexes are made from the rows.
 */
#include "rapidjson/document.h"
#include "state/GlobalData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SaveStoreFixture.h"
#include "data/DataManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
// Naming the initializer_list type lets a test write columns as nested braces, as in
// row({{"shopid", 1}, {"starlv", 3}}), and place the resulting map directly in a VariantList.
VariantMap row(std::initializer_list<VariantMap::value_type> columns) {
    return VariantMap(columns);
}
}  // namespace

// Adds the teardown of the engine and data singletons to SaveStoreTest, plus a way to load a small
// configuration from the fixture's own directory.
class GlobalDataTest : public SaveStoreTest {
protected:
    // The base teardown comes last, so that UserDefault, which flushes when destroyed, does so
    // while FileUtils and the fixture's set-up still stand. Leaving a singleton alive would carry
    // its state into the next test.
    void TearDown() override {
        DataManager::destroyInstance();
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        SaveStoreTest::TearDown();
    }

    // Writes a configuration with the "shops" group and the chapter list, and reads it.
    void configure(const std::string& shops, const std::string& levels) {
        FileUtils* files = FileUtils::getInstance();
        // The search path added next is relative to this root, and it names the same directory
        // that is created below, so a table can be read by its bare name.
        files->setAssetRoot(m_dir.path());
        files->addSearchPath("res/AllRes/Data");
        std::filesystem::create_directories(m_dir.file("res/AllRes/Data"));
        // The argument is pasted in unescaped, so it must itself be a valid JSON array: "[{\"id\":
        // 1}]" becomes the "configuration" value of the single group named "shops".
        files->writeStringToFile("[{\"name\": \"shops\", \"configuration\": " + shops + "}]",
                                 m_dir.file("res/AllRes/Data/continuousconfig.json"));
        files->writeStringToFile(levels, m_dir.file("res/AllRes/Data/level.json"));
        DataManager* data = DataManager::shareDataManager();
        // Each table is read before its keys are built, and the main configuration keys come last,
        // after both tables are in memory.
        for (const char* name : {"continuousconfig", "level"}) {
            data->readDataFromFile(name);
            data->initTableDataKey(name);
        }
        data->initMainConfigItemKey();
    }
};

TEST_F(GlobalDataTest, StartsWithNoSelectionAndEmptyRows) {
    GlobalData* store = GlobalData::shareGlobalData();
    EXPECT_EQ(store, GlobalData::shareGlobalData());
    // Comparing whole vectors shows every differing field in one failure. Both lists must keep the
    // same order: ids, indexes and guide steps begin at -1, while the next scene, language index,
    // maxlv and rateWinCount begin at 0.
    EXPECT_EQ(
        (std::vector<int>{store->curShopId, store->curChapterId, store->curShopIndex, store->curChapterIndex,
                          store->nextSceneId, store->guideStep, store->guideSubStep, store->curLanguageIndex,
                          store->maxlv, store->rateWinCount}),
        (std::vector<int>{-1, -1, -1, -1, 0, -1, -1, 0, 0, 0}));
    EXPECT_EQ(store->levelEntryPage, "lvpage");
    EXPECT_EQ(store->getcurLanguage(), "English");
    EXPECT_EQ(store->guideEvent, "");
    EXPECT_FALSE(store->isFromOld);
    EXPECT_FALSE(store->isDataLoaded);
    EXPECT_FALSE(store->lastLevelFailed);
    EXPECT_TRUE(store->realNameEventPending);
    EXPECT_TRUE(store->userRows.empty());
    EXPECT_TRUE(store->chapterRows.empty());
    EXPECT_TRUE(store->pendingPayIds.empty());
    // The calendar's fields wait for its first run.
    EXPECT_EQ((std::vector<int>{store->dailyTaskYear, store->dailyTaskMonth, store->dailyTaskDay}),
              (std::vector<int>{-1, -1, -1}));
    // ASSERT rather than EXPECT, because the next line dereferences the pointer. The configuration
    // exists from the start but holds a JSON null.
    ASSERT_NE(store->activityConfig, nullptr);
    EXPECT_TRUE(store->activityConfig->IsNull());
}

TEST_F(GlobalDataTest, StartUpReadsTheSettingsOfAnEarlierRun) {
    // Both settings are written before this test asks for the store, because the store takes them
    // over when it is made.
    UserDefault::getInstance()->setBoolForKey("isfromold", true);
    UserDefault::getInstance()->setIntegerForKey("maxlv", 305);
    UserDefault::destroyInstance();  // flushed; read back from the file
    GlobalData* store = GlobalData::shareGlobalData();
    EXPECT_TRUE(store->isFromOld);
    EXPECT_EQ(store->maxlv, 305);
}

TEST_F(GlobalDataTest, ResettingTheSelectionKeepsTheNextScene) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->curShopId = 3;
    store->curChapterId = 4;
    store->curShopIndex = 2;
    store->curChapterIndex = 3;
    // A value other than the starting 0, so a reset that also cleared the next scene would show
    // up.
    store->nextSceneId = 1;
    store->resetshopAndChapterindex();
    EXPECT_EQ((std::vector<int>{store->curShopId, store->curChapterId, store->curShopIndex,
                                store->curChapterIndex, store->nextSceneId}),
              (std::vector<int>{-1, -1, -1, -1, 1}));
}

TEST_F(GlobalDataTest, ShopLookUpGivesTheFirstRowOfAnId) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->shopRows = {row({{"shopid", 1}, {"shopstatus", 0}}), row({{"shopid", 2}, {"shopstatus", 1}}),
                       row({{"shopid", 2}, {"shopstatus", 2}})};
    // Comparing addresses proves two things: the first of the two rows with id 2 wins, and the
    // result points into shopRows itself, so a caller can change the row through it.
    EXPECT_EQ(store->getShopDatabyid(2), &store->shopRows[1].asMap());
    EXPECT_EQ(store->getShopDatabyid(15), nullptr);
}

// A position remembered from an earlier look-up goes stale when the public list is edited from
// outside, so the answer must agree with the rows as they are now. Each check looks the shop up
// afresh, since growing or shrinking the list can invalidate pointers handed out before.
TEST_F(GlobalDataTest, ShopLookUpFollowsTheRowsAsTheyChange) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->shopRows = {row({{"shopid", 1}}), row({{"shopid", 2}}), row({{"shopid", 3}})};
    ASSERT_EQ(store->getShopDatabyid(2), &store->shopRows[1].asMap());

    store->shopRows[1].asMap()["shopid"] = 5;  // changed in place
    EXPECT_EQ(store->getShopDatabyid(2), nullptr);
    EXPECT_EQ(store->getShopDatabyid(5), &store->shopRows[1].asMap());

    store->shopRows.push_back(row({{"shopid", 2}}));  // grown
    // The ids now read 1, 5, 3, 2, so id 2 has moved from position 1 to position 3.
    EXPECT_EQ(store->getShopDatabyid(2), &store->shopRows[3].asMap());
    store->shopRows.erase(store->shopRows.begin());  // shrunk: every position moves
    // With the first row gone the ids read 5, 3, 2: id 3 slides from position 2 to 1, and id 1 has
    // no row left.
    EXPECT_EQ(store->getShopDatabyid(3), &store->shopRows[1].asMap());
    EXPECT_EQ(store->getShopDatabyid(1), nullptr);

    store->shopRows = {row({{"shopid", 3}}), row({{"shopid", 1}}), row({{"shopid", 2}})};  // replaced
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        VariantMap* shop = store->getShopDatabyid(id);
        // Stops the test on a missing shop, because the next line reads through the pointer.
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->at("shopid").asInt(), id);
    }
    store->shopRows.push_back(row({{"shopid", 3}}));  // a repeated id: its first row, as before
    EXPECT_EQ(store->getShopDatabyid(3), &store->shopRows[0].asMap());
}

TEST_F(GlobalDataTest, AllLevelsFinishedIgnoresTheEventRestaurants) {
    struct Case {
        const char* what;
        VariantList chapters;
        bool finished;
    };
    // Shops 13 and 14 are passed over whatever their starlv, while shop 12 still counts. In a
    // counted shop a chapter with starlv 0 or -1 makes the answer false; with no chapters there is
    // nothing unfinished, so the answer is true.
    const Case cases[] = {
        {"no chapters", {}, true},
        {"only event chapters unplayed",
         {row({{"shopid", 1}, {"starlv", 2}}), row({{"shopid", 13}, {"starlv", -1}}),
          row({{"shopid", 14}, {"starlv", 0}})},
         true},
        {"an opened chapter not won",
         {row({{"shopid", 12}, {"starlv", 0}}), row({{"shopid", 1}, {"starlv", 3}})},
         false},
        {"a chapter not opened",
         {row({{"shopid", 1}, {"starlv", 3}}), row({{"shopid", 5}, {"starlv", -1}})},
         false},
    };
    GlobalData* store = GlobalData::shareGlobalData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->chapterRows = c.chapters;
        EXPECT_EQ(store->isallLvfinish(), c.finished);
    }
}

TEST_F(GlobalDataTest, CurrentPositionIsTheLastOpenShopAndItsLastOpenedChapter) {
    // Shop 3 has chapters 1, 2 and 7, so a chapter's place in its shop differs from its id:
    // chapter 7 is third. Shop 4 has no chapters in the level table.
    configure(
        "[{\"id\": 1}, {\"id\": 2}, {\"id\": 3}, {\"id\": 4}]",
        "[{\"sid\": 1, \"lv\": 1}, {\"sid\": 1, \"lv\": 2}, {\"sid\": 1, \"lv\": 3}, {\"sid\": 3, \"lv\": 1},"
        " {\"sid\": 3, \"lv\": 2}, {\"sid\": 3, \"lv\": 7}]");
    GlobalData* store = GlobalData::shareGlobalData();
    struct Case {
        const char* what;
        VariantList shops;
        VariantList chapters;
        std::vector<int> position;
    };
    // The expected pair is the shop and the one-based place of its chapter. In the second case
    // shops 1 and 3 have status 0, so shop 3 is taken; its last chapter with starlv of at least 0
    // is 7, the third in the table, which gives {3, 3} and not {3, 7}. When no chapter qualifies
    // the place falls back to 1.
    const Case cases[] = {
        {"no open shop: shop 1 and its own chapters",
         {row({{"shopid", 1}, {"shopstatus", 2}})},
         {row({{"shopid", 1}, {"chapterid", 1}, {"starlv", 3}}),
          row({{"shopid", 1}, {"chapterid", 2}, {"starlv", 0}}),
          row({{"shopid", 1}, {"chapterid", 3}, {"starlv", -1}})},
         {1, 2}},
        {"shops 1 and 3 open, 2 locked: shop 3",
         {row({{"shopid", 1}, {"shopstatus", 0}}), row({{"shopid", 2}, {"shopstatus", 2}}),
          row({{"shopid", 3}, {"shopstatus", 0}})},
         {row({{"shopid", 3}, {"chapterid", 1}, {"starlv", 1}}),
          row({{"shopid", 3}, {"chapterid", 7}, {"starlv", 0}})},
         {3, 3}},
        {"every chapter unopened, one without a row",
         {row({{"shopid", 3}, {"shopstatus", 0}})},
         {row({{"shopid", 3}, {"chapterid", 1}, {"starlv", -1}})},
         {3, 1}},
        {"an open shop with no chapter rows at all",
         {row({{"shopid", 4}, {"shopstatus", 0}})},
         {row({{"shopid", 1}, {"chapterid", 1}, {"starlv", 0}})},
         {4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->shopRows = c.shops;
        store->chapterRows = c.chapters;
        // The chapter rows have just been replaced, so index entries left by the previous case
        // could refer to rows that are gone.
        store->chapterDataIndex.clear();
        EXPECT_EQ(store->getCurrentShopChapterIndexData(), c.position);
    }
}

TEST_F(GlobalDataTest, FirstRunIsMarkedOnceInTheSettings) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->shopRows = {row({{"shopid", 1}, {"shopstatus", 0}})};
    store->chapterRows = {row({{"shopid", 1}, {"chapterid", 1}, {"starlv", 0}})};
    // The shop needs a row in each of these three lists to count as progress, so one row for shop
    // 1 is shared by all of them.
    store->foodRows = store->equipmentRows = store->interiorRows = {row({{"shopid", 1}, {"materialid", 1}})};
    store->initDBChapterKeyData();
    store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    store->initDBMaterialKeyData(store->equipmentRows, store->equipmentDataIndex);
    store->initDBMaterialKeyData(store->interiorRows, store->interiorDataIndex);
    EXPECT_EQ(store->getNewestshopdata(), (std::vector<int>{1, 1}));

    store->updateIsFromOld();
    EXPECT_TRUE(store->isFromOld);
    // Forces the next getInstance to read the file, so the checks see what was saved and not what
    // was in memory. Each default is the opposite of the expected value, so a missing key fails
    // too.
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("firstplay", true));
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("isfromold", false));

    // A later run: nothing changes, nothing is written.
    UserDefault::getInstance()->setBoolForKey("isfromold", false);
    UserDefault::getInstance()->flush();
    // Both the field and the saved setting are put back to false by hand. With "firstplay" already
    // false, a second call must leave them so; if it marked the run again, either check would
    // catch it.
    store->isFromOld = false;
    store->updateIsFromOld();
    EXPECT_FALSE(store->isFromOld);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("isfromold", true));
}

TEST_F(GlobalDataTest, NewestProgressIsTheHighestOpenShopWithEveryIndex) {
    GlobalData* store = GlobalData::shareGlobalData();
    store->shopRows = {row({{"shopid", 1}, {"shopstatus", 0}}), row({{"shopid", 2}, {"shopstatus", 0}}),
                       row({{"shopid", 3}, {"shopstatus", 0}})};
    // Chapters 1 to 5 of shop 2 get starlv 0 and 6 to 8 get -1, so 5 is the newest opened one. The
    // rows of shops 1 and 3 added below must not affect that number.
    for (int chapter = 1; chapter <= 8; ++chapter) {
        store->chapterRows.push_back(
            Variant(row({{"shopid", 2}, {"chapterid", chapter}, {"starlv", chapter <= 5 ? 0 : -1}})));
    }
    store->chapterRows.push_back(Variant(row({{"shopid", 1}, {"chapterid", 1}, {"starlv", 3}})));
    store->chapterRows.push_back(Variant(row({{"shopid", 3}, {"chapterid", 1}, {"starlv", 0}})));
    // Shop 3 lacks interior rows, so it does not count as progress.
    store->foodRows = store->equipmentRows = {row({{"shopid", 1}, {"materialid", 1}}),
                                              row({{"shopid", 2}, {"materialid", 1}}),
                                              row({{"shopid", 3}, {"materialid", 1}})};
    store->interiorRows = {row({{"shopid", 1}, {"materialid", 1}}), row({{"shopid", 2}, {"materialid", 1}})};
    // The indexes are built only now, after every list has its final rows.
    store->initDBChapterKeyData();
    store->initDBMaterialKeyData(store->foodRows, store->foodDataIndex);
    store->initDBMaterialKeyData(store->equipmentRows, store->equipmentDataIndex);
    store->initDBMaterialKeyData(store->interiorRows, store->interiorDataIndex);
    EXPECT_EQ(store->getNewestshopdata(), (std::vector<int>{2, 5}));

    // Only the shop list is emptied; the other rows and indexes stay. Without an open shop the
    // answer falls back to shop 1, chapter 1.
    store->shopRows.clear();
    EXPECT_EQ(store->getNewestshopdata(), (std::vector<int>{1, 1}));
}

TEST_F(GlobalDataTest, EveryReportedPaymentIsQueuedForTheGrant) {
    GlobalData* store = GlobalData::shareGlobalData();
    // The event carries a pointer to this variable. The queue holds 7, 7, 48 although the same
    // address is sent each time, so the value is taken during the dispatch. Repeats are kept, one
    // entry per payment, and a null pointer adds nothing.
    int payIndex = 7;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_PaySuccess", &payIndex);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_PaySuccess", &payIndex);
    payIndex = 48;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_PaySuccess", &payIndex);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_PaySuccess", nullptr);
    EXPECT_EQ(store->pendingPayIds, (std::vector<int>{7, 7, 48}));

    // A store made afresh listens once, and the old one no longer does.
    GlobalData::destroyGlobalData();
    store = GlobalData::shareGlobalData();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_PaySuccess", &payIndex);
    // payIndex is still 48. A single entry shows that the earlier queue was not carried over and
    // that one listener answered.
    EXPECT_EQ(store->pendingPayIds, (std::vector<int>{48}));
}
