#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's corn (60, 70), cranberry sauce (160, 70), mashed potato
// (260, 70) and turkey (360, 70), the pan (1050, 250), the oven's first slot (1265, 260), the tray's first
// slot (60, 265), the first plate (385, 270), the trash (1580, 80) and the tutorial's customer at the
// second seat (700, 560).
const std::vector<int> kCornOnShelf = {10, 20, 100, 140};
const std::vector<int> kTurkeyOnShelf = {310, 20, 100, 140};
const std::vector<int> kPan = {950, 180, 200, 160};
const std::vector<int> kOvenSlots = {1220, 180, 300, 200};

// The steps follow the keys the machines post: the corn fried, burnt and trashed, fried again and parked
// on the tray, served from it; then the turkey roasted, plated with the potato and the sauce, and served.
const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in"},
        {0,
         {},
         true,
         true,
         {},
         "客人要一份炸玉米和一份火鸡大餐",
         "The customer wants fried corn and a turkey dinner"},
        {1, kCornOnShelf, true, false, {}, "点一下玉米，把它放进煎锅", "Tap the corn to put it into the pan"},
        {0, kPan, false, false, {}, "玉米正在炸", "The corn fries"},
        {0, kPan, true, true, {}, "炸好了，别放太久", "It is fried: do not leave it too long"},
        {0, kPan, false, false, {}, "放太久会炸焦", "Left too long, it burns"},
        {0, {}, true, true, {}, "炸焦的玉米要扔掉", "Burnt corn goes into the trash"},
        {2,
         {950, 0, 714, 340},
         true,
         false,
         {1050, 250, 1580, 80},
         "把它拖进垃圾桶",
         "Drag it into the trash"},
        {0, {}, true, true, {}, "再炸一个玉米", "Fry another corn"},
        {1, kCornOnShelf, true, false, {}, "点一下玉米", "Tap the corn"},
        {0, kPan, false, false, {}, "玉米正在炸", "The corn fries"},
        {0, {}, true, true, {}, "保温盘能让食物保持温热", "The tray keeps food warm"},
        {2,
         {0, 180, 1150, 160},
         true,
         false,
         {1050, 250, 60, 265},
         "把炸玉米放到保温盘上",
         "Put the fried corn on the tray"},
        {0, {}, true, true, {}, "现在把它端给客人", "Now serve it to the customer"},
        {2,
         {0, 180, 800, 528},
         false,
         false,
         {60, 265, 700, 560},
         "把炸玉米端给客人",
         "Serve the fried corn to the customer"},
        {0, {}, true, true, {}, "再做火鸡大餐", "Now the turkey dinner"},
        {1,
         kTurkeyOnShelf,
         true,
         false,
         {},
         "点一下火鸡，把它放进烤箱",
         "Tap the turkey to put it into the oven"},
        {0, kOvenSlots, false, false, {}, "火鸡正在烤", "The turkey roasts"},
        {2,
         {330, 180, 1190, 200},
         true,
         false,
         {1265, 260, 385, 270},
         "把烤火鸡拖到盘子上",
         "Drag the roast turkey onto the plate"},
        {2, {210, 20, 300, 360}, true, false, {260, 70, 385, 270}, "放上土豆泥", "Add the mashed potato"},
        {2,
         {110, 20, 400, 360},
         true,
         false,
         {160, 70, 385, 270},
         "再浇上蔓越莓酱",
         "Pour on the cranberry sauce"},
        {2,
         {330, 180, 520, 528},
         false,
         false,
         {385, 270, 700, 560},
         "把火鸡大餐端给客人",
         "Serve the turkey dinner to the customer"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid"},
        {2, {0, 0, 1664, 768}, false, false, {}, "收下钱", "Collect the money"},
    };
    return steps;
}

}  // namespace

// A try draws any chapter, so the three are alike: the same waves of dishes made on the plates from the
// shelf, a little more gold to earn each time. Each owns every machine and food of the restaurant, and none
// names a new food to show ("Tip"): nothing of an event level is saved, so it would show at every try. The
// first chapter's guide teaches the pan, the tray, the oven and the plates.
void describeThanksGivingChapters(Shop& shop) {
    const std::vector<int> unlock = {1205,          1206,     1207,    1208,    1209, 1210,
                                     1211,          1212,     1213,    1214,    1215, kEmptyPlate,
                                     kJuiceMachine, kKeepHot, kFrypan, kPlates, kOven};
    const int gold[] = {20, 24, 28};
    for (int chapter = 1; chapter <= 3; ++chapter)
        chapterRow(
            shop,
            {chapter, 120, gold[chapter - 1], {{3, 2.0, 5.0, 1, 0, 1}}, {5301, 5302, 5303}, {1, 2}, unlock});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
