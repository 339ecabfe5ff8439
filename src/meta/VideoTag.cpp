/*
 * Notes in the shared save store which view asked for an advertisement, and lets that view claim
 * the report once.
 */
#include "meta/VideoTag.h"

#include "host/SDKManager.h"
#include "state/GlobalData.h"

void VideoTag::request(const std::string& tag, int place) {
    // Stored before the video is asked for, so a report finds its owner however soon it comes; a
    // newer request replaces an older tag.
    GlobalData::shareGlobalData()->videoSourceTag = tag;
    SDKManager::showAwardAd(place);
}

namespace {

bool takeFrom(std::string& stored, const std::string& tag) {
    if (stored != tag) return false;
    stored.clear();
    return true;
}

}  // namespace

bool VideoTag::take(const std::string& tag) {
    return takeFrom(GlobalData::shareGlobalData()->videoSourceTag, tag);
}

void VideoTag::requestInterstitial(const std::string& tag, int place) {
    GlobalData::shareGlobalData()->interstitialSourceTag = tag;
    SDKManager::showInterstitial(place);
}

bool VideoTag::takeInterstitial(const std::string& tag) {
    return takeFrom(GlobalData::shareGlobalData()->interstitialSourceTag, tag);
}
