#include "events/newyear/NYActivityPrompt.h"

#include <utility>

engine::Node* NYActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"NYActivityPrompt",
                                     "NewYear/NYActivityPrompt.csb",
                                     nullptr,
                                     1,
                                     {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                     {}};
    return build<NYActivityPrompt>(spec, std::move(values));
}
