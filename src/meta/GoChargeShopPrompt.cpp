#include "meta/GoChargeShopPrompt.h"

#include <utility>

engine::Node* GoChargeShopPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "GoChargeShopPrompt", "GoChargeShopPrompt/GoChargeShopPrompt.csb", nullptr, 1, {}, {}};
    return build<GoChargeShopPrompt>(traits, std::move(values));
}
