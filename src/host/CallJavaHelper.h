#pragma once

#include <string>
#include <vector>

namespace engine {
struct HostMethod;
}

// Every call of the game into the host application: one static operation per static method of the host's
// classes, through the engine's host bridge. A method the host lacks is no error: nothing runs and the
// operation gives its neutral result (false, -1 for getChannelName and getServerConfig, 0 for
// getChineseType, the empty text for getComActConfig). Screens go through SDKManager, not here.
class CallJavaHelper {
public:
    CallJavaHelper() = delete;

    static constexpr const char* kGameUseClass = "sdk/zemrik/GameUse";
    static constexpr const char* kPayManagerClass = "sdk/zemrik/PayManager";

    // Every host method these operations call: class path, name and signature.
    static const std::vector<engine::HostMethod>& hostMethods();

    // ---- Advertisements (placements: see SDKManager) ----
    static bool hasInterstitial();
    static void showInterstitial(int placement);
    static bool hasFullVideo();
    static void showFullVideo(int placement);
    static bool hasBanner();
    static void showBanner(int placement);
    static void hideBanner();
    static bool hasAwardAd(int placement);
    // The reward comes back through the host's watchVideoCallback.
    static void showAwardAd(int placement);
    static bool isIncludeAd();
    static bool hasNative();
    // Screen pixels, already converted by SDKManager.
    static void showNative(float x, float y, float width, float height, int placement);
    static void hideNative();
    static void clicknative();
    static void requestNative(int placement);

    // ---- Payment (the host's payment class) ----
    // The host's "pay": success comes back as PayOkCallBack, failure as PayFailedCallBack.
    static void PayItem(int payIndex);
    static void checkPayRestore();
    static void recoveryPayRestore();
    static void UseRedeemCode(const std::string& code);
    static void SendJavaEvent(int number);
    static void SendJavaString(const std::string& text);

    // ---- Switches, server values and configuration ----
    static bool getswichState(int number);
    static int getServerConfig(int kind);
    // Kind 0 collect, 1 sprint; a null answer is the empty text.
    static std::string getComActConfig(int kind);
    static int getChannelName();
    static int getChineseType();

    // ---- Notifications ----
    static void addLocalNotification(int id, int seconds, const std::string& message,
                                     const std::string& title);
    static void removeLocalNotification(int id);
    // No host method: these do nothing.
    static void removeAllLocalNotification() {}
    static void removeLocalNotification(int /*id*/, int /*second*/) {}

    // ---- Device and account services ----
    static void showUserCenter();
    // The host's "exit".
    static void mainsceneexit();
    static void rateApp();
    static void followFacebook();
    static bool isNetworkAvalible();
    static bool hasRegisterRealName();
    static void gotoRegisterRealName();
    static void CopyStrToClipboard(const std::string& text);

    // ---- Analytics events ----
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
    static void AdjustRecordData(int milestone);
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
};
