#include "events/thanksgiving/ThanksGamePrompt.h"

#include <utility>

#include "events/EventPlayButton.h"
#include "state/GlobalData.h"

engine::Node* ThanksGamePrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ThanksGamePrompt", "ThanksGiving/ThanksGamePrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    engine::Node* root = build<ThanksGamePrompt>(traits, std::move(values));
    if (!root) return nullptr;
    EventPlayButton::bind(root,
                          GlobalData::shareGlobalData()->getActivityData().at("ThanksGameLimitCount").asInt(),
                          [] { return GlobalData::shareGlobalData()->enterThanksGivingGame(); });
    return root;
}
