// The native methods of the host's class sdk.zemrik.CallCPlusPlus. Each reads its arguments here, on the
// host's thread (the JNI environment belongs to it), and hands plain values to its handler.
#include <jni.h>

#include <string>

#include "engine/platform/host/JniHost.h"
#include "host/HostCallbacks.h"

using engine::JniHost;

namespace {
// Returns a string of its own, so an export can pass its c_str() straight on: the temporary lives
// until the handler returns, and the handler copies the text.
std::string text(JNIEnv* env, jstring value) {
    return JniHost::readString(env, value);
}
}  // namespace

extern "C" {

// By JNI convention an export is found by its name, built from package, class and method, and
// extern "C" keeps that name unmangled. Renaming one without the host class breaks the link. The
// jclass parameter shows that the host method is static.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_PayOkCallBack(JNIEnv*, jclass, jint payIndex) {
    CpPayOkCallBack(payIndex);
}

// Off the engine thread, this returns once the work is queued, so the host learns nothing about
// how it went.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_CheckLeakCallBack(JNIEnv*, jclass) {
    CpCheckLeakCallBack();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_PayFailedCallBack(JNIEnv*, jclass, jint payIndex) {
    CpPayFailedCallBack(payIndex);
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_PayFailedMsg(JNIEnv* env, jclass, jstring message) {
    CpPayFailedMsg(text(env, message).c_str());
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_PayRedeemCodeOkCallBack(JNIEnv*, jclass, jint index) {
    CpPayRedeemCodeOkCallBack(index);
}

// The text goes no further than the handler, which posts no event for it.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_RedeemCodeFailedMsg(JNIEnv* env, jclass,
                                                                         jstring message) {
    CpRedeemCodeFailedMsg(text(env, message).c_str());
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_gotosuccess(JNIEnv*, jclass) {
    Cpgotosuccess();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_gotofail(JNIEnv*, jclass) {
    Cpgotofail();
}

// The numbers in the array are not read: whatever they are, the handler grants its fixed 50000.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_addgold(JNIEnv*, jclass, jintArray values) {
    // Only the presence of the array counts.
    if (values) Cpaddgold();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_adddiamond(JNIEnv*, jclass) {
    Cpadddiamond();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_addexp(JNIEnv*, jclass) {
    Cpaddexp();
}

// The export ends in Callback and the handler in CallBack; the export has to keep the spelling of
// the host's method.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_watchVideoCallback(JNIEnv*, jclass) {
    CpwatchVideoCallBack();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_closeInterstitialCallback(JNIEnv*, jclass) {
    CpcloseInterstitialCallback();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_ClickedInterstitialCallback(JNIEnv*, jclass) {
    CpClickedInterstitialCallback();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_CommonVideoCallback(JNIEnv*, jclass) {
    CpCommonVideoCallback();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_evaluateCallback(JNIEnv*, jclass) {
    CpevaluateCallback();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_showexit(JNIEnv*, jclass) {
    CpShowexit();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_closeexit(JNIEnv*, jclass) {
    CpCloseexit();
}

// This work is held until the first loading is done, unlike that of the event-only exports around
// it, which does not wait for the data.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_addPrizeLottery(JNIEnv*, jclass) {
    CpaddPrizeLottery();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_openActivity(JNIEnv*, jclass) {
    CpopenActivity();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_resetThanksGiving(JNIEnv*, jclass) {
    CpresetThanksGiving();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_resetChristmas(JNIEnv*, jclass) {
    CpresetChristmas();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_addRedPackage(JNIEnv*, jclass) {
    CpaddRedPackage();
}

// Each call turns the flag over, so a second one restores the earlier value.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_testInterface(JNIEnv*, jclass) {
    CpTestInterface();
}

JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_registerRealNameOk(JNIEnv*, jclass) {
    CpRegisterRealNameOk();
}

// Position decides meaning: the handler names the texts after the first key1 to key6 by their
// order, so swapping two arguments here would send, say, the title under the description's key.
// The seven temporaries all live until the handler has returned, by which time it has copied them.
JNIEXPORT void JNICALL Java_sdk_zemrik_CallCPlusPlus_NativeAdCallBack(JNIEnv* env, jclass, jstring eventKey,
                                                                      jstring imageUrl, jstring iconUrl,
                                                                      jstring logoUrl, jstring title,
                                                                      jstring desc, jstring buttonText) {
    CpNativeAdCallBack(text(env, eventKey).c_str(), text(env, imageUrl).c_str(), text(env, iconUrl).c_str(),
                       text(env, logoUrl).c_str(), text(env, title).c_str(), text(env, desc).c_str(),
                       text(env, buttonText).c_str());
}

}  // extern "C"
