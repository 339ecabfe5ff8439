#pragma once

#include <cstdint>
#include <string>

// The limited-time rebate of one currency: while it runs, the seventh charge-shop good of that currency
// grants its "extra" on top of its "give" (the purchase grant reads the flag). It lives in the countdown row,
// so it outlasts the charge shop and the go-to-shop prompt that start, show and end it: a flag ("goldrebate",
// "diamondrebate", 1 while it runs) and the moment it last started ("goldtime", "diamondtime", "0" before the
// first). Both columns are required.
class ChargeRebate {
public:
    static constexpr int kRebateRow = 6;  // the seventh good

    // 0 gold; any other value diamonds.
    explicit ChargeRebate(int currency);

    // The currency's goods group: "dorbuygold" or "dorbuydiamond".
    const char* goodsGroup() const { return m_goodsGroup; }
    int flag() const;
    // Seconds left of a rebate of that length from its last start; below 0 once it is over.
    int64_t secondsLeft(int length) const;
    // What is left, as "hh:mm:ss"; 00:00:00 once over.
    std::string countdown(int length) const;

    // A new rebate may start when more than its length and the pause of the currency's privilege row ("time")
    // have passed since the last start (always so before the first), and then does with a chance of "odds"
    // percent (the draw is made only then): the flag 1, the start now, the row written. True when it started.
    // The privilege group must have a row.
    bool roll(int length);
    // The flag 0 and the row written.
    void end();

private:
    const char* m_flagColumn;
    const char* m_timeColumn;
    const char* m_goodsGroup;
    const char* m_privilegeGroup;
};
