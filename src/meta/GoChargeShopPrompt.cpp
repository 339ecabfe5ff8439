#include "meta/GoChargeShopPrompt.h"

#include <utility>

engine::Node* GoChargeShopPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "GoChargeShopPrompt", "GoChargeShopPrompt/GoChargeShopPrompt.csb", nullptr, 1, {}, {}};
    return build<GoChargeShopPrompt>(spec, std::move(values));
}
