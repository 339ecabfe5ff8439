#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"

using namespace engine;

VariantMap& GlobalData::getActivityData() {
    return onlyRow(activityRows, "activitydata: no row in memory");
}

void GlobalData::FlushActivityData(bool async) {
    static const SaveRowUpdate update = SaveRowUpdate::wholeRow("activitydata");
    submitWrite(update.fromRow(getActivityData()), async);
}

VariantMap& GlobalData::getCountDownData() {
    return onlyRow(timeRows, "timedata: no row in memory");
}
