#include "meta/ExchangeCenter.h"

#include <utility>

engine::Node* ExchangeCenter::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ExchangeCenter", "ExchangeCenter/ExchangeCenter.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ExchangeCenter>(spec, std::move(values));
}
