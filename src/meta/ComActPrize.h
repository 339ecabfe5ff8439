#pragma once

#include <string>

// A prize of the common activities paid: its received mark (a column of "comactdata") set to 1, the row
// written and the gold and diamonds credited, in one write group, so the save never holds the mark
// without the prize or the prize without the mark; then the prize pop-up shows the amounts.
class ComActPrize {
public:
    ComActPrize() = delete;

    static void pay(const std::string& mark, int gold, int diamonds);
};
