/*
 * Gives access to the single rows of "activitydata" and "timedata", writes them back whole, and
 * keeps the login record. Changes made through the returned references stay in memory until the
 * matching flush submits them.
 */
#include "data/DateUtils.h"
#include "engine/base/WholeNumber.h"
#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"

using namespace engine;

VariantMap& GlobalData::getActivityData() {
    return onlyRow(activityRows, "activitydata: no row in memory");
}

void GlobalData::FlushActivityData(bool async) {
    // Built on the first call and reused by later ones.
    static const SaveRowUpdate update = SaveRowUpdate::wholeRow("activitydata");
    submitWrite(update.fromRow(getActivityData()), async);
}

VariantMap& GlobalData::getCountDownData() {
    return onlyRow(timeRows, "timedata: no row in memory");
}

void GlobalData::FlushCountDownData(bool async) {
    static const SaveRowUpdate update = SaveRowUpdate::wholeRow("timedata");
    submitWrite(update.fromRow(getCountDownData()), async);
}

void GlobalData::updateRegisterData() {
    VariantMap& times = getCountDownData();
    const int64_t now = DateUtils::getCurrentTime();
    // A moment below 1 means none was stored yet, so a registration time once set is kept.
    if (getStoredMoment(times, "Registertime") < 1) setStoredMoment(times, "Registertime", now);
    // "logincount" counts the loadings finished today; "loginime" keeps the first of them.
    if (!DateUtils::isTheSameDay(getStoredMoment(times, "loginime"), now)) {
        setStoredMoment(times, "loginime", now);
        times["logincount"] = 0;
    }
    // The day's first loading goes from 0 to 1, the next to 2.
    times["logincount"] = addSaturated(times.at("logincount").asInt(), 1);
    FlushCountDownData(true);
}
