/*
 * Keeps the prize table and answers from it by kind or by roll, and pays a prize into the player
 * row. The table's order matters twice: ofKind uses the kind as an index, and kindOfRoll needs the
 * last rolls to ascend.
 */
#include "meta/LotteryPrize.h"

#include <iterator>

#include "engine/base/WholeNumber.h"

using namespace engine;

namespace {

// Kind by kind; the rolls cover 1 to 1000 without a gap.
const LotteryPrize kPrizes[LotteryPrize::kKinds] = {
    {0, 1, LotteryPrize::kDiamonds, 50, "S248.png"},   {1, 6, LotteryPrize::kDiamonds, 20, "S247.png"},
    {2, 20, LotteryPrize::kDiamonds, 10, "S246.png"},  {3, 40, LotteryPrize::kGold, 5000, "S255.png"},
    {4, 90, LotteryPrize::kGold, 3000, "S254.png"},    {5, 160, LotteryPrize::kDiamonds, 5, "S245.png"},
    {6, 310, LotteryPrize::kDiamonds, 1, "S244.png"},  {7, 380, LotteryPrize::kGold, 1000, "S253.png"},
    {8, 520, LotteryPrize::kGold, 500, "S252.png"},    {9, 700, LotteryPrize::kGold, 300, "S251.png"},
    {10, 800, LotteryPrize::kGold, 100, "S250.png"},   {11, 900, LotteryPrize::kGold, 50, "S249.png"},
    {12, 1000, LotteryPrize::kCoupons, 1, "S241.png"},
};

}  // namespace

const LotteryPrize* LotteryPrize::ofKind(int kind) {
    if (kind < 0 || kind >= kKinds) return nullptr;
    return &kPrizes[kind];
}

int LotteryPrize::kindOfRoll(int roll) {
    // The first row whose last roll reaches the roll wins: 20 gives kind 2, 21 gives kind 3. A
    // roll of 0 stops at kind 0, and 1001 passes every row.
    for (const LotteryPrize& prize : kPrizes)
        if (roll <= prize.lastRoll) return prize.kind;
    return std::prev(std::end(kPrizes))->kind;
}

const char* LotteryPrize::column() const {
    switch (currency) {
        case kCoupons:
            return "Couponcount";
        case kDiamonds:
            return "diamond";
        case kGold:
            break;
    }
    return "glod";
}

void LotteryPrize::addTo(VariantMap& player) const {
    // A reference, so the assignment below changes the row itself.
    Variant& balance = player.at(column());
    balance = addSaturated(balance.asInt(), amount);
}
