#include "events/newyear/NYSignView.h"

#include <utility>

engine::Node* NYSignView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "NYSignView", "NYSignView/NYSignView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<NYSignView>(traits, std::move(values));
}
