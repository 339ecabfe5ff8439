#include "level/machines/ListAcceptance.h"

#include <algorithm>

using namespace engine;

bool ListAcceptance::holds(const VariantList& held, int foodId) {
    return std::any_of(held.begin(), held.end(),
                       [foodId](const Variant& id) { return id.asInt() == foodId; });
}

bool ListAcceptance::accepts(int foodId) const {
    return std::any_of(accepted.begin(), accepted.end(), [foodId](const Range& range) {
        return foodId >= range.first && foodId <= range.last;
    });
}

bool ListAcceptance::fits(const VariantList& held, int foodId) const {
    if (!accepts(foodId) || holds(held, foodId)) return false;
    for (const std::vector<int>& group : exclusiveGroups) {
        if (std::find(group.begin(), group.end(), foodId) == group.end()) continue;
        for (int member : group)
            if (holds(held, member)) return false;
    }
    for (const Prerequisite& rule : prerequisites) {
        if (rule.food != foodId) continue;
        if (std::none_of(rule.needsAny.begin(), rule.needsAny.end(),
                         [&held](int need) { return holds(held, need); }))
            return false;
    }
    return true;
}

bool ListAcceptance::baseOnly(const VariantList& held) const {
    return held.size() == 1 && held.front().asInt() == base;
}
