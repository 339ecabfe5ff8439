#include "events/newyear/NYPrizeView.h"

#include <utility>

engine::Node* NYPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "NYPrizeView", "NewYear/NYPrizeView.csb", nullptr, 2, {"Event_CloseNYPrizeView"}, {}};
    return build<NYPrizeView>(traits, std::move(values));
}
