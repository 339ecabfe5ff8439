#include "meta/CommonActivity.h"

#include <utility>

engine::Node* CommonActivity::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "CommonActivity", "CommonActivity/CommonActivity.csb", nullptr, 1, {"Event_UICloseShowAd"}, {}};
    return build<CommonActivity>(spec, std::move(values));
}
