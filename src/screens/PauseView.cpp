#include "screens/PauseView.h"

#include <utility>

engine::Node* PauseView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"PauseView",
                                         "PauseView/PauseView.csb",
                                         "PauseView/PauseView_Ad.csb",
                                         3,
                                         {"Event_ResumeGame", "Event_UICloseShowAd"},
                                         {}};
    return build<PauseView>(traits, std::move(values));
}
