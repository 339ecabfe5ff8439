#pragma once

#include <string>

#include "engine/base/Variant.h"

// One prize of the slot-machine lottery, named by its kind 0 to 12: what a draw of that kind pays, where the
// player row keeps it, and the picture the prize views show for it.
struct LotteryPrize {
    static constexpr int kKinds = 13;
    static constexpr int kNoKind = -1;  // no draw yet

    // The currency numbers of the host's reward analytics.
    enum Currency { kCoupons = 0, kGold = 1, kDiamonds = 2 };

    int kind = kNoKind;
    int lastRoll = 0;  // the kind wins the rolls above the previous kind's last one, up to this one
    Currency currency = kGold;
    int amount = 0;
    const char* picture = "";  // sprite frame name below kPictureFolder

    static constexpr const char* kPictureFolder = "AllRes/Picture/OneArmBandit/";

    // Null outside 0 to 12.
    static const LotteryPrize* ofKind(int kind);
    // The kind of a roll from 1 to 1000; rolls outside that range take the nearest end.
    static int kindOfRoll(int roll);

    // "Couponcount", "glod" or "diamond".
    const char* column() const;
    std::string picturePath() const { return std::string(kPictureFolder) + picture; }
    // Adds the amount to its column of the player row (the throwing look-up), saturating at the int range.
    void addTo(engine::VariantMap& player) const;
};
