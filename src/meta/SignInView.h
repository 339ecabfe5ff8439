#pragma once

#include "screens/LayoutView.h"

// What the two seven-day sign-in calendars share: how they close. After "Event_UICloseShowAd" a player who
// has not done the main-map tutorial is taken into it; anyone else lets the main map go on with its arrival
// pop-ups ("Event_CheckActivity" with the int 0, valid while the post lasts).
class SignInView : public LayoutView {
public:
    void CloseCallBack() override;
};
