#include "meta/RealNamePrize.h"

#include <utility>

engine::Node* RealNamePrize::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "RealNamePrize", "RealNamePrize/RealNamePrize.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<RealNamePrize>(spec, std::move(values));
}
