#include "Shop.h"
#include "shops/LevelRows.h"
#include "shops/Sushi/SushiParts.h"

namespace sample_tree {

// The first chapter is its tutorial's: one customer, the guided one, who orders the tuna roll; the chapter
// gives the rice, the tuna and the salmon the tutorial lays (the salmon makes the failed roll) and the
// stations. The second gives the keep-warm tray and the dessert shelf with its dessert, the third the sake
// and its warmer for the sake's tutorial; the eighth has the keep-warm tray's tutorial. Each later chapter
// brings one more ingredient.
void describeSushiChapters(Shop& shop) {
    const Wave first = {3, 2.0, 4.0, 2, 0, 1};
    const Wave second = {2, 3.0, 3.5, 3, 0, 2};
    chapterRow(shop, {1, 150, 6, {{1, 2.0, 3.0, 1, 0, 1}}, {4416}, {1, 2}, {1072, 1071, 1077, 2027}});
    chapterRow(shop, {2, 110, 60, {first, second}, {4416, 4417, 1079}, {1, 2, 3}, {1075, 1079, 2026, 2029}});
    chapterRow(shop, {3, 120, 70, {first, second}, {4416, 4417, 4418, 1082}, {1, 2, 3}, {1080, 2028}});
    const int orders[] = {4416, 4417, 4418, 1082, 1079};
    const int ingredients[] = {1073, 1074, 1076, 1078, 1070};
    for (int chapter = 4; chapter <= 8; ++chapter) {
        const int customers = 3 + chapter / 2;
        chapterRow(shop, {chapter,
                          80 + 10 * chapter,
                          40 + 10 * chapter,
                          {{customers, 2.0, 4.0, 2, 0, 1}, {customers - 1, 3.0, 3.5, 3, 0, 2}},
                          {std::begin(orders), std::end(orders)},
                          {1, 2, 3, 4},
                          {ingredients[chapter - 4]}});
    }
}

}  // namespace sample_tree
