#include <string>
#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/SeaFood/SeaFoodParts.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the right shelf's crab (350, 70), the first crab pot (70, 260), the
// trash (1624, 260), the first crab plate (655, 60), the left shelf's asparagus (250, 70), the first juice
// cup (1160, 260) and the tutorial's customer at the second seat (700, 560).
const std::vector<int> kCrabOnShelf = {300, 10, 100, 120};
const std::vector<int> kCrabPots = {0, 190, 380, 200};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0, {}, true, true, {}, "客人要一份蟹和一杯橙汁", "The customer wants a crab and an orange juice"},
        {1, kCrabOnShelf, true, false, {}, "点一下螃蟹，把它放进锅里", "Tap the crab to put it into a pot"},
        {0, kCrabPots, false, false, {}, "螃蟹正在煮", "The crab boils"},
        {0, kCrabPots, true, true, {}, "煮好了，别放太久", "It is cooked: do not leave it too long"},
        {0, kCrabPots, false, false, {}, "放太久会煮糊", "Left too long, it burns"},
        {0, {}, true, true, {}, "糊了的螃蟹要扔掉", "A burnt crab goes into the trash"},
        {2,
         {0, 190, 1664, 200},
         true,
         false,
         {70, 260, 1624, 260},
         "把它拖进垃圾桶",
         "Drag it into the trash"},
        {0, {}, true, true, {}, "再煮一只螃蟹", "Boil another crab"},
        {1, kCrabOnShelf, true, false, {}, "点一下螃蟹", "Tap the crab"},
        {0, kCrabPots, false, false, {}, "螃蟹正在煮", "The crab boils"},
        {2,
         {0, 0, 720, 390},
         true,
         false,
         {70, 260, 655, 60},
         "把煮好的螃蟹拖到盘子上",
         "Drag the cooked crab onto the plate"},
        {2, {200, 0, 520, 170}, true, false, {250, 70, 655, 60}, "再放上芦笋", "Add the asparagus"},
        {0, {}, true, true, {}, "这道菜做好了", "The dish is ready"},
        {2,
         {520, 0, 260, 708},
         true,
         false,
         {655, 60, 700, 560},
         "把菜端给客人",
         "Serve the dish to the customer"},
        {0, {}, true, true, {}, "果汁机自己会倒果汁", "The juice machine pours by itself"},
        {2,
         {520, 190, 720, 518},
         false,
         false,
         {1160, 260, 700, 560},
         "把橙汁端给客人",
         "Serve the orange juice to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describeSeaFoodChapters(Shop& shop) {
    // The first chapter teaches the crab, the plates and the juice with its tutorial's customer, who orders
    // a crab with asparagus and an orange juice; a second customer wants a juice. Each later chapter brings
    // a machine and a food more.
    chapterRow(
        shop,
        {1, 120, 16, {{2, 2.0, 3.0, 1, 0, 1}}, {1104}, {}, {1087, 1090, 1091, 1103, 2035, 2037, 2039, 2042}});
    chapterRow(shop, {2,
                      110,
                      120,
                      {{4, 2.0, 4.0, 2, 0, 2}, {3, 3.0, 3.5, 3, 5, 2}},
                      {4434, 4513, 1104, 1106, 1088},
                      {1, 2, 3},
                      {1086, 1088, 1105, 2036}});
    chapterRow(shop, {3,
                      120,
                      200,
                      {{5, 2.0, 4.0, 2, 0, 2}, {4, 3.0, 3.5, 3, 5, 2}},
                      {4434, 4513, 4515, 1101, 1104, 1106, 1108, 1088},
                      {2, 3, 4, 5},
                      {1085, 1099, 1107, 2041, 2044}});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
