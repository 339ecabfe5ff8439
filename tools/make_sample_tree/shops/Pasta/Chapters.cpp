#include <vector>

#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

void describePastaChapters(Shop& shop) {
    // Customers order the shelf's foods themselves until the plates make dishes of them.
    const std::vector<int> shelf = {1123, 1124, 1125, 1126, 1127, 1128, 1129,
                                    1130, 1131, 1132, 1133, 1134, 1138, 1142};
    std::vector<int> unlock = shelf;
    unlock.push_back(kPastaPlates);
    chapterRow(shop, {1, 100, 60, {{3, 2.0, 4.0, 2, 0, 1}}, {1130, 1132, 1123}, {1, 2}, unlock});
    chapterRow(shop, {2, 110, 90, {{4, 2.0, 3.5, 2, 0, 2}}, {1130, 1132, 1123, 1126}, {1, 2}, {}});
    chapterRow(shop, {3,
                      120,
                      120,
                      {{3, 2.0, 4.0, 2, 0, 1}, {3, 3.0, 3.5, 2, 5, 2}},
                      {1131, 1134, 1127, 1124},
                      {1, 2},
                      {}});
}

}  // namespace sample_tree
