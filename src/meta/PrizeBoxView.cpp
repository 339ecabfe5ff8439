#include "meta/PrizeBoxView.h"

#include <utility>

engine::Node* PrizeBoxView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "PrizeBoxView", "SettlementView/PrizeBoxView.csb", nullptr, 0, {"Event_ClosePrizeBoxView"}, {}};
    return build<PrizeBoxView>(traits, std::move(values));
}
