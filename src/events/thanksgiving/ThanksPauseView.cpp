#include "events/thanksgiving/ThanksPauseView.h"

#include "events/thanksgiving/EventCounts.h"

const EventPauseRules ThanksPauseView::kRules = {
    kLayout,
    "ThanksPauseView",
    {{{"Replay_Button", "Replay_Image", "AllRes/Picture/Common/S19.png", "AllRes/Picture/Common/S293.png",
       "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png", "AllRes/Picture/ThankGiving/Thg31.png",
       "ThanksNum_Label"},
      &event_counts::thanksTries,
      &event_counts::enterThanksGiving},
     {{"Corn_Button", "Corn_Image", "AllRes/Picture/ThankGiving/Thg34.png",
       "AllRes/Picture/ThankGiving/Thg33.png", "CornBg_Image", "AllRes/Picture/ThankGiving/Thg26.png",
       "AllRes/Picture/ThankGiving/Thg25.png", "CornNum_Label"},
      &event_counts::cornCoupons,
      &event_counts::enterCorn}},
    true,
};

engine::Node* ThanksPauseView::createWithVec(ViewArgs values) {
    return create<ThanksPauseView>(kRules, values);
}
