#include "meta/ExitPrompt.h"

#include <utility>

engine::Node* ExitPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ExitPrompt", "ExitPrompt/ExitPrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ExitPrompt>(traits, std::move(values));
}
