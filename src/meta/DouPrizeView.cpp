#include "meta/DouPrizeView.h"

#include <utility>

engine::Node* DouPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "DouPrizeView", "DouPrizeView/DouPrizeView.csb", nullptr, 1, {"Event_CloseDouPrizeView"}, {}};
    return build<DouPrizeView>(spec, std::move(values));
}
