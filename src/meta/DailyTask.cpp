#include "meta/DailyTask.h"

#include <utility>

engine::Node* DailyTask::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"DailyTask", "DailyTask/DailyTask.csb", nullptr,
                                         1,           {"Event_UICloseShowAd"},   {}};
    return build<DailyTask>(traits, std::move(values));
}

void DailyTask::CloseCallBack() {
    LayoutView::CloseCallBack();
    postEvent("Event_CloseDailyTask", &m_ngotaskid);
}
