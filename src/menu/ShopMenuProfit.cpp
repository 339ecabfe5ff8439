#include <algorithm>
#include <cstdint>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "menu/ShopMenu.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/CommonMethod.h"

using namespace engine;

// The restaurant's idle profit: gold that becomes ready after a waiting time on the device clock, kept in
// the restaurant's shopdata row, so it goes on while the game is closed.

namespace {

const char* const kTable = "shopdata";

VariantMap& profitRow(int shopId) {
    VariantMap* row = GlobalData::shareGlobalData()->getShopDatabyid(shopId);
    if (!row) {
        Log::error("DB", "shopdata: no row of restaurant %d", shopId);
        throw KeyNotFound();
    }
    return *row;
}

int intOf(const VariantMap& row, const char* key, const char* table) {
    return ConfigValue::require(row, key, table).asInt();
}

constexpr int64_t kDay = 86400;

// The start of the running waiting time. One more than a day ahead of the clock was stored while the clock
// stood far ahead; back on the right time it would hold the profit for as long: it starts now instead.
int64_t profitStart(int shopId, VariantMap& row) {
    GlobalData* store = GlobalData::shareGlobalData();
    const int64_t start = store->getStoredMoment(row, "profittime");
    const int64_t now = DateUtils::getCurrentTime();
    if (subtractSaturated(start, now) <= kDay) return start;
    Log::warn(
        "DB",
        "shopdata: the idle profit of restaurant %d started at %lld, more than a day ahead of the clock "
        "(%lld); it starts now",
        shopId, static_cast<long long>(start), static_cast<long long>(now));
    GlobalData::setStoredMoment(row, "profittime", now);
    store->FlushShopData(shopId, true);
    return now;
}

}  // namespace

void ShopMenu::updateProfitUI() {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& row = profitRow(m_nshopid);
    if (m_pprofitnum) m_pprofitnum->setString(std::to_string(intOf(row, "profitgold", kTable)));
    const bool waiting = intOf(row, "profitrebate", kTable) != 0;
    if (waiting) {
        const int64_t start = profitStart(m_nshopid, row);
        const int duration = intOf(row, "profitduration", kTable);
        if (DateUtils::getLeftTime(start, duration) <= 0) {
            row["profitrebate"] = 0;
            store->FlushShopData(m_nshopid, true);
            if (m_precfont) m_precfont->setVisible(true);
            if (m_plefttime) m_plefttime->setVisible(false);
            if (m_precbtn) m_precbtn->setEnabled(true);
        } else {
            if (m_precfont) m_precfont->setVisible(false);
            if (m_plefttime) {
                m_plefttime->setVisible(true);
                m_plefttime->setString(
                    DateUtils::getLeftTimeFormat(start, duration, DateUtils::kCountdownFormat));
            }
            if (m_precbtn) {
                m_precbtn->setEnabled(false);
                if (m_precbtn->getNumberOfRunningActions() > 0) {
                    m_precbtn->stopAllActions();
                    m_precbtn->setScale(1.0f);
                    if (m_plefttime) m_plefttime->setScale(1.0f);
                    if (m_precfont) m_precfont->setScale(0.9f);
                }
            }
        }
    }
    // The call that ends a waiting time leaves the pulse to the next second's refresh.
    if (!waiting && m_precbtn && m_precbtn->getNumberOfRunningActions() == 0)
        CommonMethod::PlayPopOutAndIn(m_precbtn, -1, 0.3f, 0.8f);
}

void ShopMenu::updateProfitData() {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& row = profitRow(m_nshopid);
    AudioManager* audio = AudioManager::shareManager();
    if (intOf(row, "profitrebate", kTable) != 0) {
        playTapSound();
        return;
    }
    // A payment is never negative, whatever the row holds.
    const int gold = std::max(0, intOf(row, "profitgold", kTable));
    // The next cycle and its payment land together or not at all.
    SaveWriteGroup group;
    row["profitrebate"] = 1;
    GlobalData::setStoredMoment(row, "profittime", DateUtils::getCurrentTime());
    calculateProfitDurationAndGoldNum();
    store->FlushShopData(m_nshopid, true);
    store->updateUserData(gold, 0, 0);
    audio->PlayVoiceEffect("voice/Coins_Buy", false);
    postEvent("Event_UserDataUpdate");
}

void ShopMenu::calculateProfitDurationAndGoldNum() {
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    VariantMap& row = profitRow(m_nshopid);
    int gold = intOf(row, "profitgold", kTable);
    int duration = intOf(row, "profitduration", kTable);
    if (const VariantList* chapters = data->getShopChaptersDataByid(m_nshopid)) {
        for (const Variant& chapter : *chapters) {
            const VariantMap* saved = store->getChapterDatabyid(m_nshopid, chapter.asInt());
            if (!saved || intOf(*saved, "starlv", "chapterdata") != 0) continue;
            const VariantMap* level = data->getChapterData(m_nshopid, chapter.asInt());
            if (!level) {
                Log::error("Data", "chapter: no row of restaurant %d chapter %d", m_nshopid, chapter.asInt());
                throw KeyNotFound();
            }
            const int levelGold = intOf(*level, "adgold", "chapter");
            // Ties go to the later chapter's waiting time.
            if (levelGold >= gold) {
                gold = levelGold;
                duration = intOf(*level, "adtime", "chapter");
            }
        }
    }
    row["profitgold"] = gold;
    row["profitduration"] = duration;
}
