#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's cherry (260, 70) and rum (660, 70), the first mix cup
// (1000, 110) with its Make button (1000, 28), the ice machine (1250, 255), the trash (1580, 80) and the
// tutorial's customer at the second seat (700, 560).
const std::vector<int> kMixerArea = {940, 0, 320, 190};

const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0, {}, true, true, {}, "客人要一杯冰块朗姆酒", "The customer wants a rum on the rocks"},
        {2,
         {200, 0, 860, 190},
         true,
         false,
         {260, 70, 1000, 110},
         "把樱桃拖进调酒杯",
         "Drag the cherry into the mix cup"},
        {0, {}, true, true, {}, "这杯酒不需要樱桃", "This drink takes no cherry"},
        {2,
         {940, 0, 724, 190},
         true,
         false,
         {1000, 110, 1580, 80},
         "把调酒杯拖进垃圾桶",
         "Drag the mix cup into the trash"},
        {0, {}, true, true, {}, "冰块朗姆酒是朗姆酒加冰块", "A rum on the rocks is rum and ice"},
        {2,
         {600, 0, 460, 190},
         true,
         false,
         {660, 70, 1000, 110},
         "把朗姆酒倒进调酒杯",
         "Pour the rum into the mix cup"},
        {2, {940, 0, 410, 330}, true, false, {1250, 255, 1000, 110}, "再放进冰块", "Add the ice"},
        {1, {955, 8, 90, 40}, true, false, {}, "点一下调制", "Tap Make"},
        {0, kMixerArea, false, false, {}, "调酒机正在调酒", "The mixer shakes the drink"},
        {0, {}, true, true, {}, "酒调好了", "The drink is ready"},
        {2,
         {520, 0, 540, 708},
         false,
         false,
         {1000, 110, 700, 560},
         "把酒端给客人",
         "Serve the drink to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describeBarChapters(Shop& shop) {
    // The first chapter teaches the mixer and the ice machine with its tutorial's customer, who orders a
    // rum on the rocks; a second customer wants a beer. The garnishes, the gin, the vodka and the plate come
    // with the second chapter, whose customers order what the plate makes; the empty plate comes with the
    // first, as the plate draws it before the player owns the plate.
    chapterRow(
        shop, {1,
               120,
               16,
               {{2, 2.0, 3.0, 1, 0, 1}},
               {kFullBeer},
               {},
               {1155, 1159, kIce, kEmptyCup, kMixer, kIceMachine, kBeer, kFullBeer, kBeerTaps, kEmptyPlate}});
    chapterRow(shop, {2,
                      110,
                      90,
                      {{4, 2.0, 3.5, 2, 0, 1}},
                      {4531, 4533, 4536},
                      {1, 2},
                      {1152, 1153, 1154, 1156, 1157, 1158, 1160, kBarPlates}});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 1}},
                      {4531, 4535, 4537, 4538},
                      {1, 2},
                      {}});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
