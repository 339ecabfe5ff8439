#include "events/thanksgiving/ThanksActivityPrompt.h"

#include <utility>

engine::Node* ThanksActivityPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ThanksActivityPrompt",
                                         "ThanksGiving/ThanksActivityPrompt.csb",
                                         nullptr,
                                         0,
                                         {"Event_UICloseShowAd", "Event_ShowShopMenu"},
                                         {}};
    return build<ThanksActivityPrompt>(traits, std::move(values));
}
