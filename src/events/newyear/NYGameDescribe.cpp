#include "events/newyear/NYGameDescribe.h"

#include <utility>

engine::Node* NYGameDescribe::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{
        "NYGameDescribe", "NewYear/NYGameDescribe.csb", nullptr, 0, {"Event_UICloseShowAd"}, {}};
    return build<NYGameDescribe>(spec, std::move(values));
}
