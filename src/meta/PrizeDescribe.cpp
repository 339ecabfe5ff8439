#include "meta/PrizeDescribe.h"

#include <utility>

engine::Node* PrizeDescribe::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"PrizeDescribe",
                                         "OneArmBandit/PrizeDescribe.csb",
                                         nullptr,
                                         0,
                                         {"Event_UICloseShowAd", "Event_ClosePrizeDescribe"},
                                         {}};
    return build<PrizeDescribe>(traits, std::move(values));
}
