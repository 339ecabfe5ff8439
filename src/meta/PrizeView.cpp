#include "meta/PrizeView.h"

#include <utility>

engine::Node* PrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"PrizeView", "OneArmBandit/PrizeView.csb", nullptr,
                                     1,           {"Event_ClosePrizeView"},     {}};
    return build<PrizeView>(spec, std::move(values));
}
