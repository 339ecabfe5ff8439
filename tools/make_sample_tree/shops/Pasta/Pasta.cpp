#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
#include "shops/PlateLayout.h"
#include "shops/Shops.h"

namespace sample_tree {

void describePasta(Shop& shop) {
    describePastaScene(shop);
    describePastaChapters(shop);
    shop.music(90.0);
    describePastaShelf(shop);
    describePastaCakeMachine(shop);
    describePastaSodaMachine(shop);
    describeNoodlePot(shop);
    // The plates' machine row, the station of the shelf's foods.
    plateStation(shop, kPastaPlates, "Plates", shop.textBlock() + 60, "盘子", {2, 3, 4});
}

}  // namespace sample_tree
