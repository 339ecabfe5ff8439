#include "meta/SignView.h"

#include <utility>

engine::Node* SignView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"SignView", "SignView/SignView.csb", nullptr,
                                     0,          {"Event_UICloseShowAd"}, {}};
    return build<SignView>(spec, std::move(values));
}
