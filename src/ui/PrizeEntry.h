#pragma once

#include "engine/base/Variant.h"
#include "ui/ViewArgs.h"

// One amount the common prize pop-up announces; its list holds each as the map {"type", "num"}.
struct PrizeEntry {
    static constexpr int kGold = 0;
    static constexpr int kDiamonds = 1;

    int type = kGold;  // 0 gold, 1 diamonds; any other value keeps the picture already shown
    int num = 0;

    engine::Variant toVariant() const;
    // Both keys are required: a missing one (or an entry that is no map) is logged with the entry's position
    // and raises the strict look-up's error.
    static PrizeEntry fromVariant(const engine::Variant& value, size_t position);

    // The pop-up's list for these amounts: one entry per amount of 1 or more, gold first.
    static ViewArgs listOf(int gold, int diamonds);
};
