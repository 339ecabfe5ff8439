/*
 * Puts rules in front of calls to CallJavaHelper: most advertisements are checked for readiness,
 * purchases and redeem codes for the network, and a server value is looked up in a cache before
 * the host is asked. The win count and that cache live in one registered state object, which reset
 * replaces as a whole. Callers are not told whether an advertisement was really shown.
 */
#include "host/SDKManager.h"

#include "engine/base/SingletonRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 1664.0f;
constexpr float kDesignHeight = 768.0f;

struct FacadeState {
    int winCount = 0;
    // -1 marks a value that has not been asked for yet.
    int serverValues[3] = {-1, -1, -1};
};

FacadeState& state() {
    return SingletonRegistry::registered<FacadeState>("SDKManager", &SDKManager::reset);
}

}  // namespace

void SDKManager::reset() {
    state() = FacadeState();
}

// ---- Advertisements ----

void SDKManager::showInterstitial(int placement) {
    if (CallJavaHelper::hasInterstitial()) CallJavaHelper::showInterstitial(placement);
}

void SDKManager::showBanner(int placement) {
    if (CallJavaHelper::hasBanner()) CallJavaHelper::showBanner(placement);
}

void SDKManager::showAwardAd(int placement) {
    // The host may still find a video when it is asked to show one.
    CallJavaHelper::hasAwardAd(placement);
    CallJavaHelper::showAwardAd(placement);
}

void SDKManager::showNative(float x, float y, float width, float height, int placement) {
    if (!CallJavaHelper::hasNative()) return;
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) return;
    const Size frame = view->getFrameSize();
    const Size visible = director->getVisibleSize();
    // One design point is frame height / 768 screen pixels. On a frame 1536 high the scale is 2;
    // with 1536 design columns visible, (1664 - 1536) / 2 = 64 are cut off the left, so x 100
    // becomes (100 - 64) * 2 = 72.
    const float scale = frame.height / kDesignHeight;
    // The fill-and-crop policy cuts (design width - visible width) / 2 columns off the left; the host's y
    // is measured down from the top edge.
    const float left = (x - (kDesignWidth - visible.width) / 2.0f) * scale;
    const float top = (y + height - kDesignHeight) * scale;
    CallJavaHelper::showNative(left, top, width * scale, height * scale, placement);
}

bool SDKManager::ispauseshow() {
    showInterstitial(8);
    return true;
}

bool SDKManager::iswinshow() {
    FacadeState& s = state();
    ++s.winCount;
    // The count has moved on whether or not a video is ready, so an even win without one is not
    // made up for at the next win.
    if (s.winCount % 2 == 1) return false;
    if (CallJavaHelper::hasFullVideo()) CallJavaHelper::showFullVideo(0);
    return true;
}

bool SDKManager::isfailshow() {
    if (CallJavaHelper::hasFullVideo()) CallJavaHelper::showFullVideo(1);
    return true;
}

// ---- Server values ----

int SDKManager::getServerConfig(int kind) {
    static const int kDefaults[3] = {10, 12, 10};
    // Checked before anything else, because kind indexes two arrays of three.
    if (kind < 0 || kind > 2) return -1;
    int& cached = state().serverValues[kind];
    if (cached != -1) return cached;
    const int answer = CallJavaHelper::getServerConfig(kind);
    // The default replaces -1 before it is stored, so the host is not asked again: if it has no
    // answer for kind 1, 12 stays until reset, even if the host could answer later.
    cached = answer == -1 ? kDefaults[kind] : answer;
    return cached;
}

// ---- Purchases and redeem codes ----

void SDKManager::PayItem(int payIndex) {
    if (!CallJavaHelper::isNetworkAvalible()) {
        CommonMethod::ShowWavePrompt(kOfflineTextKey);
        return;
    }
    CallJavaHelper::PayItem(payIndex);
}

void SDKManager::UseRedeemCode(const std::string& code) {
    if (!CallJavaHelper::isNetworkAvalible()) {
        CommonMethod::ShowWavePrompt(kOfflineTextKey);
        return;
    }
    CallJavaHelper::UseRedeemCode(code);
}

void SDKManager::addLocalNotification(int id, int seconds, std::string message, std::string title) {
    CallJavaHelper::addLocalNotification(id, seconds, message, title);
}

void SDKManager::removeLocalNotification(int id) {
    CallJavaHelper::removeLocalNotification(id);
}

bool SDKManager::iscostedEnough() {
    return GlobalData::shareGlobalData()->getPlayerData().at("costdollar").asInt() > 0;
}

// ---- Plain forwarders ----
