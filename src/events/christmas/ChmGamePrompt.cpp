#include "events/christmas/ChmGamePrompt.h"

#include <utility>

engine::Node* ChmGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "ChmGamePrompt", "Christmas/ChmGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<ChmGamePrompt>(spec, std::move(values));
}
