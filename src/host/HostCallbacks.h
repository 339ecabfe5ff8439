#pragma once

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

// The process's test flag, which only CpTestInterface turns over and nothing in the game reads.
class HostCallbacks {
public:
    HostCallbacks() = delete;
    static bool testFlag();
    static void reset();
};
