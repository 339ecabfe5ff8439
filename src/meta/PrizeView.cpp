#include "meta/PrizeView.h"

#include <utility>

engine::Node* PrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"PrizeView", "OneArmBandit/PrizeView.csb", nullptr,
                                         1,           {"Event_ClosePrizeView"},     {}};
    return build<PrizeView>(traits, std::move(values));
}
