#include "meta/PigView.h"

#include <utility>

engine::Node* PigView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"PigView", "PigView/PigView.csb",   nullptr,
                                         0,         {"Event_UICloseShowAd"}, {}};
    return build<PigView>(traits, std::move(values));
}
