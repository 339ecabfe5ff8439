#include "meta/CommonPrizeView.h"

#include <utility>

engine::Node* CommonPrizeView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"CommonPrizeView",
                                         "CommonPrizeView/CommonPrizeView.csb",
                                         nullptr,
                                         0,
                                         {"Event_CloseCommonPrizeView"},
                                         {}};
    return build<CommonPrizeView>(traits, std::move(values));
}
