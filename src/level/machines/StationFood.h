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

    // The dish that a content (a composition id) makes with one more food: the content's "hecheng" list
    // (required) and the food, in any order; -1 when the list is no dish, or the content has no composition
    // row, since a content the table does not know cannot grow into a dish the table knows.
    static int composedWith(int shopId, int content, int foodId);

    // "Event_FinishFoodJump": the food is done here and its next stage goes on to its own station. Every
    // listener has run when it returns.
    static void postFoodJump(int foodId);
};
