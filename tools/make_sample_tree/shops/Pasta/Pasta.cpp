/*
 * Builds the whole pasta restaurant on one Shop by running its parts in turn, the scene and
 * chapters ahead of the machines and foods.
 */
#include "Shop.h"
#include "shops/Pasta/PastaParts.h"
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
    describeCookedPastas(shop);
    describePastaPlates(shop);
    describePastaDrainTray(shop);
}

}  // namespace sample_tree
