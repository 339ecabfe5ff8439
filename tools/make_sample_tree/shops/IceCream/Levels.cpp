#include <vector>

#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

namespace {

// The points the tutorial shows, in design coordinates (the scene's layout): the vanilla pot (1360, 258),
// the strawberry topping (740, 225), the chocolate sauce's switch (1206, 449) and cup (1161, 404), the first
// plate (732, 381) and the tutorial's customer at the second seat (700, 560).
const std::vector<TutorialStep> kFirstTutorial = {
    // Gt2_1_1: the customer walks in.
    {0, {}, false, false, {}, "欢迎来到冰淇淋店！", "Welcome to the ice-cream parlour!"},
    {0,
     {},
     true,
     true,
     {},
     "客人想要一个香草华夫筒，加草莓和巧克力酱。",
     "A customer wants a waffle cone with vanilla, a strawberry and chocolate sauce."},
    // Gt2_1_3 and Gt2_1_4: a scoop of vanilla, then the strawberry, onto the first plate.
    {2,
     {690, 200, 730, 270},
     true,
     false,
     {1360, 258, 732, 381},
     "把香草冰淇淋舀到华夫筒上。",
     "Scoop the vanilla onto the cone."},
    {2, {690, 170, 120, 290}, true, false, {740, 225, 732, 381}, "放上一颗草莓。", "Put a strawberry on it."},
    // Gt2_1_5: the chocolate sauce's switch.
    {1, {1180, 415, 52, 68}, true, false, {}, "打开巧克力酱。", "Turn on the chocolate sauce."},
    // Gt2_1_6: play holds while it is read, so the cup fills only after it.
    {0,
     {1096, 339, 520, 240},
     true,
     true,
     {},
     "机器会做好果酱并倒满一杯。",
     "The machine makes the sauce and pours a cup of it."},
    // Gt2_1_7: the cup fills.
    {0, {1115, 345, 95, 120}, false, false, {}, "等杯子倒满。", "Wait for the cup."},
    // Gt2_1_8: the sauce onto the plate.
    {2,
     {690, 300, 530, 170},
     true,
     false,
     {1161, 404, 732, 381},
     "把果酱浇到冰淇淋上。",
     "Pour the sauce over the ice cream."},
    {0, {}, true, true, {}, "冰淇淋做好了。", "The ice cream is ready."},
    // Gt2_1_10: the ice cream to the customer; the tutorial ends with it.
    {2,
     {560, 300, 300, 420},
     false,
     false,
     {732, 381, 700, 560},
     "把它端给客人。",
     "Serve it to the customer."},
};

}  // namespace

void describeIceCreamLevels(Shop& shop) {
    // The first chapter is its tutorial's one customer and the dish it makes, with the three plates' bases;
    // the milk-tea pourer comes with the second, the cone pourer with the third.
    const Chapter chapters[] = {
        {1,
         120,
         14,
         {{1, 2.0, 3.0, 1, 0, 1}},
         {kTutorialDish},
         {1, 2},
         {1026, 1027, 1028, 1030, 1034, 1044, kIceCreamPlates, kSauceMachine}},
        {2,
         150,
         60,
         {{3, 2.0, 6.0, 1, 0, 2}},
         {kTutorialDish, kMilkTeaCup, 4213},
         {1, 2, 3},
         {1024, 1031, 1035, kMilkTeaPourer}},
        {3,
         150,
         100,
         {{3, 2.0, 5.0, 1, 0, 1}, {2, 3.0, 4.0, 1, 0, 2}},
         {kTutorialDish, kMilkTeaCup, 4213, kConeCup, 4215},
         {1, 2, 3},
         {1025, 1032, 1036, 1045, kConePourer}},
    };
    for (const Chapter& chapter : chapters) chapterRow(shop, chapter);
    tutorialRow(shop, 1, kFirstTutorial);
}

}  // namespace sample_tree
