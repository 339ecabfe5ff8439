#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's batter (560, 70), jam (960, 70) and strawberry (60, 70),
// the oven's first slot (1045, 260), the trash (1580, 80), the first plate (385, 270) and the tutorial's
// customer at the second seat (700, 560).
const std::vector<int> kBatterOnShelf = {510, 10, 100, 120};
const std::vector<int> kOvenSlots = {1000, 180, 230, 200};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0, {}, true, true, {}, "客人要一块草莓果酱蛋糕", "The customer wants a strawberry jam cake"},
        {1,
         kBatterOnShelf,
         true,
         false,
         {},
         "点一下蛋糕糊，把它放进烤箱",
         "Tap the batter to put it into the oven"},
        {0, kOvenSlots, false, false, {}, "蛋糕胚正在烤", "The base bakes"},
        {0, kOvenSlots, true, true, {}, "烤好了，别放太久", "It is baked: do not leave it too long"},
        {0, kOvenSlots, false, false, {}, "放太久会烤焦", "Left too long, it burns"},
        {0, {}, true, true, {}, "烤焦的蛋糕胚要扔掉", "A burnt base goes into the trash"},
        {2,
         {0, 0, 1664, 440},
         true,
         false,
         {1045, 260, 1580, 80},
         "把它拖进垃圾桶",
         "Drag it into the trash"},
        {0, {}, true, true, {}, "再烤一个蛋糕胚", "Bake another base"},
        {1, kBatterOnShelf, true, false, {}, "点一下蛋糕糊", "Tap the batter"},
        {0, kOvenSlots, false, false, {}, "蛋糕胚正在烤", "The base bakes"},
        {2,
         {320, 180, 950, 250},
         true,
         false,
         {1045, 260, 385, 270},
         "把蛋糕胚拖到盘子上",
         "Drag the base onto the plate"},
        {2, {320, 0, 700, 440}, true, false, {960, 70, 385, 270}, "抹上果酱", "Spread the jam"},
        {2, {0, 0, 450, 440}, true, false, {60, 70, 385, 270}, "再放上草莓", "Add the strawberry"},
        {0, {}, true, true, {}, "蛋糕做好了", "The cake is ready"},
        {2,
         {320, 180, 520, 528},
         false,
         false,
         {385, 270, 700, 560},
         "把蛋糕端给客人",
         "Serve the cake to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describeCakeChapters(Shop& shop) {
    // The first chapter teaches the oven and the plates with its tutorial's customer, who orders the
    // strawberry jam cake; a second customer wants a tea. The later chapters' customers order tea and the
    // cakes the plates make; the spoon foods and the bottles come later.
    chapterRow(shop, {1,
                      120,
                      16,
                      {{2, 2.0, 3.0, 1, 0, 1}},
                      {kTeaCup},
                      {},
                      {1168, 1173, 1176, kBatter, kWhiteBase, kBurntWhiteBase, kTea, kTeaCup, kTeaTable,
                       kCakePlates, kCakeKeepHot, kCakeOven}});
    chapterRow(shop, {2,
                      110,
                      90,
                      {{4, 2.0, 3.5, 2, 0, 1}},
                      {4590, 4591, 4592, 4593, 4594, 4595, 4596, 4626, kTeaCup},
                      {1, 2},
                      {1167, 1172, 1174, kDarkBatter, kDarkBase, kBurntDarkBase, kCakeFryPot}});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 1}},
                      {4627, 4628, 4629, 4630, 4631, 4632},
                      {1, 2},
                      {1169, 1170, 1171, 1175, 1177}});
    tutorialRow(shop, 1, firstChapterGuide(), shop.textBlock() + 70);
}

}  // namespace sample_tree
