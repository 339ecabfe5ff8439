#include <vector>

#include "Shop.h"
#include "shops/Chinese/ChineseParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// Places in the scene (design points): the shelf's noodles (660, 70), spring onion (60, 70) and pancake
// (860, 70), the first wok (740, 250), the trash (1580, 80), the first plate (385, 265), the first tea cup
// (1010, 70) and the tutorial's customer at the second seat (700, 560). Every step that waits for the
// player leaves the whole screen open.
const std::vector<int> kOpen = {0, 0, 1664, 768};
const std::vector<int> kWok = {700, 180, 240, 180};

// In the order the tutorial runs: the pancake goes onto the plate (13) before the noodles are tapped (3).
const std::vector<TutorialStep>& firstChapterGuide() {
    static const std::vector<TutorialStep> steps = {
        {0, {}, false, false, {}, "第一位客人来了", "The first customer comes in", "1"},
        {0,
         {},
         true,
         true,
         {},
         "客人要一份炒面卷饼和一杯茶",
         "The customer wants a noodle wrap and a tea",
         "2"},
        {2,
         kOpen,
         true,
         false,
         {860, 70, 385, 265},
         "把薄饼拖到盘子上",
         "Drag the pancake onto the plate",
         "13"},
        {1,
         kOpen,
         true,
         false,
         {},
         "点一下面条，把它放进锅里",
         "Tap the noodles to put them into the wok",
         "3"},
        {0, kWok, false, false, {}, "面条正在炒", "The noodles fry", "4"},
        {0, {}, true, true, {}, "炒好了，别放太久", "They are done: do not leave them too long", "5"},
        {0, kWok, false, false, {}, "放太久会炒焦", "Left too long, they burn", "6"},
        {0, {}, true, true, {}, "炒焦的面要扔掉", "Burnt noodles go into the trash", "7"},
        {2, kOpen, true, false, {740, 250, 1580, 80}, "把它拖进垃圾桶", "Drag them into the trash", "8"},
        {0, {}, true, true, {}, "再炒一份面", "Fry another portion", "9"},
        {1, kOpen, true, false, {}, "点一下面条", "Tap the noodles", "10"},
        {0, kWok, false, false, {}, "面条正在炒", "The noodles fry", "11"},
        {2,
         kOpen,
         true,
         false,
         {740, 250, 385, 265},
         "把炒面拖到薄饼上",
         "Drag the noodles onto the pancake",
         "12"},
        {2, kOpen, true, false, {60, 70, 385, 265}, "再放上葱", "Add the spring onion", "14"},
        {0, {}, true, true, {}, "这道菜做好了", "The dish is ready", "15"},
        {2, kOpen, true, false, {385, 265, 700, 560}, "把菜端给客人", "Serve the dish to the customer", "16"},
        {0, {}, true, true, {}, "茶壶自己会倒茶", "The tea pots pour tea by themselves", "17"},
        {2, kOpen, false, false, {1010, 70, 700, 560}, "把茶端给客人", "Serve the tea to the customer", "18"},
        {0, {}, true, true, {}, "客人付钱了", "The customer has paid", "19"},
        {2, kOpen, false, false, {}, "收下钱", "Collect the money", "20"},
    };
    return steps;
}

}  // namespace

void describeChineseChapters(Shop& shop) {
    // The first chapter teaches the wok, the plates and the tea pots with its tutorial's customer, who
    // orders the noodle wrap and a tea; a second customer wants a tea. The meat-bun maker comes with the
    // second chapter, the rice with the third.
    chapterRow(shop, {1,
                      120,
                      12,
                      {{2, 2.0, 3.0, 1, 0, 1}},
                      {kCupOfTea},
                      {},
                      {1220, kCupOfTea, kBunSkin, 1227, 1230, kFriedNoodles, 1233, kPlateBase,
                       kChineseTeaTable, kChineseWok, kChinesePlates}});
    chapterRow(shop, {2,
                      110,
                      60,
                      {{4, 2.0, 3.5, 2, 0, 2}},
                      {kTutorialDish, 4725, 1222, kCupOfTea},
                      {1, 2},
                      {1222, 1224, 1225, kChineseBunMaker}});
    chapterRow(shop, {3,
                      120,
                      100,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {4724, 4726, 1222, kCupOfTea},
                      {1, 2},
                      {1226, 1228, 1229, 1234, kFriedRice, 1237}});
    tutorialRow(shop, 1, firstChapterGuide());
}

}  // namespace sample_tree
