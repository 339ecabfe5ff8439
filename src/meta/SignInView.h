#pragma once

#include "screens/LayoutView.h"

// What the two seven-day sign-in calendars share. "Sign_Button" signs the player in for today and closes
// the calendar; "Close_Button" closes it without a sign-in, so it opens again on the next arrival. After
// "Event_UICloseShowAd" a player who has not done the main-map tutorial is taken into it; anyone else lets
// the main map go on with its arrival pop-ups ("Event_CheckActivity" with the int 0, valid while the post
// lasts).
class SignInView : public LayoutView {
public:
    void registerEventDispatcher() override;
    void CloseCallBack() override;
    // What follows the calendar's closing: the tutorial, else the rest of the arrival pop-ups.
    static void carryOn();

private:
    void signIn();
};
