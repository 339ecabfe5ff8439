#include "meta/LotteryDraw.h"

#include <algorithm>
#include <array>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/WholeNumber.h"
#include "host/SDKManager.h"
#include "meta/LotteryPrize.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kLowestRoll = 1;
constexpr int kHighestRoll = 1000;
// Below "Count" draws the roll starts past kinds 0 and 1.
constexpr int kLowestEarlyRoll = 7;

// The columns that turn above 0 once kinds 2, 1 and 0 have been won.
constexpr std::array<const char*, 3> kTripleColumns = {"LotteryDiamond1", "LotteryDiamond2",
                                                       "LotteryDiamond3"};
constexpr std::array<int, 3> kTripleKinds = {2, 1, 0};
// The draw (draws made before it) that forces each of them while its column is still 0.
constexpr std::array<int, 3> kForcedAt = {49, 99, 149};
// From this draw on no guarantee remains.
constexpr int kGuaranteesEnd = 150;

// Kinds 0 to 4 show their symbol on all three reels, kinds 5 to 9 on two.
constexpr std::array<int, 5> kRepeatedSymbol = {1, 3, 2, 4, 0};
constexpr int kFirstPairKind = 5;
constexpr int kSingleOneKind = 10;    // one 1, the others two different of (0, 2, 3, 4)
constexpr int kSingleThreeKind = 11;  // one 3, the others two different of (0, 2, 4)
// Kind 12 shows 0, 2 and 4 in random order.

// The attribution milestones by draws made before this one (the 5th, 10th, 20th and 50th draw); the iOS
// reports do nothing here.
struct Milestone {
    int drawsBefore;
    void (*report)(int);
    int number;
};
constexpr Milestone kMilestones[] = {{4, &SDKManager::AdjustRecordDataIos, 11},
                                     {9, &SDKManager::AdjustRecordDataIos, 12},
                                     {19, &SDKManager::AdjustRecordData, 8},
                                     {49, &SDKManager::AdjustRecordData, 9}};

void reportMilestone(int drawsBefore) {
    for (const Milestone& milestone : kMilestones)
        if (milestone.drawsBefore == drawsBefore) milestone.report(milestone.number);
}

// The symbols other than the excluded ones, in ascending order.
std::vector<int> symbolsWithout(std::initializer_list<int> excluded) {
    std::vector<int> left;
    for (int s = 0; s < LotteryDraw::kSymbols; ++s)
        if (std::find(excluded.begin(), excluded.end(), s) == excluded.end()) left.push_back(s);
    return left;
}

// One reel shows the single symbol, the two others two different picks of the list.
std::vector<int> singleWithPicks(int single, const std::vector<int>& picks) {
    const std::vector<int> places = CommonMethod::getRandVec(0, LotteryDraw::kReels - 1, 2);
    const std::vector<int> chosen = CommonMethod::getRandVec(0, static_cast<int>(picks.size()) - 1, 2);
    std::vector<int> reels(LotteryDraw::kReels, single);
    for (size_t k = 0; k < places.size(); ++k) reels[places[k]] = picks[chosen[k]];
    return reels;
}

}  // namespace

std::vector<int> LotteryDraw::reelsOf(int kind) {
    if (kind < 0 || kind >= LotteryPrize::kKinds) return {};
    if (kind < kFirstPairKind) return std::vector<int>(kReels, kRepeatedSymbol[kind]);
    if (kind < kSingleOneKind) {
        const int pair = kRepeatedSymbol[kind - kFirstPairKind];
        const int odd = CommonMethod::getRand(0, kReels - 1);
        const int other = symbolsWithout({pair})[CommonMethod::getRand(0, kSymbols - 2)];
        std::vector<int> reels(kReels, pair);
        reels[odd] = other;
        return reels;
    }
    if (kind == kSingleOneKind) return singleWithPicks(1, symbolsWithout({1}));
    if (kind == kSingleThreeKind) return singleWithPicks(3, symbolsWithout({1, 3}));
    const std::vector<int> mixed = symbolsWithout({1, 3});
    const std::vector<int> order = CommonMethod::getRandVec(0, kReels - 1, kReels);
    std::vector<int> reels;
    for (int position : order) reels.push_back(mixed[position]);
    return reels;
}

LotteryDraw::Result LotteryDraw::generateLuckDrawResult() {
    const VariantMap& tiger = DataManager::shareDataManager()->requireMainConfigItemRow("Tiger", 0);
    const int count = ConfigValue::require(tiger, "Count", "Tiger").asInt();
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    // Everything is read before anything changes: a missing column is fatal and must not leave half a draw.
    const int drawsBefore = player.at("Lotterycount").asInt();
    std::array<int, 3> triples{};
    for (size_t i = 0; i < kTripleColumns.size(); ++i) triples[i] = player.at(kTripleColumns[i]).asInt();
    for (const char* balance : {"glod", "diamond", "Couponcount"}) player.at(balance);

    player["Lotterycount"] = addSaturated(drawsBefore, 1);
    reportMilestone(drawsBefore);
    const int roll =
        CommonMethod::getRand(drawsBefore < count ? kLowestEarlyRoll : kLowestRoll, kHighestRoll);
    int kind = LotteryPrize::kindOfRoll(roll);
    if (std::find(triples.begin(), triples.end(), 0) != triples.end()) {
        if (drawsBefore >= kGuaranteesEnd) {
            for (const char* column : kTripleColumns) player[column] = 1;
        } else {
            for (size_t i = 0; i < kForcedAt.size(); ++i)
                if (drawsBefore == kForcedAt[i] && triples[i] == 0) kind = kTripleKinds[i];
        }
    }

    Result result;
    result.kind = kind;
    result.symbols = reelsOf(kind);
    const LotteryPrize& prize = *LotteryPrize::ofKind(kind);
    // Nothing above changed a balance: they are still those read at the start, the price already taken.
    prize.addTo(player);
    for (size_t i = 0; i < kTripleKinds.size(); ++i)
        if (kind == kTripleKinds[i]) player[kTripleColumns[i]] = addSaturated(triples[i], 1);
    SDKManager::LotteryRewardEvent(prize.currency, prize.amount);
    return result;
}
