#include <vector>

#include "Shop.h"
#include "shops/Cake/CakeParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

void describeCakeChapters(Shop& shop) {
    // Customers order tea and the cakes the plates make; the spoon foods and the bottles come later.
    chapterRow(shop, {1,
                      100,
                      60,
                      {{3, 2.0, 4.0, 2, 0, 1}},
                      {4590, 4591, 4593, 4595, kTeaCup},
                      {1, 2},
                      {1168, 1173, 1176, kBatter, kWhiteBase, kBurntWhiteBase, kTea, kTeaCup, kTeaTable,
                       kCakePlates, kCakeKeepHot, kCakeOven}});
    chapterRow(shop, {2,
                      110,
                      90,
                      {{4, 2.0, 3.5, 2, 0, 1}},
                      {4592, 4594, 4596, 4626, kTeaCup},
                      {1, 2},
                      {1167, 1172, 1174, kDarkBatter, kDarkBase, kBurntDarkBase, kCakeFryPot}});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 1}},
                      {4627, 4628, 4629, 4630, 4631, 4632},
                      {1, 2},
                      {1169, 1170, 1171, 1175, 1177}});
}

}  // namespace sample_tree
