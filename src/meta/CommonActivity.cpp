#include "meta/CommonActivity.h"

#include <utility>

engine::Node* CommonActivity::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "CommonActivity", "CommonActivity/CommonActivity.csb", nullptr, 1, {"Event_UICloseShowAd"}, {}};
    return build<CommonActivity>(traits, std::move(values));
}
