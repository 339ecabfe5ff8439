#include "screens/SettlementView.h"

#include <utility>

engine::Node* SettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"SettlementView",
                                     "SettlementView/SettlementView.csb",
                                     "SettlementView/SettlementView_Ad.csb",
                                     8,
                                     {"Event_ChangeFinishMenuState"},
                                     {}};
    return build<SettlementView>(spec, std::move(values));
}
