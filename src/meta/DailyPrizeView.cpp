#include "meta/DailyPrizeView.h"

#include <utility>

engine::Node* DailyPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "DailyPrizeView", "DailyTask/DailyPrizeView.csb", nullptr, 3, {}, {}};
    return build<DailyPrizeView>(traits, std::move(values));
}
