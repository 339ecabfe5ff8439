#include "meta/FailRechargePack.h"

#include <utility>

engine::Node* FailRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"FailRechargePack",
                                         "FailRechargePack/FailRechargePack1.csb",
                                         "FailRechargePack/FailRechargePack2.csb",
                                         2,
                                         {"Event_UICloseShowAd"},
                                         {1, 1, "Event_ShowShopMenu"}};
    return build<FailRechargePack>(traits, std::move(values));
}
