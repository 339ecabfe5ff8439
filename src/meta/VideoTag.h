#pragma once

#include <string>

// Whose rewarded video the host reports: a view writes its tag into the save store's videoSourceTag just
// before it asks for the video, and the host's report ("Event_WatchVideo", "Event_ClickedInterstitial")
// pays only the listener whose tag is stored, which clears it first, so one video pays one view once.
// Tags: "settle", "mainvideo", "signin", "prizebox", "douprizeview", "CommonAct".
class VideoTag {
public:
    VideoTag() = delete;

    // The host's reports that pay a rewarded video alike: a video watched, an interstitial clicked.
    static constexpr const char* kReports[] = {"Event_WatchVideo", "Event_ClickedInterstitial"};

    // The tag, then SDKManager::showAwardAd(place); nothing comes back when no video is ready.
    static void request(const std::string& tag, int place = 0);
    // True when the stored tag is this one, which is then cleared; any other tag is left alone.
    static bool take(const std::string& tag);

    // The same for the interstitial whose closing ("Event_CloseInterstitial") a view waits for, kept in
    // interstitialSourceTag: the tag, then SDKManager::showInterstitial(place).
    static void requestInterstitial(const std::string& tag, int place);
    static bool takeInterstitial(const std::string& tag);
};
