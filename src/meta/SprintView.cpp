#include "meta/SprintView.h"

#include <utility>

engine::Node* SprintView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "SprintView", "CommonActivity/SprintView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<SprintView>(traits, std::move(values));
}
