#include "meta/ExchangeCenter.h"

#include <utility>

engine::Node* ExchangeCenter::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ExchangeCenter", "ExchangeCenter/ExchangeCenter.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ExchangeCenter>(traits, std::move(values));
}
