#include "events/thanksgiving/ThanksPauseView.h"

#include <utility>

engine::Node* ThanksPauseView::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"ThanksPauseView",
                                         "ThanksPauseView/ThanksPauseView.csb",
                                         nullptr,
                                         1,
                                         {"Event_ResumeGame", "Event_UICloseShowAd"},
                                         {}};
    return build<ThanksPauseView>(traits, std::move(values));
}
