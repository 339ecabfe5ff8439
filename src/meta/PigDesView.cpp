#include "meta/PigDesView.h"

#include <utility>

engine::Node* PigDesView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "PigDesView", "PigDesView/PigDesView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<PigDesView>(spec, std::move(values));
}
