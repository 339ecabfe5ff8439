#include "meta/Recipes.h"

#include <utility>

engine::Node* Recipes::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"Recipes", "Recipes/RecipesView.csb",          nullptr,
                                         1,         {"Event_ChangeFinishRecipesState"}, {}};
    return build<Recipes>(traits, std::move(values));
}
