#include "meta/Recipes.h"

#include <utility>

engine::Node* Recipes::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"Recipes", "Recipes/RecipesView.csb",          nullptr,
                                     1,         {"Event_ChangeFinishRecipesState"}, {}};
    return build<Recipes>(spec, std::move(values));
}
