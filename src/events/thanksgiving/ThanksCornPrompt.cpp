#include "events/thanksgiving/ThanksCornPrompt.h"

#include <utility>

engine::Node* ThanksCornPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ThanksCornPrompt", "ThanksGiving/ThanksCornPrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ThanksCornPrompt>(spec, std::move(values));
}
