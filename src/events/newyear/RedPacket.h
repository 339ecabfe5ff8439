#pragma once

#include <optional>

#include "engine/base/Variant.h"

// The red packets of the New Year event, kinds 1 to 3. The player row keeps each kind's unopened packets
// ("RedPackets1" to "RedPackets3"); the configuration groups "RedPackage1" to "RedPackage3" hold each kind's
// prize rows {"gold", "diamond", "percent"}, in table order, whose keys the data must hold.
class RedPacket {
public:
    RedPacket() = delete;

    static constexpr int kKinds = 3;

    struct Prize {
        int gold = 0;
        int diamonds = 0;
    };

    // The prize table of a kind: "RedPackage3" for 3, "RedPackage2" for 2, "RedPackage1" for any other.
    static const char* prizeGroup(int kind);
    // The kind's prize rows; null when the table is missing.
    static const engine::VariantList* prizeRows(int kind);
    // What a prize row of the kind's table pays.
    static Prize prizeOf(int kind, const engine::VariantMap& row);
    // Row index of the kind's table; none, logged, when the table has no such row.
    static std::optional<Prize> findPrize(int kind, int index);
    // The player-row column of a kind's unopened packets; null outside 1 to 3.
    static const char* countColumn(int kind);
};
