#include <vector>

#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// The whole screen: every step that the game completes leaves it open.
const std::vector<int> kScreen = {0, 0, 1664, 768};

// The road of the first chapter's tutorial: a skewer grilled and left to burn, thrown away, another one
// grilled onto the plate with the pepper, served, then the wine the dispenser has poured by itself.
const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0,
         {},
         true,
         true,
         {},
         "客人要一串烤肉配青椒和一杯红酒",
         "The customer wants a skewer with pepper and a glass of wine"},
        {1,
         kScreen,
         true,
         false,
         {},
         "点一下牛肉串，把它放上烤盘",
         "Tap the beef skewer to put it on the grill"},
        {0, kScreen, false, false, {}, "肉串正在烤", "The skewer grills"},
        {0, {}, true, true, {}, "烤好了，别放太久", "It is grilled: do not leave it too long"},
        {0, kScreen, false, false, {}, "放太久会烤焦", "Left too long, it burns"},
        {0, {}, true, true, {}, "烤焦的肉串要扔掉", "A burnt skewer goes into the trash"},
        {2, kScreen, true, false, {}, "把它拖进垃圾桶", "Drag it into the trash"},
        {0, {}, true, true, {}, "再烤一串", "Grill another one"},
        {1, kScreen, true, false, {}, "点一下牛肉串", "Tap the beef skewer"},
        {0, kScreen, false, false, {}, "肉串正在烤", "The skewer grills"},
        {2, kScreen, true, false, {}, "把烤好的肉串拖到盘子上", "Drag the grilled skewer onto the plate"},
        {2, kScreen, true, false, {}, "再放上青椒", "Add the pepper"},
        {0, {}, true, true, {}, "烤肉做好了", "The dish is ready"},
        {2, kScreen, false, false, {}, "把它端给客人", "Serve it to the customer"},
        {0, {}, true, true, {}, "红酒已经倒好了", "The wine has poured itself"},
        {2, kScreen, false, false, {}, "把红酒端给客人", "Serve the wine to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, kScreen, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

void describeBarbecueChapters(Shop& shop) {
    // The first chapter is its tutorial's customer and one who wants a glass of wine; later customers order
    // what the shelf and the plates make; the right plates come with the second chapter, the last shelf
    // foods with the third.
    chapterRow(shop, {1,
                      120,
                      20,
                      {{2, 2.0, 3.0, 1, 0, 1}},
                      {1242},
                      {1, 2},
                      {kPlate, 1245, 1246, kLeftPlates, 1250, 1251, kGrilledMeat, 1253, kGrillPan, 1241, 1242,
                       kWineMachine}});
    chapterRow(shop, {2,
                      120,
                      40,
                      {{4, 2.0, 4.5, 2, 0, 1}},
                      {4902, 4905, 4910, 4911, 4913},
                      {1, 2},
                      {kBowl, 1247, kRightPlates}});
    chapterRow(shop, {3,
                      150,
                      70,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {4905, 4909, 4913, 4916},
                      {1, 2},
                      {1248, 1249}});
    tutorialRow(shop, 1, firstChapterGuide(), shop.textBlock() + 70);
}

}  // namespace sample_tree
