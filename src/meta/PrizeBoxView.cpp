#include "meta/PrizeBoxView.h"

#include <utility>

engine::Node* PrizeBoxView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "PrizeBoxView", "SettlementView/PrizeBoxView.csb", nullptr, 0, {"Event_ClosePrizeBoxView"}, {}};
    return build<PrizeBoxView>(spec, std::move(values));
}
