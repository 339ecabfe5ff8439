#pragma once

// The statistic a report to GlobalData::addupStatistics counts, the "type" of an achievement.
enum AchieveType {
    kAchieveDishesServed = 0,
    kAchieveUpgradesBought = 1,
    kAchieveGoldEarned = 2,
    kAchieveDiamondsEarned = 3,
    kAchieveAdsWatched = 4,
    kAchieveGoldSpent = 5,
    kAchieveDiamondsSpent = 6,
    kAchieveStarsInShop = 7,
    kAchieveSignInDays = 8,
    kAchieveMinutesPlayed = 9,
};

// An achievement's claim flag, its "receive" column.
enum AchieveReceive {
    kAchieveNotReached = 0,
    kAchieveReached = 1,  // reached, reward not yet claimed
    kAchieveClaimed = 2,
};
