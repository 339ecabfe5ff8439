#include "events/thanksgiving/ThanksTargetPrompt.h"

#include <utility>

engine::Node* ThanksTargetPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ThanksTargetPrompt",
                                     "ThanksTargetPrompt/ThanksTargetPrompt.csb",
                                     nullptr,
                                     2,
                                     {"Event_TargetPromptClose"},
                                     {}};
    return build<ThanksTargetPrompt>(spec, std::move(values));
}
