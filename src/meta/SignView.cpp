#include "meta/SignView.h"

#include <utility>

engine::Node* SignView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"SignView", "SignView/SignView.csb", nullptr,
                                         0,          {"Event_UICloseShowAd"}, {}};
    return build<SignView>(traits, std::move(values));
}
