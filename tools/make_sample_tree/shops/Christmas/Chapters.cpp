#include <vector>

#include "Shop.h"
#include "shops/Christmas/ChristmasParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's cranberries (55, 70), gravy (235, 70), turkey (415, 70)
// and ham (505, 70), the oven's first slot (1195, 275), the first plate (75, 250), the trash (1580, 80)
// and the tutorial's customer at the second seat (700, 560).
const std::vector<int> kTurkeyOnShelf = {365, 10, 100, 130};
const std::vector<int> kHamOnShelf = {455, 10, 100, 130};
const std::vector<int> kOven = {1150, 200, 360, 190};
const std::vector<int> kOvenToTrash = {1150, 0, 514, 390};
const std::vector<int> kOvenToPlate = {0, 180, 1510, 210};
const std::vector<int> kShelfToPlate = {0, 0, 300, 320};
const std::vector<int> kPlateToCustomer = {0, 180, 800, 528};

// The drags both roasts go through: out of the oven's first slot into the trash or onto the first plate,
// and from that plate to the guest.
const TutorialStep kOvenToTrashStep = {
    2, kOvenToTrash, true, false, {1195, 275, 1580, 80}, "把它拖进垃圾桶", "Drag it into the trash"};

TutorialStep ovenToPlate(const char* chinese, const char* english) {
    return {2, kOvenToPlate, true, false, {1195, 275, 75, 250}, chinese, english};
}

TutorialStep plateToGuest(const char* chinese, const char* english) {
    return {2, kPlateToCustomer, false, false, {75, 250, 700, 560}, chinese, english};
}

// The steps follow the keys the scene and the machines post: a turkey roasted, burnt and trashed, roasted
// again, plated with the gravy and served; then a ham roasted, burnt and trashed, roasted again, plated
// with the cranberries and served; the coins collected.
const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first guest comes in"},
        {0, {}, true, true, {}, "客人要一份火鸡和一份火腿", "The guest wants a turkey and a ham"},
        {1,
         kTurkeyOnShelf,
         true,
         false,
         {},
         "点一下火鸡，把它放进烤炉",
         "Tap the turkey to put it into the oven"},
        {0, kOven, false, false, {}, "火鸡正在烤", "The turkey roasts"},
        {0, kOven, true, true, {}, "烤好了，别放太久", "It is done: do not leave it too long"},
        {0, kOven, false, false, {}, "放太久会烤焦", "Left too long, it burns"},
        {0, {}, true, true, {}, "烤焦的火鸡要扔掉", "A burnt turkey goes into the trash"},
        kOvenToTrashStep,
        {0, {}, true, true, {}, "再烤一只火鸡", "Roast another turkey"},
        {1, kTurkeyOnShelf, true, false, {}, "点一下火鸡", "Tap the turkey"},
        {0, kOven, false, false, {}, "火鸡正在烤", "The turkey roasts"},
        ovenToPlate("把烤火鸡拖到盘子上", "Drag the roast turkey onto the plate"),
        {2, kShelfToPlate, true, false, {235, 70, 75, 250}, "浇上肉汁", "Pour on the gravy"},
        {0, {}, true, true, {}, "现在把它端给客人", "Now serve it to the guest"},
        plateToGuest("把火鸡端给客人", "Serve the turkey to the guest"),
        {0, {}, true, true, {}, "再做火腿", "Now the ham"},
        {1, kHamOnShelf, true, false, {}, "点一下火腿，把它放进烤炉", "Tap the ham to put it into the oven"},
        {0, kOven, false, false, {}, "火腿正在烤", "The ham roasts"},
        {0, kOven, true, true, {}, "烤好了", "It is done"},
        {0, kOven, false, false, {}, "火腿也会烤焦", "A ham burns too"},
        {0, {}, true, true, {}, "烤焦的火腿也要扔掉", "A burnt ham goes into the trash too"},
        kOvenToTrashStep,
        {0, {}, true, true, {}, "再烤一只火腿", "Roast another ham"},
        {1, kHamOnShelf, true, false, {}, "点一下火腿", "Tap the ham"},
        {0, kOven, false, false, {}, "火腿正在烤", "The ham roasts"},
        ovenToPlate("把烤火腿拖到盘子上", "Drag the roast ham onto the plate"),
        {2, kShelfToPlate, true, false, {55, 70, 75, 250}, "放上蔓越莓", "Add the cranberries"},
        {0, {}, true, true, {}, "现在把它端给客人", "Now serve it to the guest"},
        plateToGuest("把火腿端给客人", "Serve the ham to the guest"),
        {0, {}, true, true, {}, "客人付钱了", "The guest has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

// A try draws any chapter, so the three are alike: the same waves ordering the plates' dishes, the red wine
// and the candy, a little more gold to earn each time; the tutorial's guest alone earns the first star of
// each. Each owns every machine and food of the restaurant, and none names a new food to show ("Tip"):
// nothing of an event level is saved, so it would show at every try. The first chapter's guide teaches the
// oven, the trash, the plates and serving.
void describeChristmasChapters(Shop& shop) {
    const std::vector<int> unlock = {1285,
                                     1286,
                                     1287,
                                     1288,
                                     1289,
                                     1290,
                                     1291,
                                     1292,
                                     1296,
                                     kChristmasRedWine,
                                     kChristmasCandyMachine,
                                     kChristmasPlates,
                                     kChristmasOven};
    const int gold[] = {15, 18, 20};
    for (int chapter = 1; chapter <= 3; ++chapter)
        chapterRow(shop, {chapter,
                          120,
                          gold[chapter - 1],
                          {{3, 2.0, 5.0, 1, 0, 2}},
                          {5020, 5021, 5022, 5023, 1286, 1287},
                          {1, 2},
                          unlock});
    tutorialRow(shop, 1, firstChapterGuide(), shop.textBlock() + 30);
}

}  // namespace sample_tree
