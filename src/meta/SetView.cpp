#include "meta/SetView.h"

#include <utility>

engine::Node* SetView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"SetView", "SetView/SetView.csb",   nullptr,
                                     0,         {"Event_UICloseShowAd"}, {}};
    return build<SetView>(spec, std::move(values));
}
