#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's row (10, 10), the plates (350, 190), the oven (690,
// 190), the cola taps (1230, 190), the trash (1580, 80) and the tutorial's customer at the second seat
// (700, 560). The overlays leave the whole screen open; their hints point from where to where.
const std::vector<int> kWholeScreen = {0, 0, 1664, 768};
const std::vector<int> kOvenArea = {690, 190, 400, 250};

// Both pizzas are made the same way: the salami onto the base, the pizza into the oven.
const TutorialStep kSalamiOnBase = {
    2, kWholeScreen, true, false, {540, 70, 430, 270}, "把意式香肠放到饼底上", "Put the salami on the base"};
const TutorialStep kPizzaIntoOven = {
    2, kWholeScreen, true, false, {430, 270, 800, 300}, "把比萨放进烤箱", "Put the pizza into the oven"};
const TutorialStep kPizzaBakes = {0, kOvenArea, false, false, {}, "比萨正在烤", "The pizza bakes"};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0,
         {},
         true,
         true,
         {},
         "客人要一份意式香肠比萨和一杯可乐",
         "The customer wants a salami pizza and a cola"},
        kSalamiOnBase,
        kPizzaIntoOven,
        kPizzaBakes,
        {0, kOvenArea, true, true, {}, "烤好了，别放太久", "It is baked: do not leave it too long"},
        {0, kOvenArea, false, false, {}, "放太久会烤糊", "Left too long, it burns"},
        {0, {}, true, true, {}, "烤糊的比萨要扔掉", "A burnt pizza goes into the trash", "7_1"},
        {2, kWholeScreen, true, false, {800, 300, 1580, 80}, "把它拖进垃圾桶", "Drag it into the trash"},
        {0, {}, true, true, {}, "再做一份比萨", "Make another pizza"},
        kSalamiOnBase,
        kPizzaIntoOven,
        kPizzaBakes,
        {0, {}, true, true, {}, "这份比萨烤好了", "The pizza is ready", "12_1"},
        {2,
         kWholeScreen,
         true,
         false,
         {800, 300, 700, 560},
         "把比萨端给客人",
         "Serve the pizza to the customer"},
        {0, {}, true, true, {}, "可乐机自己会倒可乐", "The cola taps pour by themselves", "13_1"},
        {2,
         kWholeScreen,
         false,
         false,
         {1280, 260, 700, 560},
         "把可乐端给客人",
         "Serve the cola to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, kWholeScreen, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describePizzaChapters(Shop& shop) {
    // The first chapter teaches the plates, the oven and the cola taps with its tutorial's customer, who
    // orders a salami pizza and a cola; a second customer wants a cola. The later chapters' customers order
    // the three pizzas and the cola.
    chapterRow(shop,
               {1,
                120,
                16,
                {{2, 2.0, 3.0, 1, 0, 2}},
                {kFullCola},
                {},
                {kCola, 1198, kDoughBase, kRawPizza, kBurntPizza, kPizzaColaTaps, kPizzaPlates, kPizzaOven}});
    const std::vector<int> shelf = {1192, 1193, 1194, 1195, 1196, 1197, kPizzaKeepHot};
    chapterRow(shop, {2, 110, 90, {{4, 2.0, 3.5, 2, 0, 2}}, {4646, 4647, 4648, kFullCola}, {1, 2}, shelf});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {4646, 4647, 4648, kFullCola},
                      {1, 2},
                      {}});
    // The texts follow the machines' names: the dishes hold block + 20 on.
    tutorialRow(shop, 1, firstChapterGuide(), shop.textBlock() + kPizzaMachineTexts + 10);
}

}  // namespace sample_tree
