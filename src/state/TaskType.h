#pragma once

// The "TaskType" of a daily task: what the player does to advance it, the kind GlobalData::finishDailyTask
// counts.
enum TaskType : int {
    kTaskChapterStars = 1,
    kTaskChapterTips = 2,
    kTaskWatchVideo = 3,
    kTaskPurchase = 4,
    kTaskLotteryDraw = 5,
    kTaskFollowPage = 6,
};
