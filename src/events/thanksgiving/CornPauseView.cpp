#include "events/thanksgiving/CornPauseView.h"

#include "events/thanksgiving/EventCounts.h"

const EventPauseRules CornPauseView::kRules = {
    kLayout,
    "CornPauseView",
    {{{"Replay_Button", "Replay_Image", "AllRes/Picture/Common/S19.png", "AllRes/Picture/Common/S293.png",
       "CornBg_Image", "AllRes/Picture/ThankGiving/Thg26.png", "AllRes/Picture/ThankGiving/Thg25.png",
       "CornNum_Label"},
      &event_counts::cornCoupons,
      &event_counts::enterCorn},
     {{"ThanksGame_Button", "ThanksGame_Image", "AllRes/Picture/ThankGiving/Thg30.png",
       "AllRes/Picture/ThankGiving/Thg29.png", "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png",
       "AllRes/Picture/ThankGiving/Thg31.png", "ThanksNum_Label"},
      &event_counts::thanksTries,
      &event_counts::enterThanksGiving}},
    false,
};

engine::Node* CornPauseView::createWithVec(ViewArgs values) {
    return create<CornPauseView>(kRules, values);
}
