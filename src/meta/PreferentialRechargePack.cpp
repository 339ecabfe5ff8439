#include "meta/PreferentialRechargePack.h"

#include <utility>

engine::Node* PreferentialRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"PreferentialRechargePack",
                                         "PreferentialRechargePack/PreferentialRechargePack.csb",
                                         nullptr,
                                         1,
                                         {"Event_UICloseShowAd"},
                                         {0, 1, "Event_ShowShopMenu"}};
    return build<PreferentialRechargePack>(traits, std::move(values));
}
