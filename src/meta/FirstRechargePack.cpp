#include "meta/FirstRechargePack.h"

#include <utility>

engine::Node* FirstRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"FirstRechargePack",
                                         "FirstRechargePack/FirstRechargePack.csb",
                                         nullptr,
                                         2,
                                         {"Event_UICloseShowAd"},
                                         {0, 1, "Event_ShowShopMenu"}};
    return build<FirstRechargePack>(traits, std::move(values));
}
