#include "meta/ExitPrompt.h"

#include <utility>

engine::Node* ExitPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ExitPrompt", "ExitPrompt/ExitPrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ExitPrompt>(spec, std::move(values));
}
