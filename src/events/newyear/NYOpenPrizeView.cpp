#include "events/newyear/NYOpenPrizeView.h"

#include <utility>

engine::Node* NYOpenPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "NYOpenPrizeView", "NewYear/NYOpenPrizeView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<NYOpenPrizeView>(spec, std::move(values));
}
