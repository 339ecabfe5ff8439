#include <algorithm>
#include <cstdint>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "state/ComActTypes.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// Row 0 of a "continuousconfig" group of the daily goals; every key is required.
struct GoalConfig {
    explicit GoalConfig(const char* group)
        : m_row(DataManager::shareDataManager()->requireMainConfigItemRow(group, 0)),
          m_table(std::string("continuousconfig ") + group) {}
    int operator[](const char* key) const {
        return ConfigValue::require(m_row, key, m_table.c_str()).asInt();
    }

private:
    const VariantMap& m_row;
    std::string m_table;
};

// +1, 0 or -1 with one, two and one chances in four; the first draw only decides the sign.
int drawOffset() {
    const bool up = CommonMethod::getRandBool();
    const bool none = CommonMethod::getRandBool();
    if (none) return 0;
    return up ? 1 : -1;
}

int drawPrizeType() {
    return CommonMethod::getRandBool() ? kComActPrizeGold : kComActPrizeDiamonds;
}

// The draws come in a fixed order (video target, video prize, pass offset, pass prize, resource offset,
// resource prize), so a scripted random source names each one.
void renewDailyGoals(GlobalData& data, VariantMap& goals) {
    const GoalConfig video("dailyvideo");
    const GoalConfig pass("dailylv");
    const GoalConfig resource("dailyres");

    const VariantMap today = DateUtils::getCurTime();
    GlobalData::setStoredMoment(goals, "dailytime",
                                DateUtils::GetStampTime(today.at("year").asInt(), today.at("month").asInt(),
                                                        today.at("day").asInt(), 0, 0, 1));
    goals["dailyrec"] = 0;

    goals["targetvideo"] = CommonMethod::getRand(video["minvideo"], video["maxvideo"]);
    goals["curvideo"] = 0;
    goals["videorec"] = 0;
    goals["videoprizetype"] = drawPrizeType();

    // A new save holds -1, so its first goal counts customers.
    const int oldKind = goals.at("passlvtype").asInt();
    const int kind = oldKind >= kComActCoins ? kComActCustomers : oldKind + 1;
    goals["passlvtype"] = kind;
    goals["curpass"] = 0;
    goals["passrec"] = 0;
    const int passOffset = drawOffset();
    if (kind == kComActCustomers) goals["targetpass"] = pass["customer"] + 10 * passOffset;
    if (kind == kComActOrders) goals["targetpass"] = pass["order"] + 10 * passOffset;
    if (kind == kComActCoins) goals["targetpass"] = pass["earn"] + 100 * passOffset;
    goals["passprizetype"] = drawPrizeType();

    goals["curres"] = 0;
    goals["resrec"] = 0;
    // With nothing left to buy for diamonds, a diamond goal could never be reached.
    const int need = data.checkupGradeNeedGem();
    const int oldCurrency = goals.at("restype").asInt();
    int currency = kComActResGold;
    if (need != 0) currency = oldCurrency > 0 ? kComActResDiamonds : oldCurrency + 1;
    goals["restype"] = currency;
    const int resourceOffset = drawOffset();
    if (currency == kComActResGold) goals["targetres"] = resource["costgold"] + 100 * resourceOffset;
    if (currency == kComActResDiamonds)
        goals["targetres"] = std::min(resource["costdiamond"] + 10 * resourceOffset, need);
    goals["resprizetype"] = drawPrizeType();
}

}  // namespace

void GlobalData::initComActTimeData() {
    updateDailyActData();
    initColActTimeData();
    initSprintActTimeData();
}

void GlobalData::updateComActData() {
    updateDailyActData();
    updateColActData();
    updateSprActData();
    checkColActNumData();
}

void GlobalData::updateDailyActData() {
    VariantMap& goals = getComActData();
    // Whether the stored day is today, not whether today is later: a clock set back renews as well.
    if (!DateUtils::isTheSameDay(getStoredMoment(goals, "dailytime"), DateUtils::getCurrentTime()))
        renewDailyGoals(*this, goals);
    FlushComActData(true);
}
