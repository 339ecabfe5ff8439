#include "events/christmas/ChmPauseView.h"

#include <utility>

engine::Node* ChmPauseView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ChmPauseView",
                                     "ChmPauseView/ChmPauseView.csb",
                                     nullptr,
                                     1,
                                     {"Event_ResumeGame", "Event_UICloseShowAd"},
                                     {}};
    return build<ChmPauseView>(spec, std::move(values));
}
