#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's spaghetti (460, 70) and cheese (260, 70), the first
// noodle pot (840, 230), the trash (1580, 80), the first plate (382, 270), the first soda (1345, 260) and
// the tutorial's customer at the second seat (700, 560).
const std::vector<int> kSpaghettiOnShelf = {410, 10, 100, 120};
const std::vector<int> kPots = {760, 180, 300, 250};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0, {}, true, true, {}, "客人要一份意面和一杯汽水", "The customer wants a spaghetti and a soda"},
        {1,
         kSpaghettiOnShelf,
         true,
         false,
         {},
         "点一下意面，把它放进锅里",
         "Tap the spaghetti to put it into a pot"},
        {0, kPots, false, false, {}, "意面正在煮", "The spaghetti boils"},
        {0, kPots, true, true, {}, "煮好了，别放太久", "It is cooked: do not leave it too long"},
        {0, kPots, false, false, {}, "放太久会煮糊", "Left too long, it burns"},
        {0, {}, true, true, {}, "糊了的意面要扔掉", "A burnt spaghetti goes into the trash"},
        {2, {0, 0, 1664, 440}, true, false, {840, 230, 1580, 80}, "把它拖进垃圾桶", "Drag it into the trash"},
        {0, {}, true, true, {}, "再煮一份意面", "Boil another spaghetti"},
        {1, kSpaghettiOnShelf, true, false, {}, "点一下意面", "Tap the spaghetti"},
        {0, kPots, false, false, {}, "意面正在煮", "The spaghetti boils"},
        {2,
         {320, 180, 740, 250},
         true,
         false,
         {840, 230, 382, 270},
         "把煮好的意面拖到盘子上",
         "Drag the cooked spaghetti onto the plate"},
        {2, {200, 0, 540, 440}, true, false, {260, 70, 382, 270}, "再放上奶酪", "Add the cheese"},
        {0, {}, true, true, {}, "这道菜做好了", "The dish is ready"},
        {2,
         {320, 180, 520, 528},
         true,
         false,
         {382, 270, 700, 560},
         "把菜端给客人",
         "Serve the dish to the customer"},
        {0, {}, true, true, {}, "汽水机自己会做汽水", "The soda machine makes sodas by itself"},
        {2,
         {520, 180, 1144, 528},
         false,
         false,
         {1345, 260, 700, 560},
         "把汽水端给客人",
         "Serve the soda to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describePastaChapters(Shop& shop) {
    // The first chapter teaches the noodle pot, the plates and the soda machine with its tutorial's
    // customer, who orders a spaghetti with cheese and a soda; a second customer wants a soda. The later
    // chapters' customers order the shelf's foods themselves until the plates make dishes of them.
    chapterRow(shop,
               {1,
                120,
                16,
                {{2, 2.0, 3.0, 1, 0, 1}},
                {1121},
                {},
                {1120, 1132, 1134, 1136, 1137, 1146, kPastaSodaMachine, kPastaPlates, kNoodlePot, 2049}});
    const std::vector<int> shelf = {1123, 1124, 1125, 1126, 1127, 1128, 1129,
                                    1130, 1131, 1132, 1133, 1134, 1138, 1142};
    chapterRow(shop, {2, 110, 90, {{4, 2.0, 3.5, 2, 0, 2}}, {1130, 1132, 1123, 1126}, {1, 2}, shelf});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {1131, 1134, 1127, 1124},
                      {1, 2},
                      {}});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
