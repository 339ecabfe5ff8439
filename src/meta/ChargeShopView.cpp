#include "meta/ChargeShopView.h"

#include <utility>

engine::Node* ChargeShopView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ChargeShopView",
                                         "ChargeShop/ChargeShopView.csb",
                                         nullptr,
                                         1,
                                         {"Event_UICloseShowAd", "Event_CloseCharge"},
                                         {}};
    return build<ChargeShopView>(traits, std::move(values));
}
