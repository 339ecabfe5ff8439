#include "events/christmas/ChristmasPrizeView.h"

#include <utility>

engine::Node* ChristmasPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ChristmasPrizeView",
                                         "ChristmasPrizeView/ChristmasPrizeView.csb",
                                         nullptr,
                                         1,
                                         {"Event_ChristmasPrizeViewClose"},
                                         {}};
    return build<ChristmasPrizeView>(traits, std::move(values));
}
