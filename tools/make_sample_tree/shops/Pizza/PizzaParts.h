#pragma once

namespace sample_tree {

class Shop;

// The pizza restaurant's scene and machines, one file each.
void describePizzaScene(Shop& shop);     // the level's layout, where each machine stands, the trash
void describePizzaChapters(Shop& shop);  // the levels, their waves, orders and unlocks, the first tutorial
void describePizzaShelf(Shop& shop);     // the supply shelf, its nine foods and their locks
void describePizzaPlates(Shop& shop);    // the two plates, the dough base, the raw, burnt and baked pizzas
void describePizzaKeepHot(Shop& shop);   // the keep-warm tray
void describePizzaOven(Shop& shop);      // the oven's machine row
void describePizzaColaTaps(Shop& shop);  // the cola taps, their cups and the cola they pour

// The machines' equipment ids and the foods that travel between them.
constexpr int kPizzaPlates = 2066;
constexpr int kPizzaOven = 2067;
constexpr int kPizzaKeepHot = 2068;
constexpr int kPizzaColaTaps = 2065;
constexpr int kCola = 1190;      // a cup pouring at a tap
constexpr int kFullCola = 1191;  // the full cup, dragged to the customers
constexpr int kDoughBase = 1201;
constexpr int kRawPizza = 4703;
constexpr int kBurntPizza = 4704;

// Every food's name is text block + its id - 1190 (the pizzas: block + 20 on); the machines' names are
// block + 60 on.
int pizzaFoodText(const Shop& shop, int foodId);
constexpr int kPizzaDishTexts = 20;
constexpr int kPizzaMachineTexts = 60;

}  // namespace sample_tree
