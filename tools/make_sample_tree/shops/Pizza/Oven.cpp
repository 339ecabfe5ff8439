#include "Shop.h"
#include "shops/Pizza/PizzaParts.h"

namespace sample_tree {

// The oven's machine row, the station the burnt and baked pizzas come from.
void describePizzaOven(Shop& shop) {
    shop.equipment({kPizzaOven,
                    "Oven",
                    shop.textBlock() + kPizzaMachineTexts + 3,
                    "烤箱",
                    {{10, 1, 0, 0, 0}, {8, 2, 900, 3, 20}, {6, 3, 1800, 6, 40}}});
}

}  // namespace sample_tree
