#include "events/thanksgiving/ThanksTargetPrompt.h"

#include <utility>

engine::Node* ThanksTargetPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ThanksTargetPrompt",
                                         "ThanksTargetPrompt/ThanksTargetPrompt.csb",
                                         nullptr,
                                         2,
                                         {"Event_TargetPromptClose"},
                                         {}};
    return build<ThanksTargetPrompt>(traits, std::move(values));
}
