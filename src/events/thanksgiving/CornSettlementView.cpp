#include "events/thanksgiving/CornSettlementView.h"

#include <utility>

engine::Node* CornSettlementView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"CornSettlementView",
                                     "CornSettlementView/CornSettlementView.csb",
                                     nullptr,
                                     2,
                                     {"Event_UICloseShowAd"},
                                     {}};
    return build<CornSettlementView>(spec, std::move(values));
}
