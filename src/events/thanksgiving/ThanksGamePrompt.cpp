#include "events/thanksgiving/ThanksGamePrompt.h"

#include <utility>

engine::Node* ThanksGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ThanksGamePrompt", "ThanksGiving/ThanksGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ThanksGamePrompt>(spec, std::move(values));
}
