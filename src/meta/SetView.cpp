#include "meta/SetView.h"

#include <utility>

engine::Node* SetView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"SetView", "SetView/SetView.csb",   nullptr,
                                         0,         {"Event_UICloseShowAd"}, {}};
    return build<SetView>(traits, std::move(values));
}
