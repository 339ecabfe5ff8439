#include "events/thanksgiving/ThanksCornPrompt.h"

#include <utility>

engine::Node* ThanksCornPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ThanksCornPrompt", "ThanksGiving/ThanksCornPrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ThanksCornPrompt>(traits, std::move(values));
}
