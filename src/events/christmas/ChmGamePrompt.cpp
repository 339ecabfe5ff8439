#include "events/christmas/ChmGamePrompt.h"

#include <utility>

#include "events/EventPlayButton.h"
#include "state/GlobalData.h"

engine::Node* ChmGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ChmGamePrompt", "Christmas/ChmGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    engine::Node* root = build<ChmGamePrompt>(traits, std::move(values));
    if (!root) return nullptr;
    EventPlayButton::bind(
        root, GlobalData::shareGlobalData()->getActivityData().at("ChristmasGameLimitCount").asInt(),
        [] { return GlobalData::shareGlobalData()->enterChristmasGame(); });
    return root;
}
