#include "events/newyear/NYGameDescribe.h"

#include <utility>

engine::Node* NYGameDescribe::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "NYGameDescribe", "NewYear/NYGameDescribe.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<NYGameDescribe>(traits, std::move(values));
}
