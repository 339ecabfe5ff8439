#include "meta/DailyTask.h"

#include <utility>

#include "state/GlobalData.h"

engine::Node* DailyTask::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"DailyTask", "DailyTask/DailyTask.csb", nullptr,
                                         1,           {"Event_UICloseShowAd"},   {}};
    engine::Node* root = build<DailyTask>(traits, std::move(values));
    // The list shows the tasks of the task day it opens on.
    if (root) GlobalData::shareGlobalData()->checkDailyTaskDateIndex();
    return root;
}

void DailyTask::CloseCallBack() {
    LayoutView::CloseCallBack();
    postEvent("Event_CloseDailyTask", &m_ngotaskid);
}
