#include "events/newyear/NYDescribe.h"

#include <utility>

engine::Node* NYDescribe::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"NYDescribe",
                                         "NewYear/NYDescribe.csb",
                                         nullptr,
                                         1,
                                         {"Event_UICloseShowAd", "Event_CloseNYDescribe"},
                                         {}};
    return build<NYDescribe>(traits, std::move(values));
}
