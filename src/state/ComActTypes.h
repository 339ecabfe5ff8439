#pragma once

// The values of the common-activity row ("comactdata") and of the spending that reaches it.

// "passlvtype" and "sprinttype": what a level counts towards the goal.
enum ComActGoalKind : int {
    kComActCustomers = 0,
    kComActOrders = 1,
    kComActCoins = 2,
};

// "videoprizetype", "passprizetype", "resprizetype".
enum ComActPrizeType : int {
    kComActPrizeGold = 0,
    kComActPrizeDiamonds = 1,
};

// "restype": the currency the resource goal counts. Not the order of ComActSpendKind.
enum ComActResType : int {
    kComActResDiamonds = 0,
    kComActResGold = 1,
};

// What GlobalData::ComActResStatistics is told was spent.
enum ComActSpendKind : int {
    kComActSpentGold = 0,
    kComActSpentDiamonds = 1,
};
