/*
 * Describes the corn game's start prompt as data and leaves the behaviour to EventStartPrompt: the
 * rules name the widgets and pictures, the coupon count to show and the entry function that Start
 * uses.
 */
#include "events/thanksgiving/ThanksCornPrompt.h"

#include <utility>

#include "events/thanksgiving/EventCounts.h"

const EventStartPromptRules ThanksCornPrompt::kRules = {
    kLayout,
    "ThanksCornPrompt",
    "text851",
    "text837",
    {"Start_Button", "Start_Image", "AllRes/Picture/Common/S18.png", "AllRes/Picture/Common/S173.png",
     "CornBg_Image", "AllRes/Picture/ThankGiving/Thg26.png", "AllRes/Picture/ThankGiving/Thg25.png",
     "CornNum_Label"},
    &event_counts::cornCoupons,
    &event_counts::enterCorn,
    true,
};

engine::Node* ThanksCornPrompt::createWithVec(ViewArgs values) {
    return create<ThanksCornPrompt>(kRules, std::move(values));
}
