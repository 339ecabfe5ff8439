/*
 * Decides whether a food may join a list and builds the list that results. fits tests the rules in
 * turn and refuses at the first one broken, while with checks nothing, so fits has to be asked
 * first. No method changes the held list or the rules.
 */
#include "level/machines/ListAcceptance.h"

#include <algorithm>

using namespace engine;

namespace {

bool inRanges(const std::vector<ListAcceptance::Range>& ranges, int foodId) {
    return std::any_of(ranges.begin(), ranges.end(), [foodId](const ListAcceptance::Range& range) {
        return foodId >= range.first && foodId <= range.last;
    });
}

}  // namespace

bool ListAcceptance::holds(const VariantList& held, int foodId) {
    return std::any_of(held.begin(), held.end(),
                       [foodId](const Variant& id) { return id.asInt() == foodId; });
}

bool ListAcceptance::accepts(int foodId) const {
    return inRanges(accepted, foodId);
}

bool ListAcceptance::fits(const VariantList& held, int foodId) const {
    if (!accepts(foodId)) return false;
    for (const Replacement& rule : replacements) {
        if (holds(held, rule.food)) {
            if (!inRanges(rule.followers, foodId)) return false;
        } else if (rule.food == foodId && held.size() > 1) {
            // Only a list with nothing on it yet (its base, or nothing at all) takes it.
            return false;
        }
    }
    // A food goes on a list once only, the base included.
    if (holds(held, foodId)) return false;
    for (const std::vector<int>& group : exclusiveGroups) {
        if (std::find(group.begin(), group.end(), foodId) == group.end()) continue;
        // The food is itself a member here, but the check above has shown it is not held, so only
        // another member can refuse it.
        for (int member : group)
            if (holds(held, member)) return false;
    }
    for (const Prerequisite& rule : prerequisites) {
        if (rule.food != foodId) continue;
        // Several rules for one food must all be met, each by one held food; a rule with an empty
        // needsAny refuses its food for good.
        if (std::none_of(rule.needsAny.begin(), rule.needsAny.end(),
                         [&held](int need) { return holds(held, need); }))
            return false;
    }
    return true;
}

bool ListAcceptance::baseOnly(const VariantList& held) const {
    // The size test comes first because front needs a list that is not empty.
    return held.size() == 1 && held.front().asInt() == base;
}

VariantList ListAcceptance::with(const VariantList& held, int foodId) const {
    for (const Replacement& rule : replacements)
        if (rule.food == foodId) return {Variant(foodId)};
    VariantList grown = held;
    grown.emplace_back(foodId);
    return grown;
}
