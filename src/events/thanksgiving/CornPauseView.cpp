#include "events/thanksgiving/CornPauseView.h"

#include <utility>

engine::Node* CornPauseView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"CornPauseView",
                                         "CornPauseView/CornPauseView.csb",
                                         nullptr,
                                         1,
                                         {"Event_ResumeGame", "Event_UICloseShowAd"},
                                         {}};
    return build<CornPauseView>(traits, std::move(values));
}
