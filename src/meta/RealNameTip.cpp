#include "meta/RealNameTip.h"

#include <utility>

engine::Node* RealNameTip::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "RealNameTip", "RealNameTip/RealNameTip.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<RealNameTip>(traits, std::move(values));
}
