#include "events/thanksgiving/ThanksCornPrompt.h"

#include <utility>

#include "events/EventPlayButton.h"
#include "state/GlobalData.h"

engine::Node* ThanksCornPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "ThanksCornPrompt", "ThanksGiving/ThanksCornPrompt.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    engine::Node* root = build<ThanksCornPrompt>(traits, std::move(values));
    if (!root) return nullptr;
    EventPlayButton::bind(root, GlobalData::shareGlobalData()->getPlayerData().at("CornCouponcount").asInt(),
                          [] {
                              GlobalData::shareGlobalData()->enterCornGame();
                              return true;
                          });
    return root;
}
