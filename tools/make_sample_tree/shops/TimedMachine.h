#pragma once

#include <functional>
#include <string>

#include "Layout.h"
#include "Shop.h"

namespace sample_tree {

// A timed machine: its facility row and name, and its layouts by level: "X0.csb" (makeUnowned) for the
// machine not owned, and "X1.csb" on, one per owned level, each with that level's "num" slots.
void timedMachine(Shop& shop, const Shop::Equipment& machine, const std::string& keyPattern,
                  const std::function<Layout()>& makeUnowned,
                  const std::function<Layout(int level, int slots)>& make);

}  // namespace sample_tree
