/*
 * Holds the access to the common-activity row, its write to the save, and the count of spending
 * towards the resource goal stored in it.
 */
#include "state/ComActTypes.h"
#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"

using namespace engine;

VariantMap& GlobalData::getComActData() {
    return onlyRow(comActRows, "comactdata: no common-activity row in memory");
}

void GlobalData::FlushComActData(bool async) {
    static const SaveRowUpdate update = SaveRowUpdate::wholeRow("comactdata");
    submitWrite(update.fromRowFilling(getComActData()), async);
}

void GlobalData::ComActResStatistics(int kind, int amount) {
    VariantMap& activity = getComActData();
    const int restype = activity.at("restype").asInt();
    // Only spending in the goal's own currency counts: with a diamond goal, 200 gold spent leaves
    // "curres" as it was.
    if ((kind == kComActSpentGold && restype == kComActResGold) ||
        (kind == kComActSpentDiamonds && restype == kComActResDiamonds)) {
        activity["curres"] = activity.at("curres").asInt() + amount;
    }
    FlushComActData(true);
}
