#include "meta/ShowInterstitialPrompt.h"

#include <utility>

engine::Node* ShowInterstitialPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ShowInterstitialPrompt", "SettlementView/ShowInterstitialPrompt.csb", nullptr, 0, {}, {}};
    return build<ShowInterstitialPrompt>(traits, std::move(values));
}
