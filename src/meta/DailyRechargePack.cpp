#include "meta/DailyRechargePack.h"

#include <utility>

engine::Node* DailyRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"DailyRechargePack",
                                         "DailyRechargePack/DailyRechargePack.csb",
                                         nullptr,
                                         1,
                                         {"Event_UICloseShowAd"},
                                         {0, 1, "Event_ShowShopMenu"}};
    return build<DailyRechargePack>(traits, std::move(values));
}
