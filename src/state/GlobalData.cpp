/*
 * Creates and destroys the shared game state, queues payment events, and answers look-ups and
 * progress questions from the save rows in memory. The first shareGlobalData call builds the
 * object, and init sets its starting values and registers its listeners. Row look-ups hand out
 * pointers and references into the row lists, so these must not be kept once a list is replaced or
 * resized. The progress queries combine those rows with the row indexes and the configured shop
 * order.
 */
#include "state/GlobalData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "rapidjson/document.h"

using namespace engine;

namespace {
GlobalData* s_instance = nullptr;

// Reads a column the indexing way without inserting: a missing column gives the fallback.
int columnOr(const VariantMap& row, const char* column, int missing) {
    auto it = row.find(column);
    return it == row.end() ? missing : it->second.asInt();
}
}  // namespace

GlobalData* GlobalData::shareGlobalData() {
    if (!s_instance) {
        s_instance = new GlobalData();
        // The pointer is already set, so a shareGlobalData call made during init gets this object
        // instead of building a second one.
        s_instance->init();
    }
    return s_instance;
}

void GlobalData::destroyGlobalData() {
    GlobalData* instance = s_instance;
    // Cleared before the release, so code run by the destructor cannot fetch the dying object.
    s_instance = nullptr;
    if (instance) instance->release();
}

GlobalData::~GlobalData() {
    for (EventListenerCustom* listener : {m_paySuccessListener, m_guideListener}) {
        if (!listener) continue;
        if (Director* director = Director::peekInstance()) {
            if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
                dispatcher->removeEventListener(listener);
            }
        }
        // Our own reference is given back even when the director or its dispatcher is already
        // gone.
        listener->release();
    }
}

void GlobalData::registerEventDispatcher() {
    // A second listener would queue every payment twice.
    if (m_paySuccessListener) return;
    m_paySuccessListener =
        getEventDispatcher()->addCustomEventListener("Event_PaySuccess", [this](EventCustom* event) {
            // The grant follows on the next one-second tick; a post without its index carries nothing to
            // grant.
            if (const int* payIndex = static_cast<const int*>(event->getUserData()))
                pendingPayIds.push_back(*payIndex);
        });
    m_paySuccessListener->retain();
}

bool GlobalData::init() {
    if (!Node::init()) return false;
    curShopId = -1;
    curChapterId = -1;
    curShopIndex = -1;
    curChapterIndex = -1;
    nextSceneId = 0;
    levelEntryPage = "lvpage";
    guideStep = -1;
    guideSubStep = -1;
    guideEvent.clear();
    curLanguage = "English";
    curLanguageIndex = 0;
    isFromOld = UserDefault::getInstance()->getBoolForKey("isfromold", false);
    maxlv = UserDefault::getInstance()->getIntegerForKey("maxlv", 0);
    isDataLoaded = false;
    lastLevelFailed = false;
    rateWinCount = 0;
    videoSourceTag.clear();
    interstitialSourceTag.clear();
    realNameEventPending = true;
    activityConfig = std::make_unique<rapidjson::Document>();
    chapterDataIndex.clear();
    foodDataIndex.clear();
    equipmentDataIndex.clear();
    interiorDataIndex.clear();
    m_shopRowsIndexed = nullptr;
    registerEventDispatcher();
    registerGuideEventDispatcher();
    return true;
}

VariantMap& GlobalData::onlyRow(VariantList& rows, const char* missingMessage) {
    if (rows.empty()) {
        Log::error("DB", "%s", missingMessage);
        throw KeyNotFound();
    }
    return rows.front().asMap();
}

VariantMap& GlobalData::getPlayerData() {
    return onlyRow(userRows, "userdata: no player row in memory");
}

void GlobalData::indexShopRows() {
    m_shopRowAt.clear();
    for (size_t i = 0; i < shopRows.size(); ++i) {
        const VariantMap& shop = shopRows[i].asMap();
        auto it = shop.find("shopid");
        // A repeated id keeps its first row, as a scan would find it.
        if (it != shop.end()) m_shopRowAt.emplace(it->second.asInt(), i);
    }
    m_shopRowsIndexed = shopRows.data();
    m_shopRowsIndexedCount = shopRows.size();
}

VariantMap* GlobalData::getShopDatabyid(int shopid) {
    // The index counts as current while the array's address and length are unchanged. An id edited
    // in place escapes this test, which is why the row found is checked again below.
    if (m_shopRowsIndexed != shopRows.data() || m_shopRowsIndexedCount != shopRows.size()) indexShopRows();
    auto at = m_shopRowAt.find(shopid);
    if (at != m_shopRowAt.end()) {
        VariantMap& shop = shopRows[at->second].asMap();
        auto it = shop.find("shopid");
        if (it != shop.end() && it->second.asInt() == shopid) return &shop;
    }
    // Not where the index says (a row changed in place since, or no such restaurant): a scan decides, as
    // it always did, and a row found that way is indexed anew.
    for (Variant& row : shopRows) {
        VariantMap& shop = row.asMap();
        auto it = shop.find("shopid");
        if (it != shop.end() && it->second.asInt() == shopid) {
            // Indexing only reads the rows, so the reference to this shop stays valid.
            indexShopRows();
            return &shop;
        }
    }
    return nullptr;
}

void GlobalData::resetshopAndChapterindex() {
    curShopId = -1;
    curChapterId = -1;
    curShopIndex = -1;
    curChapterIndex = -1;
}

bool GlobalData::isallLvfinish() const {
    for (const auto& row : chapterRows) {
        // A row without "shopid" reads 0 and is passed over; one without "starlv" reads 0 and
        // counts as unfinished. An empty row list gives true.
        int shopid = columnOr(row.asMap(), "shopid", 0);
        int starlv = columnOr(row.asMap(), "starlv", 0);
        // The event restaurants (13, 14) never count.
        if (shopid >= 1 && shopid <= 12 && (starlv == -1 || starlv == 0)) return false;
    }
    return true;
}

std::vector<int> GlobalData::getCurrentShopChapterIndexData() {
    int shop = 1;
    if (const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops")) {
        for (const Variant& entry : *shops) {
            const int id = columnOr(entry.asMap(), "id", 0);
            const VariantMap* row = getShopDatabyid(id);
            // The last open shop in configuration order wins, not the highest id: shops listed 1,
            // 3, 2 and all open give 2. A missing status reads -1, not open.
            if (row && columnOr(*row, "shopstatus", -1) == 0) shop = id;
        }
    }
    int position = 1;
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(shop);
    if (chapters && chapterDataIndex.empty()) initDBChapterKeyData();
    // A shop or chapter without save rows is passed over rather than treated as a fatal look-up.
    if (chapters && chapterDataIndex.contains(std::to_string(shop))) {
        for (size_t i = 0; i < chapters->size(); ++i) {
            const VariantMap* row = getChapterDatabyid(shop, (*chapters)[i].asInt());
            // Gaps don't stop the search: "starlv" values 3, -1, 0 give position 3, the last
            // opened chapter counted from 1.
            if (row && columnOr(*row, "starlv", -1) >= 0) position = static_cast<int>(i) + 1;
        }
    }
    return {shop, position};
}

std::vector<int> GlobalData::getNewestshopdata() {
    int shop = 1;
    int chapter = 1;
    for (const Variant& entry : shopRows) {
        const int shopid = columnOr(entry.asMap(), "shopid", 0);
        const std::string key = std::to_string(shopid);
        const VariantMap* row = getShopDatabyid(shopid);
        // Only a shop present in all four indexes counts. They are not built here, so with empty
        // indexes the result is shop 1, chapter 1.
        if (!row || !chapterDataIndex.contains(key) || !foodDataIndex.contains(key) ||
            !equipmentDataIndex.contains(key) || !interiorDataIndex.contains(key)) {
            continue;
        }
        // Here the highest open id wins whatever the row order: 1, 3, 2 give 3. As shop starts at
        // 1, lower ids are never taken.
        if (columnOr(*row, "shopstatus", -1) != 0 || shopid < shop) continue;
        shop = shopid;
        // Starts over for each shop taken, so chapter 20 of shop 1 is not carried into a shop 2
        // with nothing opened, which gives 2 and 1.
        chapter = 1;
        for (const auto& indexed : chapterDataIndex.at(key).asMap()) {
            const int position = indexed.second.asInt();
            // The index stores row positions, so one that no longer fits the row list is skipped
            // instead of read out of bounds.
            if (position < 0 || static_cast<size_t>(position) >= chapterRows.size()) continue;
            const VariantMap& chapterRow = chapterRows[static_cast<size_t>(position)].asMap();
            if (columnOr(chapterRow, "starlv", -1) >= 0) {
                // The index is keyed by id text, so its order need not follow the chapter numbers;
                // the maximum finds the highest opened one in any order.
                chapter = std::max(chapter, columnOr(chapterRow, "chapterid", 1));
            }
        }
    }
    return {shop, chapter};
}

void GlobalData::updateIsFromOld() {
    UserDefault* settings = UserDefault::getInstance();
    // Runs once per settings store: later starts return here and keep the isFromOld value that
    // init read.
    if (!settings->getBoolForKey("firstplay", true)) return;
    settings->setBoolForKey("firstplay", false);
    std::vector<int> newest = getNewestshopdata();
    isFromOld = newest[0] > 0 || (newest[0] == 0 && newest[1] > 0);
    settings->setBoolForKey("isfromold", isFromOld);
    settings->flush();
}
