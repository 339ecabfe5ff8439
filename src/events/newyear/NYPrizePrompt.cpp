#include "events/newyear/NYPrizePrompt.h"

#include <utility>

engine::Node* NYPrizePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "NYPrizePrompt", "NYPrizePrompt/NYPrizePrompt.csb", nullptr, 1, {"Event_NYPrizePromptClose"}, {}};
    return build<NYPrizePrompt>(spec, std::move(values));
}
