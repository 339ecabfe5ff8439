/*
 * Supplies the restaurant's start prompt with its texts, its badge pictures and two function
 * pointers, one giving the tries shown and one entering the game; EventStartPrompt does the work
 * through these rules.
 */
#include "events/thanksgiving/ThanksGamePrompt.h"

#include <utility>

#include "events/thanksgiving/EventCounts.h"

const EventStartPromptRules ThanksGamePrompt::kRules = {
    kLayout,
    "ThanksGamePrompt",
    "text850",
    "text836",
    {"Start_Button", "Start_Image", "AllRes/Picture/Common/S18.png", "AllRes/Picture/Common/S173.png",
     "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png", "AllRes/Picture/ThankGiving/Thg31.png",
     "ThanksNum_Label"},
    &event_counts::thanksTries,
    &event_counts::enterThanksGiving,
    true,
};

engine::Node* ThanksGamePrompt::createWithVec(ViewArgs values) {
    return create<ThanksGamePrompt>(kRules, std::move(values));
}
