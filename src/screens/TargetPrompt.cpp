#include "screens/TargetPrompt.h"

#include <utility>

engine::Node* TargetPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "TargetPrompt", "TargetPrompt/TargetPrompt.csb", nullptr, 2, {"Event_TargetPromptClose"}, {}};
    return build<TargetPrompt>(traits, std::move(values));
}
