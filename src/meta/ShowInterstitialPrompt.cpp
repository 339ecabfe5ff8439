#include "meta/ShowInterstitialPrompt.h"

#include <utility>

engine::Node* ShowInterstitialPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ShowInterstitialPrompt", "SettlementView/ShowInterstitialPrompt.csb", nullptr, 0, {}, {}};
    return build<ShowInterstitialPrompt>(spec, std::move(values));
}
