#include <string>

#include "Shop.h"
#include "shops/Pasta/PastaParts.h"

namespace sample_tree {

namespace {

struct Cooked {
    int id;
    const char* name;
    const char* chinese;
};
const Cooked kCooked[] = {{1140, "Cooked penne", "熟通心粉"}, {1144, "Cooked fusilli", "熟螺旋面"}};

}  // namespace

// The cooked pastas besides the pot's spaghetti: dragged from the drain tray onto a plate, each shown by the
// player's level of its pasta ("pa<id>_<level>.png"), each a dish of itself so that a drag can draw it.
void describeCookedPastas(Shop& shop) {
    const int text = shop.textBlock() + 87;
    for (size_t i = 0; i < std::size(kCooked); ++i) {
        const Cooked& food = kCooked[i];
        Shop::Ingredient cooked;
        cooked.id = food.id;
        cooked.name = food.name;
        cooked.text = text + static_cast<int>(i);
        cooked.chinese = food.chinese;
        cooked.station = kNoodlePot;
        cooked.touch = 2;
        for (int level = 1; level <= 3; ++level)
            cooked.pictures.push_back("pa" + std::to_string(food.id) + "_" + std::to_string(level) + ".png");
        cooked.prices = {3, 4, 5};
        cooked.width = 60;
        cooked.height = 30;
        cooked.wait = std::nullopt;
        shop.ingredient(cooked);
    }
}

}  // namespace sample_tree
