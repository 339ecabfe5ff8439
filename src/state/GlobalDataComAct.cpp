#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"
#include "state/SaveTableSchema.h"

using namespace engine;

namespace {

const SaveRowUpdate& comActUpdate() {
    static const SaveRowUpdate update = [] {
        std::vector<std::string> names;
        const SaveTableDescriptor* table = SaveTableSchema::find("comactdata");
        for (unsigned i = 0; i < table->count; ++i) names.emplace_back(table->columns[i].name);
        return SaveRowUpdate("comactdata", names, "id = 1");
    }();
    return update;
}

}  // namespace

VariantMap& GlobalData::getComActData() {
    if (comActRows.empty()) {
        Log::error("DB", "comactdata: no common-activity row in memory");
        throw KeyNotFound();
    }
    return comActRows.front().asMap();
}

void GlobalData::FlushComActData(bool async) {
    submitWrite(comActUpdate().fromRowFilling(getComActData()), async);
}

void GlobalData::ComActResStatistics(int kind, int amount) {
    VariantMap& activity = getComActData();
    const int restype = activity.at("restype").asInt();
    // The resource target counts gold ("restype" 1) or diamonds ("restype" 0).
    if ((kind == 0 && restype == 1) || (kind == 1 && restype == 0)) {
        activity["curres"] = activity.at("curres").asInt() + amount;
    }
    FlushComActData(true);
}
