#include "events/christmas/ChmActivityPrompt.h"

#include <utility>

engine::Node* ChmActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ChmActivityPrompt",
                                         "Christmas/ChmActivityPrompt.csb",
                                         nullptr,
                                         0,
                                         {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                         {}};
    return build<ChmActivityPrompt>(traits, std::move(values));
}
