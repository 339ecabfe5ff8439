#include "meta/PreferentialRechargePack.h"

#include <utility>

engine::Node* PreferentialRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"PreferentialRechargePack",
                                     "PreferentialRechargePack/PreferentialRechargePack.csb",
                                     nullptr,
                                     1,
                                     {"Event_UICloseShowAd"},
                                     {0, 1, "Event_ShowShopMenu"}};
    return build<PreferentialRechargePack>(spec, std::move(values));
}
