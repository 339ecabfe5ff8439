#include "events/christmas/ChmSettlementView.h"

#include <utility>

engine::Node* ChmSettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ChmSettlementView",
                                         "ChmSettlementView/ChmSettlementView.csb",
                                         nullptr,
                                         7,
                                         {"Event_ChangeFinishMenuState"},
                                         {}};
    // The advertisement variant is never shown here, whatever the caller asked for.
    values.at(0) = 0;
    return build<ChmSettlementView>(traits, std::move(values));
}
