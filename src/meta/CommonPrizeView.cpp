#include "meta/CommonPrizeView.h"

#include <utility>

engine::Node* CommonPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"CommonPrizeView",
                                     "CommonPrizeView/CommonPrizeView.csb",
                                     nullptr,
                                     0,
                                     {"Event_CloseCommonPrizeView"},
                                     {}};
    return build<CommonPrizeView>(spec, std::move(values));
}
