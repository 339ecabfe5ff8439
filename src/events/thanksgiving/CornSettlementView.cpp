#include "events/thanksgiving/CornSettlementView.h"

#include <utility>

engine::Node* CornSettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"CornSettlementView",
                                         "CornSettlementView/CornSettlementView.csb",
                                         nullptr,
                                         2,
                                         {"Event_UICloseShowAd"},
                                         {}};
    return build<CornSettlementView>(traits, std::move(values));
}
