#include "events/christmas/ChmPauseView.h"

#include <utility>

engine::Node* ChmPauseView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ChmPauseView",
                                         "ChmPauseView/ChmPauseView.csb",
                                         nullptr,
                                         1,
                                         {"Event_ResumeGame", "Event_UICloseShowAd"},
                                         {}};
    return build<ChmPauseView>(traits, std::move(values));
}
