#pragma once

#include "engine/base/Variant.h"

// The sign-in that both seven-day calendars (the ordinary one and the New Year's) record, so that they count
// one cycle. The player row keeps "signcount" (the day of the last sign-in, 1 to 7; 0 before the first),
// "continuoussign" (the run of sign-ins, each less than 86401 s after the one before) and "signtime" (when
// the last one was, epoch seconds as text); the configuration group "continuouselogin" holds a row per day.
class SignInRecord {
public:
    SignInRecord() = delete;

    static constexpr const char* kDays = "continuouselogin";
    static constexpr int kDayCount = 7;

    // Today's day: the one after the last signed, day 1 again after day 7. A missed day does not restart it.
    static int getSignDayIndex();
    // The run with today's sign-in: one longer when the stored "signtime" lies less than 86401 s back,
    // else 1.
    static int getContinuousSignDayIndex();
    // Today's sign-in: the run, "signtime" now, "Clickedcount" 0, "signcount" the day, the sign-in
    // achievement raised to the run, and the player row written, in one transaction.
    static void updateSignData();
    // The host's attribution milestones: days 5 and 7.
    static void reportDay(int day);
    // What a calendar's closing leads to: "Event_UICloseShowAd", then the main map's first tutorial while it
    // is ahead, else the rest of the arrival pop-ups ("Event_CheckActivity" with the int 0).
    static void calendarClosed();

    // The day's row of "continuouselogin"; without the group or the row the look-up is fatal.
    static const engine::VariantMap& dayRow(int day);
    // A key of the day's row, required.
    static int dayValue(int day, const char* key);
    // The "Num_Image" picture of a day, the same on both calendars; null past day 7.
    static const char* dayPicture(int day);
};
