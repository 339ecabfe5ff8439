#include "events/thanksgiving/ThanksGamePrompt.h"

#include <utility>

engine::Node* ThanksGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ThanksGamePrompt", "ThanksGiving/ThanksGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ThanksGamePrompt>(traits, std::move(values));
}
