#include "Shop.h"
#include "shops/Barbecue/BarbecueParts.h"
#include "shops/LevelRows.h"

namespace sample_tree {

void describeBarbecueChapters(Shop& shop) {
    // Customers order what the shelf and the plates make; the left plates come with the first chapter, the
    // right ones with the second, the last shelf foods with the third.
    chapterRow(shop, {1,
                      120,
                      20,
                      {{3, 2.0, 5.0, 1, 0, 1}},
                      {4902, 4903, 4905},
                      {1, 2},
                      {kPlate, 1245, 1246, kLeftPlates}});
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
}

}  // namespace sample_tree
