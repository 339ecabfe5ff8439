#include "meta/DailyRechargePack.h"

#include <utility>

engine::Node* DailyRechargePack::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"DailyRechargePack",
                                     "DailyRechargePack/DailyRechargePack.csb",
                                     nullptr,
                                     1,
                                     {"Event_UICloseShowAd"},
                                     {0, 1, "Event_ShowShopMenu"}};
    return build<DailyRechargePack>(spec, std::move(values));
}
