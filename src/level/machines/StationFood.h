#pragma once

#include "engine/base/Variant.h"

// The food rows a station reads.
class StationFood {
public:
    StationFood() = delete;

    // The row of a food sent to the station, or null when the station refuses it: an unknown food quietly;
    // another restaurant's food, a food without "did" or one meant for another station with the debug
    // prompts "shopid is error", "Machineid is null" and "Machineid is not matching".
    static const engine::VariantMap* accept(int shopId, int foodId, int stationShopId, int equipmentId);

    // A row the data must have (a stage named by "upid"): a missing one is the fatal missing-key error.
    static const engine::VariantMap& require(int shopId, int foodId);

    // "Event_FinishFoodJump": the food is done here and its next stage goes on to its own station. Every
    // listener has run when it returns.
    static void postFoodJump(int foodId);
};
