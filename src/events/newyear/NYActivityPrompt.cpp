#include "events/newyear/NYActivityPrompt.h"

#include <utility>

engine::Node* NYActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"NYActivityPrompt",
                                         "NewYear/NYActivityPrompt.csb",
                                         nullptr,
                                         1,
                                         {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                         {}};
    return build<NYActivityPrompt>(traits, std::move(values));
}
