#include "events/christmas/ChmGamePrompt.h"

#include <utility>

engine::Node* ChmGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ChmGamePrompt", "Christmas/ChmGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ChmGamePrompt>(traits, std::move(values));
}
