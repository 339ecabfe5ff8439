#include "meta/FailRechargePack.h"

#include <utility>

engine::Node* FailRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"FailRechargePack",
                                     "FailRechargePack/FailRechargePack1.csb",
                                     "FailRechargePack/FailRechargePack2.csb",
                                     2,
                                     {"Event_UICloseShowAd"},
                                     {1, 1, "Event_ShowShopMenu"}};
    return build<FailRechargePack>(spec, std::move(values));
}
