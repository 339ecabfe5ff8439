#include "events/newyear/NYDescribe.h"

#include <utility>

engine::Node* NYDescribe::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"NYDescribe",
                                     "NewYear/NYDescribe.csb",
                                     nullptr,
                                     1,
                                     {"Event_UICloseShowAd", "Event_CloseNYDescribe"},
                                     {}};
    return build<NYDescribe>(spec, std::move(values));
}
