#include "meta/VideoTag.h"

#include "host/SDKManager.h"
#include "state/GlobalData.h"

void VideoTag::request(const std::string& tag, int place) {
    GlobalData::shareGlobalData()->videoSourceTag = tag;
    SDKManager::showAwardAd(place);
}

bool VideoTag::take(const std::string& tag) {
    std::string& stored = GlobalData::shareGlobalData()->videoSourceTag;
    if (stored != tag) return false;
    stored.clear();
    return true;
}
