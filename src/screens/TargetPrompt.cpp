#include "screens/TargetPrompt.h"

#include <utility>

engine::Node* TargetPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "TargetPrompt", "TargetPrompt/TargetPrompt.csb", nullptr, 2, {"Event_TargetPromptClose"}, {}};
    return build<TargetPrompt>(spec, std::move(values));
}
