#pragma once

#include <string>

// The game's only door to the host. Most operations forward one call to CallJavaHelper; a few add rules:
// advertisements only when the host has one ready, the pacing of the settlement and pause advertisements,
// the native placeholder converted from design points to screen pixels, the host's server values fetched
// once with defaults, and purchases and redeem codes refused while the device is offline. Engine thread.
//
// Advertisement placements: interstitial 3 main map, 4 sign-in, 5 lottery, 6 charge shop closing, 7 offer
// prompts and packs closing, 8 pause dialogs; full-screen video 0 won level, 1 lost level; rewarded video
// 0 everywhere but 1 main map and 7 settlement; banner 1; native 0 pause, 1 main map, 2 loading,
// 3 settlement, 4 achievements.
class SDKManager {
public:
    SDKManager() = delete;

    static constexpr const char* kOfflineTextKey = "text985";

    // ---- Advertisements with rules of their own ----
    static void showInterstitial(int placement);
    static void showBanner(int placement);
    // Shows the video whatever the readiness answer was.
    static void showAwardAd(int placement);
    // x, y: world position of the placeholder's lower-left corner, in design points; so are the sizes.
    static void showNative(float x, float y, float width, float height, int placement);
    // Interstitial 8 when one is ready; always true.
    static bool ispauseshow();
    // Every second won level since launch offers full-screen video 0: false on odd calls, true on even.
    static bool iswinshow();
    // Full-screen video 1 when one is ready; always true.
    static bool isfailshow();
    static void pausegoBgRepeatAd() {}
    static void SettlementgoBgRepeatAd(bool /*won*/) {}
    static void setResumeAdOffNextTime() {}

    // Kinds 0, 1, 2 are asked of the host once per launch; without an answer they are 10, 12 and 10. Any
    // other kind is -1, without asking.
    static int getServerConfig(int kind);

    // Offline both show the floating "text985" prompt and send nothing.
    static void PayItem(int payIndex);
    static void UseRedeemCode(const std::string& code);

    static void addLocalNotification(int id, int seconds, std::string message, std::string title);
    static void removeLocalNotification(int id);
    static void removeLocalNotification(int /*id*/, int /*second*/) {}
    static void removeAllLocalNotification() {}
    // The other platform's attribution milestones; nothing to send here.
    static void AdjustRecordDataIos(int /*number*/) {}
    // The player has paid real money at least once ("costdollar" above 0).
    static bool iscostedEnough();

    // ---- Plain forwarders ----
    static void showUserCenter();
    static bool getswichState(int number);
    static void mainsceneexit();
    static bool hasInterstitial();
    static void hideBanner();
    static bool hasBanner();
    static bool hasAwardAd(int placement);
    static bool isIncludeAd();
    static bool hasNative();
    static void hideNative();
    static void clicknative();
    static void requestNative(int placement);
    static void rateApp();
    static void followFacebook();
    static bool isNetworkAvalible();
    static bool hasRegisterRealName();
    static void gotoRegisterRealName();
    static int getChannelName();
    static std::string getComActConfig(int kind);
    static int getChineseType();
    static void checkPayRestore();
    static void recoveryPayRestore();
    static void CopyStrToClipboard(const std::string& text);
    static void AdjustRecordData(int milestone);

    static void bonus(int amount, int source);
    static void setPlayerLevel(int level);
    static void pay(float price, int amount, int currency);
    static void trackingPay(float price, int amount, int currency);
    static void maxLevel(int level);
    static void startLevel(int shopId, int chapterId, int entry);
    static void failLevel(int shopId, int chapterId);
    static void finishLevel(int shopId, int chapterId);
    static void onEventValue(int seconds, int shopId, int chapterId, int stars, int gold);
    static void CoinToDiamondonEvent();
    static void LotteryEvent(int a, int b, int c);
    static void LotteryRewardEvent(int kind, int amount);
    static void ActivityEvent(int kind, int a, int b);
    static void EnterThanksGivingEvent(int value);
    static void ReceiveCornCouponEvent(int value);
    static void ThankingGivingGameFailEvent();
    static void CornRewardEvent(int value);
    static void CornDurationEvent(int value);
    static void ThsActivityEvent(int value);
    static void EnterChristmasEvent(int value);
    static void ChristmasGameEvent(int value);
    static void ChristmasActivityEvent(int value);
    static void EnterNewYearEvent(int value);
    static void PurchaseNewYearActivityEvent(int value);
    static void ReceiveNewYearRedPackage(int value);
    static void OpenNewYearRedPackage(int value);
    static void StatisticsNewYearRedPackagePrize(int a, int b, int c);
    static void FinishNewYearChapter();
    static void RealNameEvent(int step);
    static void PigEnterEvent();
    static void PigBuyEvent(int a, int b, int c, int d, int e, int f, int g);
    static void MainComActClickEvent();
    static void ComActDailyEvent(int a, int b);
    static void ComActCollectEvent(int value);
    static void ComActChallengeEvent(int a, int b);
    static void EnterDailyTaskEvent(int value);
    static void FinishDailyTask_FBEvent();
    static void FinishDailyTaskEvent(int value);
    static void ReceiveDailyTaskExternPrizeEvent();
    static void FirstChargeAnalysis(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9,
                                    int v10, int v11, int v12, int v13);
    static void QZGameStart(int shopId, int chapterId);
    static void QZGamePause();
    static void QZGameResume();
    static void QZGameQuit(int value);
    static void QZGameRestart(int value);
    static void QZGameLost(int gold);
    static void QZGameWin(int gold);

    // Win counter 0 and no server value asked, as at launch (tests).
    static void reset();
};
