#include "meta/PigView.h"

#include <utility>

engine::Node* PigView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"PigView", "PigView/PigView.csb",   nullptr,
                                     0,         {"Event_UICloseShowAd"}, {}};
    return build<PigView>(spec, std::move(values));
}
