#pragma once

#include "events/EventPauseView.h"
#include "events/thanksgiving/EventCounts.h"

// The two games of the Thanksgiving event as its menus and result screens offer them: the button with its
// face and count badge, the count it shows and the entry that spends it.
namespace thanks_games {

// Another Thanksgiving try, from the Thanksgiving screens.
inline constexpr EventPauseRules::Game kThanksReplay = {
    {"Replay_Button", "Replay_Image", "AllRes/Picture/Common/S19.png", "AllRes/Picture/Common/S293.png",
     "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png", "AllRes/Picture/ThankGiving/Thg31.png",
     "ThanksNum_Label"},
    &event_counts::thanksTries,
    &event_counts::enterThanksGiving};

// A corn game, from the Thanksgiving screens.
inline constexpr EventPauseRules::Game kCornFromThanks = {
    {"Corn_Button", "Corn_Image", "AllRes/Picture/ThankGiving/Thg34.png",
     "AllRes/Picture/ThankGiving/Thg33.png", "CornBg_Image", "AllRes/Picture/ThankGiving/Thg26.png",
     "AllRes/Picture/ThankGiving/Thg25.png", "CornNum_Label"},
    &event_counts::cornCoupons,
    &event_counts::enterCorn};

// Another corn game, from the corn screens.
inline constexpr EventPauseRules::Game kCornReplay = {
    {"Replay_Button", "Replay_Image", "AllRes/Picture/Common/S19.png", "AllRes/Picture/Common/S293.png",
     "CornBg_Image", "AllRes/Picture/ThankGiving/Thg26.png", "AllRes/Picture/ThankGiving/Thg25.png",
     "CornNum_Label"},
    &event_counts::cornCoupons,
    &event_counts::enterCorn};

// A Thanksgiving try, from the corn screens.
inline constexpr EventPauseRules::Game kThanksFromCorn = {
    {"ThanksGame_Button", "ThanksGame_Image", "AllRes/Picture/ThankGiving/Thg30.png",
     "AllRes/Picture/ThankGiving/Thg29.png", "ThanksBg_Image", "AllRes/Picture/ThankGiving/Thg32.png",
     "AllRes/Picture/ThankGiving/Thg31.png", "ThanksNum_Label"},
    &event_counts::thanksTries,
    &event_counts::enterThanksGiving};

}  // namespace thanks_games
