#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"
#include "state/SaveTableSchema.h"

using namespace engine;

namespace {

// Every column of the one row (id 1) of a live-operations table.
SaveRowUpdate wholeRowUpdate(const char* table) {
    std::vector<std::string> names;
    const SaveTableDescriptor* descriptor = SaveTableSchema::find(table);
    for (unsigned i = 0; i < descriptor->count; ++i) names.emplace_back(descriptor->columns[i].name);
    return SaveRowUpdate(table, names, "id = 1");
}

VariantMap& singleRow(VariantList& rows, const char* table) {
    if (rows.empty()) {
        Log::error("DB", "%s: no row in memory", table);
        throw KeyNotFound();
    }
    return rows.front().asMap();
}

}  // namespace

VariantMap& GlobalData::getActivityData() {
    return singleRow(activityRows, "activitydata");
}

void GlobalData::FlushActivityData(bool async) {
    static const SaveRowUpdate update = wholeRowUpdate("activitydata");
    submitWrite(update.fromRow(getActivityData()), async);
}

VariantMap& GlobalData::getCountDownData() {
    return singleRow(timeRows, "timedata");
}
