#include "events/thanksgiving/ThanksActivityPrompt.h"

#include <utility>

engine::Node* ThanksActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ThanksActivityPrompt",
                                     "ThanksGiving/ThanksActivityPrompt.csb",
                                     nullptr,
                                     0,
                                     {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                     {}};
    return build<ThanksActivityPrompt>(spec, std::move(values));
}
