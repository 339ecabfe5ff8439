#include "meta/DailyPrizeView.h"

#include <utility>

engine::Node* DailyPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"DailyPrizeView", "DailyTask/DailyPrizeView.csb", nullptr, 3, {}, {}};
    return build<DailyPrizeView>(spec, std::move(values));
}
