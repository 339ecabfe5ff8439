#include "Shop.h"
#include "shops/India/IndiaParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

void describeIndiaChapters(Shop& shop) {
    // Customers order what the shelf and the plates make; the curries come with the second chapter, the
    // bread plates with the third.
    chapterRow(shop, {1,
                      120,
                      20,
                      {{3, 2.0, 5.0, 1, 0, 1}},
                      {4959},
                      {1, 2},
                      {kEmptyPlate, 1262, 1263, 1264, 1265, 1266, kIndiaPlates}});
    chapterRow(shop,
               {2, 120, 40, {{4, 2.0, 4.5, 2, 0, 1}}, {4959, 4960, 4961}, {1, 2}, {1269, 1273, kCurryPan}});
    chapterRow(shop, {3,
                      150,
                      70,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {4960, 4962, 5007, 5008},
                      {1, 2},
                      {1277, kBakingPan, kMilkTea}});
}

}  // namespace sample_tree
