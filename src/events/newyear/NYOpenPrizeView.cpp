#include "events/newyear/NYOpenPrizeView.h"

#include <utility>

engine::Node* NYOpenPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "NYOpenPrizeView", "NewYear/NYOpenPrizeView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<NYOpenPrizeView>(traits, std::move(values));
}
