/*
 * Turns calls from the host into work on the engine thread: a handler with an effect wraps its
 * arguments in a closure and submits it to HostCallQueue, as plain work or as work that changes
 * saved data. When performed, the closure posts a named event, updates GlobalData or turns the
 * test flag over. The event pointers are read at that moment, not when the host calls, so setPosts
 * must come before the queue performs an event, or that event is lost.
 */
#include "host/HostCallbacks.h"

#include <array>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "host/HostCallQueue.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* kTag = "HostCalls";

struct CallbackState {
    bool testFlag = false;
};

bool& testFlagValue() {
    return SingletonRegistry::registered<CallbackState>("HostCallbacks", &HostCallbacks::reset).testFlag;
}

// Constructing a std::string from a null pointer is undefined, so null becomes the empty text
// first.
std::string owned(const char* text) {
    return text ? std::string(text) : std::string();
}

// Registered once by the application, not reset with the test flag.
struct Posts {
    HostCallbacks::PostValue value = nullptr;
    HostCallbacks::PostTexts texts = nullptr;
};

Posts& posts() {
    static Posts registered;
    return registered;
}

// The default of -1 stands for an event that carries no value.
void post(const char* name, int value = -1) {
    if (HostCallbacks::PostValue postValue = posts().value) {
        postValue(name, value);
        return;
    }
    Log::warn(kTag, "no event post registered: %s dropped", name);
}

void postTexts(const char* name, const std::map<std::string, std::string>& texts) {
    if (HostCallbacks::PostTexts post = posts().texts) {
        post(name, texts);
        return;
    }
    Log::warn(kTag, "no event post registered: %s dropped", name);
}

void plain(HostCallQueue::Work work) {
    HostCallQueue::submit(HostCallQueue::Kind::Plain, std::move(work));
}

void changesSave(HostCallQueue::Work work) {
    HostCallQueue::submit(HostCallQueue::Kind::ChangesSave, std::move(work));
}

// The closure keeps the pointer, not the characters, and may run after the caller has returned, so
// name has to be a string literal or live as long as one.
void postLater(const char* name) {
    plain([name] { post(name); });
}

}  // namespace

bool HostCallbacks::testFlag() {
    return testFlagValue();
}

void HostCallbacks::reset() {
    testFlagValue() = false;
}

void HostCallbacks::setPosts(PostValue value, PostTexts texts) {
    posts() = {value, texts};
}

extern "C" {

void CpPayOkCallBack(int payIndex) {
    changesSave([payIndex] { post("Event_PaySuccess", payIndex); });
}

void CpCheckLeakCallBack() {
    postLater("Event_CheckLeak");
}

// Plain, so it is posted even while earlier payment successes are still held for the loading, and
// can reach listeners before them.
void CpPayFailedCallBack(int payIndex) {
    plain([payIndex] { post("Event_PayFailed", payIndex); });
}

void CpPayFailedMsg(const char* message) {
    // The host's reason is not shown anywhere.
    std::string copy = owned(message);
    (void)copy;
}

void CpPayRedeemCodeOkCallBack(int index) {
    changesSave([index] { GlobalData::shareGlobalData()->PayRedeemCodeOkCallBack(index, false); });
}

void CpRedeemCodeFailedMsg(const char* message) {
    std::string copy = owned(message);
    (void)copy;
}

void Cpgotosuccess() {
    postLater("Event_FastSuccess");
}

void Cpgotofail() {
    postLater("Event_FastFail");
}

void Cpaddgold() {
    // The three grants differ only in which argument is non-zero: 50000 as the first here, then
    // 50000 as the second and 800 as the third.
    changesSave([] { GlobalData::shareGlobalData()->updateUserData(50000, 0, 0); });
}

void Cpadddiamond() {
    changesSave([] { GlobalData::shareGlobalData()->updateUserData(0, 50000, 0); });
}

void Cpaddexp() {
    changesSave([] { GlobalData::shareGlobalData()->updateUserData(0, 0, 800); });
}

void CpwatchVideoCallBack() {
    changesSave([] {
        // Listeners see the common-activity counter as it was before this video.
        post("Event_WatchVideo");
        GlobalData* data = GlobalData::shareGlobalData();
        VariantMap& activity = data->getComActData();
        // With 3 stored and left alone by the listeners, they saw 3 and 4 is flushed.
        activity["curvideo"] = activity.at("curvideo").asInt() + 1;
        data->FlushComActData(true);
    });
}

void CpcloseInterstitialCallback() {
    postLater("Event_CloseInterstitial");
}

void CpClickedInterstitialCallback() {
    postLater("Event_ClickedInterstitial");
}

void CpCommonVideoCallback() {
    postLater("Event_WatchComVideo");
}

void CpevaluateCallback() {
    postLater("Event_EvaluateFinish");
}

void CpShowexit() {
    postLater("Event_ShowExit");
}

void CpCloseexit() {
    postLater("Event_CloseExit");
}

void CpaddPrizeLottery() {
    changesSave([] { GlobalData::shareGlobalData()->addPrizeLottery(); });
}

void CpopenActivity() {
    postLater("Event_openActivity");
}

void CpresetThanksGiving() {
    postLater("Event_resetThanksGiving");
}

void CpresetChristmas() {
    postLater("Event_ResetChristmasData");
}

void CpaddRedPackage() {
    postLater("Event_AddRedPackageNum");
}

void CpTestInterface() {
    // Turned over inside the queue, so a caller off the engine thread may still read the old value
    // right after its call.
    plain([] { testFlagValue() = !testFlagValue(); });
}

void CpRegisterRealNameOk() {
    postLater("Event_RegisterRealName");
}

void CpNativeAdCallBack(const char* eventKey, const char* imageUrl, const char* iconUrl, const char* logoUrl,
                        const char* title, const char* desc, const char* buttonText) {
    // Copied before queuing, because the JNI export passes pointers into temporaries that are gone
    // once this returns.
    std::array<std::string, 7> texts = {owned(eventKey), owned(imageUrl), owned(iconUrl),   owned(logoUrl),
                                        owned(title),    owned(desc),     owned(buttonText)};
    plain([texts] {
        for (size_t i = 0; i < texts.size(); ++i)
            Log::debug(kTag, "CpNativeAdCallBack text %zu: %s", i + 1, texts[i].c_str());
        std::map<std::string, std::string> ad;
        ad["eventkey"] = texts[0];
        // Index 0 went in as eventkey, so key1 is the image URL and key6 the button text. The log
        // above counts from 1, so its text 2 is key1.
        for (size_t i = 1; i < texts.size(); ++i) ad["key" + std::to_string(i)] = texts[i];
        postTexts("Event_showNativeAd", ad);
    });
}

}  // extern "C"
