#include "events/thanksgiving/ThanksSettlementView.h"

#include <utility>

engine::Node* ThanksSettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ThanksSettlementView",
                                         "ThanksSettlementView/ThanksSettlementView.csb",
                                         nullptr,
                                         7,
                                         {"Event_ChangeFinishMenuState"},
                                         {}};
    // The advertisement variant is never shown here, whatever the caller asked for.
    values.at(0) = 0;
    return build<ThanksSettlementView>(traits, std::move(values));
}
