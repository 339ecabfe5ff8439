#include "events/thanksgiving/ThanksPauseView.h"

#include <utility>

engine::Node* ThanksPauseView::createWithVec(ViewArgs values) {
    static const LayoutViewSpec spec{"ThanksPauseView",
                                     "ThanksPauseView/ThanksPauseView.csb",
                                     nullptr,
                                     1,
                                     {"Event_ResumeGame", "Event_UICloseShowAd"},
                                     {}};
    return build<ThanksPauseView>(spec, std::move(values));
}
