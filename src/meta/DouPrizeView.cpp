#include "meta/DouPrizeView.h"

#include <utility>

engine::Node* DouPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "DouPrizeView", "DouPrizeView/DouPrizeView.csb", nullptr, 1, {"Event_CloseDouPrizeView"}, {}};
    return build<DouPrizeView>(traits, std::move(values));
}
