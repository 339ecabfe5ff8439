#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Json.h"

namespace sample_tree {

// The picture layout of a generic plate dish, which draws whatever a plate holds until it is served: every
// food in foods, in that order, each picture named by pictureOf the same at every level. A base lies over
// the whole 120 x 60 plate; the other foods are 60 x 30 at x 30, stepping down the plate 5 at a time.
Json genericPlate(int id, const std::vector<int>& foods, const std::function<bool(int food)>& isBase,
                  const std::function<std::string(int food)>& pictureOf);

}  // namespace sample_tree
