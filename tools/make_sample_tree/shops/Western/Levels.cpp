#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's steak (470, 70), asparagus (70, 70) and corn soup
// (270, 70), the pan's first slot (930, 245), the first plate (465, 270), the trash (1580, 80), the pourer's
// glass (1055, 85) and the tutorial's customer at the second seat (700, 560).
const std::vector<int> kSteakOnShelf = {415, 15, 110, 110};
const std::vector<int> kPan = {860, 180, 260, 190};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        // Gt3_1_1: the customer walks in while the pourer fills its glass.
        {0, {}, false, false, {}, "欢迎来到西餐厅！", "Welcome to the western restaurant!"},
        {0,
         {},
         true,
         true,
         {},
         "客人想要牛排套餐和一杯红酒。",
         "A customer wants a steak dinner and a glass of wine."},
        // Gt3_1_3: the steak into the pan.
        {1, kSteakOnShelf, true, false, {}, "点击牛排来煎。", "Tap the steak to fry it."},
        {0, kPan, false, false, {}, "牛排正在煎。", "The steak is frying."},
        {0, kPan, true, true, {}, "煎好了。留在锅里会煎糊。", "It is done. Left in the pan, it burns."},
        {0, kPan, false, false, {}, "看，它煎糊了。", "Watch it burn."},
        {0, {}, true, true, {}, "没有人吃煎糊的牛排。", "Nobody eats a burnt steak."},
        // Gt3_1_8: the burnt steak into the trash.
        {2,
         {860, 0, 804, 380},
         true,
         false,
         {930, 245, 1580, 80},
         "把它拖进垃圾桶。",
         "Drag it into the trash."},
        {0,
         {},
         true,
         true,
         {},
         "扔掉食物会花钱。再煎一块。",
         "Throwing food away costs money. Fry another one."},
        // Gt3_1_10: the second steak.
        {1, kSteakOnShelf, true, false, {}, "点击牛排。", "Tap the steak."},
        {0, kPan, false, false, {}, "等它煎好。", "Wait until it is done."},
        // Gt3_1_12 to Gt3_1_14: the dinner on the plate.
        {2,
         {410, 180, 560, 200},
         true,
         false,
         {930, 245, 465, 270},
         "把牛排放到盘子里。",
         "Put the steak on the plate."},
        {2, {0, 0, 820, 380}, true, false, {70, 70, 465, 270}, "加上芦笋。", "Add the asparagus."},
        {2, {0, 0, 820, 380}, true, false, {270, 70, 465, 270}, "再加上玉米浓汤。", "And the corn soup."},
        {0, {}, true, true, {}, "牛排套餐做好了。", "The steak dinner is ready."},
        // Gt3_1_16: the dinner to the customer.
        {2,
         {410, 180, 490, 530},
         true,
         false,
         {465, 270, 700, 560},
         "把它端给客人。",
         "Serve it to the customer."},
        {0, {}, true, true, {}, "现在上红酒。", "Now the wine."},
        // Gt3_1_18: the glass to the customer; the tutorial ends with it.
        {2,
         {560, 0, 640, 720},
         false,
         false,
         {1055, 85, 700, 560},
         "把红酒端给客人。",
         "Serve the glass of wine."},
    };
    return steps;
}

}  // namespace

void describeWesternLevels(Shop& shop) {
    // The first chapter is its tutorial's one customer (the steak dinner and the wine); the oven comes with
    // the second, the salad machine with the third.
    chapterRow(shop, {1,
                      120,
                      16,
                      {{1, 2.0, 3.0, 1, 0, 2}},
                      {4325, kWineGlass},
                      {1, 2},
                      {1048, 1050, 1052, 1054, 1065, kRedWinePourer, kWesternPlates, kSteakPan}});
    chapterRow(
        shop, {2, 120, 60, {{3, 2.0, 6.0, 1, 0, 2}}, {4325, kWineGlass, 4331}, {1, 2}, {1056, kChickenOven}});
    chapterRow(shop, {3,
                      150,
                      100,
                      {{3, 2.0, 5.0, 1, 0, 1}, {2, 3.0, 4.0, 1, 0, 2}},
                      {4325, kWineGlass, 4331, kBowlSalad},
                      {1, 2},
                      {kSalad, kSaladMachine}});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
