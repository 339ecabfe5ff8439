#pragma once

#include <vector>

#include "engine/base/Variant.h"

// Which foods a list that holds the foods dropped into a plate or cup takes next, by fixed food ids rather
// than by the composition table: every list starts with its base; a food is taken when it is one of the
// accepted ids, not held yet, no other member of its exclusive group is held, and what it needs is there.
// A replacing food goes only onto a list with nothing dropped on it and takes the base's place; while it is
// held, only its own followers go on.
struct ListAcceptance {
    // Inclusive ranges of food ids.
    struct Range {
        int first;
        int last;
    };
    // A food that goes in only after one of needsAny is in the list.
    struct Prerequisite {
        int food;
        std::vector<int> needsAny;
    };
    // A food that replaces the base, and the only foods that go on once it is held.
    struct Replacement {
        int food;
        std::vector<Range> followers;
    };

    int base = -1;
    std::vector<Range> accepted;
    std::vector<std::vector<int>> exclusiveGroups;
    std::vector<Prerequisite> prerequisites;
    std::vector<Replacement> replacements;

    // Whether the food is one the lists ever take, whatever they hold.
    bool accepts(int foodId) const;
    // Whether a list holding held takes the food now (accepts included).
    bool fits(const engine::VariantList& held, int foodId) const;
    // A new list: the base alone.
    engine::VariantList start() const { return {engine::Variant(base)}; }
    // Whether the list holds the base alone, nothing dropped on it yet.
    bool baseOnly(const engine::VariantList& held) const;
    // The list once the food went on: a replacing food alone, any other appended.
    engine::VariantList with(const engine::VariantList& held, int foodId) const;

    static bool holds(const engine::VariantList& held, int foodId);
};
