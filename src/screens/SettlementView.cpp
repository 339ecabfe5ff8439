#include "screens/SettlementView.h"

#include <utility>

engine::Node* SettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"SettlementView",
                                         "SettlementView/SettlementView.csb",
                                         "SettlementView/SettlementView_Ad.csb",
                                         8,
                                         {"Event_ChangeFinishMenuState"},
                                         {}};
    return build<SettlementView>(traits, std::move(values));
}
