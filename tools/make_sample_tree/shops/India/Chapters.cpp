#include <vector>

#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// The whole screen: every step that the game completes leaves it open.
const std::vector<int> kScreen = {0, 0, 1664, 768};

// The road of the first chapter's tutorial: a chicken tapped into the curry pan and left to burn, thrown
// away, another one cooked onto the plate with the rice and the onion, served, then the milk tea the taps
// have poured by themselves.
const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0,
         {},
         true,
         true,
         {},
         "客人要一份洋葱咖喱鸡饭和一杯奶茶",
         "The customer wants chicken curry rice with onion and a milk tea"},
        {1,
         kScreen,
         true,
         false,
         {},
         "点一下鸡肉，把它放进咖喱锅",
         "Tap the chicken to put it in the curry pan"},
        {0, kScreen, false, false, {}, "咖喱正在煮", "The curry cooks"},
        {0, {}, true, true, {}, "煮好了，别放太久", "It is cooked: do not leave it too long"},
        {0, kScreen, false, false, {}, "放太久会烧焦", "Left too long, it burns"},
        {0, {}, true, true, {}, "烧焦的咖喱要扔掉", "A burnt curry goes into the trash"},
        {2, kScreen, true, false, {}, "把它拖进垃圾桶", "Drag it into the trash"},
        {0, {}, true, true, {}, "再煮一份", "Cook another one"},
        {1, kScreen, true, false, {}, "点一下鸡肉", "Tap the chicken"},
        {0, kScreen, false, false, {}, "咖喱正在煮", "The curry cooks"},
        {2, kScreen, true, false, {}, "把咖喱鸡拖到盘子上", "Drag the chicken curry onto the plate"},
        {2, kScreen, true, false, {}, "再放上米饭", "Add the rice"},
        {2, kScreen, true, false, {}, "再放上洋葱", "Add the onion"},
        {0, {}, true, true, {}, "咖喱饭做好了", "The dish is ready"},
        {2, kScreen, false, false, {}, "把整盘端给客人", "Serve the whole plate to the customer"},
        {0, {}, true, true, {}, "奶茶已经倒好了", "The milk tea has poured itself"},
        {2, kScreen, false, false, {}, "把奶茶端给客人", "Serve the milk tea to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, kScreen, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describeIndiaChapters(Shop& shop) {
    // The first chapter is its tutorial's customer and one who wants a rice plate; it gives every machine
    // and what its tutorial makes. Later customers order what the shelf and the plates make; the potato
    // curries come with the second chapter, the bread plates with the third.
    chapterRow(shop, {1,
                      120,
                      20,
                      {{2, 2.0, 3.0, 1, 0, 1}},
                      {4959},
                      {1, 2},
                      {kEmptyPlate, 1262, 1263, 1264, 1265, 1266, kIndiaPlates, 1269, 1270, kChickenCurry,
                       1272, kCurryPan, 1260, 1261, kMilkTea, kBakingPan}});
    chapterRow(shop, {2, 120, 40, {{4, 2.0, 4.5, 2, 0, 1}}, {4959, 4960, 4961}, {1, 2}, {1273}});
    chapterRow(shop, {3,
                      150,
                      70,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {4960, 4962, 5007, 5008},
                      {1, 2},
                      {1277}});
    tutorialRow(shop, 1, firstChapterGuide(), shop.textBlock() + 70);
}

}  // namespace sample_tree
