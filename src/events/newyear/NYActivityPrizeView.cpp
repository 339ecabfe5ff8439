#include "events/newyear/NYActivityPrizeView.h"

#include <utility>

engine::Node* NYActivityPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"NYActivityPrizeView",
                                         "NewYear/NYActivityPrizeView.csb",
                                         nullptr,
                                         1,
                                         {"Event_CloseNYActivityPrizeView"},
                                         {}};
    return build<NYActivityPrizeView>(traits, std::move(values));
}
