#include <vector>

#include "Shop.h"
#include "shops/Bar/BarParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

void describeBarChapters(Shop& shop) {
    // Customers order what the plate makes; the garnishes come with the first chapter, the bottles with
    // the second.
    chapterRow(shop,
               {1,
                100,
                60,
                {{3, 2.0, 4.0, 2, 0, 1}},
                {4530, 4532, 4534, kFullBeer},
                {1, 2},
                {1152, 1153, 1154, 1155, 1156, 1157, kEmptyPlate, kBarPlates, kBeer, kFullBeer, kBeerTaps}});
    chapterRow(shop, {2, 110, 90, {{4, 2.0, 3.5, 2, 0, 1}}, {4531, 4533, 4536}, {1, 2}, {1158, 1159, 1160}});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 1}},
                      {4531, 4535, 4537, 4538},
                      {1, 2},
                      {}});
}

}  // namespace sample_tree
