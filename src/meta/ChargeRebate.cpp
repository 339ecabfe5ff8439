/*
 * Runs one currency's rebate off two columns of the shared countdown row, so two ChargeRebate
 * objects for the same currency act on the same state; the object itself holds just column and
 * group names. flag() tells whether a rebate runs, roll() may start one and end() stops it. The
 * flag does not fall by itself when the time is up: a caller has to watch secondsLeft() and call
 * end().
 */
#include "meta/ChargeRebate.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

VariantMap& countdownRow() {
    return GlobalData::shareGlobalData()->getCountDownData();
}

}  // namespace

ChargeRebate::ChargeRebate(int currency)
    : m_flagColumn(currency == 0 ? "goldrebate" : "diamondrebate"),
      m_timeColumn(currency == 0 ? "goldtime" : "diamondtime"),
      m_goodsGroup(currency == 0 ? "dorbuygold" : "dorbuydiamond"),
      m_privilegeGroup(currency == 0 ? "goldprivilege" : "diamondprivilege") {}

int ChargeRebate::flag() const {
    return countdownRow().at(m_flagColumn).asInt();
}

int64_t ChargeRebate::secondsLeft(int length) const {
    // In 64 bits, as stored moments are read: a start far away never wraps into "still running".
    const int64_t start = GlobalData::shareGlobalData()->getStoredMoment(countdownRow(), m_timeColumn);
    return start + length - DateUtils::getCurrentTime();
}

std::string ChargeRebate::countdown(int length) const {
    const int64_t start = GlobalData::shareGlobalData()->getStoredMoment(countdownRow(), m_timeColumn);
    return DateUtils::getLeftTimeFormat(start, length, DateUtils::kCountdownFormat);
}

bool ChargeRebate::roll(int length) {
    const VariantMap& privilege =
        DataManager::shareDataManager()->requireMainConfigItemRow(m_privilegeGroup, 0);
    const int64_t pause = ConfigValue::read(privilege, "time").asInt();
    // The flag is not looked at here, so a caller checks it first. The pause follows the full
    // length: started at second 1000 with length 3600 and pause 600, no new start is possible up
    // to and including second 5200.
    if (secondsLeft(length) + pause >= 0) return false;
    if (CommonMethod::getRand(1, 100) > ConfigValue::read(privilege, "odds").asInt()) return false;
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& row = data->getCountDownData();
    row[m_flagColumn] = 1;
    GlobalData::setStoredMoment(row, m_timeColumn, DateUtils::getCurrentTime());
    data->FlushCountDownData(true);
    return true;
}

void ChargeRebate::end() {
    GlobalData* data = GlobalData::shareGlobalData();
    // The start moment stays as it is, since roll() measures the next pause from it.
    data->getCountDownData()[m_flagColumn] = 0;
    data->FlushCountDownData(true);
}
