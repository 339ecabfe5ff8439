#include "meta/RealNameTip.h"

#include <utility>

engine::Node* RealNameTip::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "RealNameTip", "RealNameTip/RealNameTip.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<RealNameTip>(spec, std::move(values));
}
