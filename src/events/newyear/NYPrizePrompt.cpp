#include "events/newyear/NYPrizePrompt.h"

#include <utility>

engine::Node* NYPrizePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "NYPrizePrompt", "NYPrizePrompt/NYPrizePrompt.csb", nullptr, 1, {"Event_NYPrizePromptClose"}, {}};
    return build<NYPrizePrompt>(traits, std::move(values));
}
