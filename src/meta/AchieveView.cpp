#include "meta/AchieveView.h"

#include <utility>

engine::Node* AchieveView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"AchieveView",
                                         "Achieve/AchieveView.csb",
                                         nullptr,
                                         0,
                                         {"Event_UICloseShowAd", "Event_CloseAchieve"},
                                         {}};
    return build<AchieveView>(traits, std::move(values));
}
