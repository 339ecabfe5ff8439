#include "events/newyear/NYPrizeView.h"

#include <utility>

engine::Node* NYPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "NYPrizeView", "NewYear/NYPrizeView.csb", nullptr, 2, {"Event_CloseNYPrizeView"}, {}};
    return build<NYPrizeView>(spec, std::move(values));
}
