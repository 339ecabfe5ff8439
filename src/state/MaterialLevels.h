#pragma once

#include <functional>

#include "engine/base/Variant.h"

class GlobalData;

// Each saved food, machine and decoration row, in that order, with the level records ("lv") of its
// configuration item; a row whose item, or whose item's records, the configuration lacks is passed over.
// The visitor returns false to stop the walk.
void forEachMaterialLevels(
    GlobalData& store,
    const std::function<bool(const engine::VariantMap& row, const engine::VariantList& records)>& visit);
