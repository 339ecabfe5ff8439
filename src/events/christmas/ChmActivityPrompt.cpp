#include "events/christmas/ChmActivityPrompt.h"

#include <utility>

engine::Node* ChmActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ChmActivityPrompt",
                                     "Christmas/ChmActivityPrompt.csb",
                                     nullptr,
                                     0,
                                     {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                     {}};
    return build<ChmActivityPrompt>(spec, std::move(values));
}
