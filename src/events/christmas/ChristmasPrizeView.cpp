#include "events/christmas/ChristmasPrizeView.h"

#include <utility>

engine::Node* ChristmasPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ChristmasPrizeView",
                                     "ChristmasPrizeView/ChristmasPrizeView.csb",
                                     nullptr,
                                     1,
                                     {"Event_ChristmasPrizeViewClose"},
                                     {}};
    return build<ChristmasPrizeView>(spec, std::move(values));
}
