#include "meta/PigDesView.h"

#include <utility>

engine::Node* PigDesView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "PigDesView", "PigDesView/PigDesView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<PigDesView>(traits, std::move(values));
}
