/*
 * Builds the station tables for the seafood pan tests by handing panTables the food rows, the
 * equipment JSON, the layout and skeleton paths, and the equipment ids.
 */
#include "SeafoodPanFixture.h"

namespace {

// Position in "lv" is the level, counted from 0, so 2037 and 2038 have level 0 alone. The ids must
// match those used in tables().
const char* const kFacility = R"([
  {"sid": 5, "ID": 2037, "name": "Crab plates", "lv": [{"time": 0, "num": 1}]},
  {"sid": 5, "ID": 2038, "name": "Shrimp plates", "lv": [{"time": 0, "num": 1}]},
  {"sid": 5, "ID": 2039, "name": "Crab pots", "lv": [{"num": 2}, {"num": 3}]},
  {"sid": 5, "ID": 2040, "name": "Shrimp pan", "lv": [{"num": 2}, {"num": 3}]},
  {"sid": 5, "ID": 2041, "name": "Corn pan", "lv": [{"time": 1, "num": 2}, {"time": 1, "num": 3}]},
  {"sid": 5, "ID": 2042, "name": "Crab fire", "lv": [{"time": 2}, {"time": 3}]},
  {"sid": 5, "ID": 2043, "name": "Shrimp oil", "lv": [{"time": 2}, {"time": 3}]},
  {"sid": 5, "ID": 2044, "name": "Corn oil", "lv": [{"time": 2}, {"time": 3}]}
])";

}  // namespace

StationTables SeafoodPanTest::tables() const {
    std::vector<std::string> files;
    // Folder and file share the pan's name, as in CrabFryingPan/CrabFryingPan.csb.json.
    for (const char* pan : {"CrabFryingPan", "ShrimpFryingPan", "CornFryingPan"})
        files.push_back(std::string("res/GameScene/Scene/SeaFood/") + pan + "/" + pan + ".csb.json");
    for (const char* skeleton : {"guo_1", "guo_2", "guo_3", "gaizi"})
        files.push_back(std::string("res/AllRes/Spine/CrabPan/") + skeleton + ".json");
    // The waits are stored before the heater's cut: at level 0, 12 - 2 gives 10 s and 3 - 2 gives
    // 1 s. The corn row reuses 2038, the shrimp's plates.
    return panTables(kSeafood,
                     {{1100, 2039, 2037, 12.0f, 12.0f, 3.0f},
                      {1200, 2040, 2038, 12.0f, 12.0f, 3.0f},
                      {1300, 2041, 2038, 12.0f, 12.0f, 3.0f}},
                     kFacility, files, {2037, 2038, 2039, 2040, 2041, 2042, 2043, 2044});
}
