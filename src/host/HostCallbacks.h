#pragma once

#include <map>
#include <string>

// The handlers behind the host's native methods. Each takes plain values, so game code and tests can call
// them as the host does, from any thread: the work is handed to the engine thread (HostCallQueue). A null
// text reads as the empty text.
extern "C" {
void CpPayOkCallBack(int payIndex);
void CpCheckLeakCallBack();
void CpPayFailedCallBack(int payIndex);
void CpPayFailedMsg(const char* message);
void CpPayRedeemCodeOkCallBack(int index);
void CpRedeemCodeFailedMsg(const char* message);
void Cpgotosuccess();
void Cpgotofail();
// The host's int array is not read; the export calls this only when there is one.
void Cpaddgold();
void Cpadddiamond();
void Cpaddexp();
void CpwatchVideoCallBack();
void CpcloseInterstitialCallback();
void CpClickedInterstitialCallback();
void CpCommonVideoCallback();
void CpevaluateCallback();
void CpShowexit();
void CpCloseexit();
// 50 lottery coupons, credited by the save store like the other grants, open lottery or not.
void CpaddPrizeLottery();
void CpopenActivity();
void CpresetThanksGiving();
void CpresetChristmas();
void CpaddRedPackage();
void CpTestInterface();
void CpRegisterRealNameOk();
void CpNativeAdCallBack(const char* eventKey, const char* imageUrl, const char* iconUrl, const char* logoUrl,
                        const char* title, const char* desc, const char* buttonText);
}

// The process's test flag, which only CpTestInterface turns over and nothing in the game reads, and how the
// handlers post their events.
class HostCallbacks {
public:
    HostCallbacks() = delete;
    static bool testFlag();
    static void reset();

    // The user data of a posted value points at a copy of it (-1 for none); that of posted texts at the map.
    using PostValue = void (*)(const std::string& name, int value);
    using PostTexts = void (*)(const std::string& name, const std::map<std::string, std::string>& texts);
    // The application registers the global schedule's posts at launch (AppDelegate::composeGame); an event
    // handled before that is dropped and logged. A reset keeps them.
    static void setPosts(PostValue value, PostTexts texts);
};
