#pragma once

#include <vector>

// The draw of the slot-machine lottery, made in one step at the moment a draw is paid: the prize kind, the
// symbol each of the three reels must stop on (0 to 4, reel 0 first), the prize credited into the player
// row, and the draw counters that force the three diamond triples within the first 150 draws.
//
// The row is changed in memory only: the lottery writes it once right after, together with the payment, so
// that the payment, the prize and the counters reach the save together. No statistics, level-up test or
// "Event_UserDataUpdate" come from the draw.
class LotteryDraw {
public:
    LotteryDraw() = delete;

    static constexpr int kReels = 3;
    static constexpr int kSymbols = 5;

    struct Result {
        int kind = -1;
        std::vector<int> symbols;
    };

    // Reads "Count" of "Tiger" row 0 and the player columns with the throwing look-up; a missing one is
    // fatal and leaves the row as it was.
    static Result generateLuckDrawResult();

    // The kind's reels; the random numbers come from CommonMethod's source. Empty outside 0 to 12.
    static std::vector<int> reelsOf(int kind);
};
