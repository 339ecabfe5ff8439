#include "meta/RealNamePrize.h"

#include <utility>

engine::Node* RealNamePrize::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "RealNamePrize", "RealNamePrize/RealNamePrize.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<RealNamePrize>(traits, std::move(values));
}
