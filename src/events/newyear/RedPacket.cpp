/*
 * Maps a packet kind to its prize table and its count column, and reads prizes from the
 * configuration. Drawing and displaying a prize both go through prizeOf, so the amount paid and
 * the amount shown come from the same reading of the row.
 */
#include "events/newyear/RedPacket.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"

using namespace engine;

const char* RedPacket::prizeGroup(int kind) {
    if (kind == 3) return "RedPackage3";
    if (kind == 2) return "RedPackage2";
    return "RedPackage1";
}

const VariantList* RedPacket::prizeRows(int kind) {
    return DataManager::shareDataManager()->getMainConfigItemData(prizeGroup(kind));
}

RedPacket::Prize RedPacket::prizeOf(int kind, const VariantMap& row) {
    const char* group = prizeGroup(kind);
    return {ConfigValue::require(row, "gold", group).asInt(),
            ConfigValue::require(row, "diamond", group).asInt()};
}

std::optional<RedPacket::Prize> RedPacket::findPrize(int kind, int index) {
    const VariantMap* row = DataManager::shareDataManager()->findMainConfigItemRow(prizeGroup(kind), index);
    if (!row) return std::nullopt;
    return prizeOf(kind, *row);
}

// Unlike prizeGroup, which falls back to the first table, an unknown kind gets null here, so
// packets are not booked under another kind.
const char* RedPacket::countColumn(int kind) {
    switch (kind) {
        case 1:
            return "RedPackets1";
        case 2:
            return "RedPackets2";
        case 3:
            return "RedPackets3";
        default:
            return nullptr;
    }
}
