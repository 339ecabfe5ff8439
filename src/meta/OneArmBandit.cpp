#include "meta/OneArmBandit.h"

#include <utility>

engine::Node* OneArmBandit::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"OneArmBandit",
                                         "OneArmBandit/OneArmBandit.csb",
                                         nullptr,
                                         0,
                                         {"Event_UICloseShowAd", "Event_CloseOneArmBandit"},
                                         {}};
    return build<OneArmBandit>(traits, std::move(values));
}
