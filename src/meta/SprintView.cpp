#include "meta/SprintView.h"

#include <utility>

engine::Node* SprintView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "SprintView", "CommonActivity/SprintView.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<SprintView>(spec, std::move(values));
}
