#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/ThanksGiving/ThanksGivingParts.h"

namespace sample_tree {

// A try draws any chapter, so the three are alike: the same waves of dishes made on the plates from the
// shelf, a little more gold to earn each time. Each owns every machine and food of the restaurant, and none
// names a new food to show ("Tip"): nothing of an event level is saved, so it would show at every try.
void describeThanksGivingChapters(Shop& shop) {
    const std::vector<int> unlock = {1205,          1206,     1207,    1208,    1209, 1210,
                                     1211,          1212,     1213,    1214,    1215, kEmptyPlate,
                                     kJuiceMachine, kKeepHot, kFrypan, kPlates, kOven};
    const int gold[] = {20, 24, 28};
    for (int chapter = 1; chapter <= 3; ++chapter)
        chapterRow(
            shop,
            {chapter, 120, gold[chapter - 1], {{3, 2.0, 5.0, 1, 0, 1}}, {5301, 5302, 5303}, {1, 2}, unlock});
}

}  // namespace sample_tree
