/*
 * Registers a machine's row, then its unowned layout, then its layouts by owned level, with keys
 * built from one pattern.
 */
#include "shops/TimedMachine.h"

namespace sample_tree {

void timedMachine(Shop& shop, const Shop::Equipment& machine, const std::string& keyPattern,
                  const std::function<Layout()>& makeUnowned,
                  const std::function<Layout(int level, int slots)>& make) {
    shop.equipment(machine);
    Layout unowned = makeUnowned();
    // Set after makeUnowned returns, so this key replaces whatever the callback put there.
    unowned.key = slotName(keyPattern, 0);
    shop.layout(unowned);
    std::vector<int> slots;
    for (const Shop::Equipment::Level& level : machine.levels) slots.push_back(level.num);
    shop.layouts(variantsByLevel(keyPattern, slots, make));
}

}  // namespace sample_tree
