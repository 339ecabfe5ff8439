#pragma once

#include <string>

#include "host/CallJavaHelper.h"

// The game's only door to the host. Most operations forward one call to CallJavaHelper; a few add rules:
// advertisements only when the host has one ready, the pacing of the settlement and pause advertisements,
// the native placeholder converted from design points to screen pixels, the host's server values fetched
// once with defaults, and purchases and redeem codes refused while the device is offline. Engine thread.
//
// Advertisement placements: interstitial 3 main map, 4 sign-in, 5 lottery, 6 charge shop closing, 7 offer
// prompts and packs closing, 8 pause dialogs; full-screen video 0 won level, 1 lost level; rewarded video
// 0 everywhere but 1 main map and 7 settlement; banner 1; native 0 pause, 1 main map, 2 loading,
// 3 settlement, 4 achievements.
class SDKManager : private CallJavaHelper {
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

    // ---- Plain forwarders: same name, arguments and result as the host call ----
    using CallJavaHelper::ActivityEvent;
    using CallJavaHelper::AdjustRecordData;
    using CallJavaHelper::bonus;
    using CallJavaHelper::checkPayRestore;
    using CallJavaHelper::ChristmasActivityEvent;
    using CallJavaHelper::ChristmasGameEvent;
    using CallJavaHelper::clicknative;
    using CallJavaHelper::CoinToDiamondonEvent;
    using CallJavaHelper::ComActChallengeEvent;
    using CallJavaHelper::ComActCollectEvent;
    using CallJavaHelper::ComActDailyEvent;
    using CallJavaHelper::CopyStrToClipboard;
    using CallJavaHelper::CornDurationEvent;
    using CallJavaHelper::CornRewardEvent;
    using CallJavaHelper::EnterChristmasEvent;
    using CallJavaHelper::EnterDailyTaskEvent;
    using CallJavaHelper::EnterNewYearEvent;
    using CallJavaHelper::EnterThanksGivingEvent;
    using CallJavaHelper::failLevel;
    using CallJavaHelper::FinishDailyTask_FBEvent;
    using CallJavaHelper::FinishDailyTaskEvent;
    using CallJavaHelper::finishLevel;
    using CallJavaHelper::FinishNewYearChapter;
    using CallJavaHelper::FirstChargeAnalysis;
    using CallJavaHelper::followFacebook;
    using CallJavaHelper::getChannelName;
    using CallJavaHelper::getChineseType;
    using CallJavaHelper::getComActConfig;
    using CallJavaHelper::getswichState;
    using CallJavaHelper::gotoRegisterRealName;
    using CallJavaHelper::hasAwardAd;
    using CallJavaHelper::hasBanner;
    using CallJavaHelper::hasInterstitial;
    using CallJavaHelper::hasNative;
    using CallJavaHelper::hasRegisterRealName;
    using CallJavaHelper::hideBanner;
    using CallJavaHelper::hideNative;
    using CallJavaHelper::isIncludeAd;
    using CallJavaHelper::isNetworkAvalible;
    using CallJavaHelper::LotteryEvent;
    using CallJavaHelper::LotteryRewardEvent;
    using CallJavaHelper::MainComActClickEvent;
    using CallJavaHelper::mainsceneexit;
    using CallJavaHelper::maxLevel;
    using CallJavaHelper::onEventValue;
    using CallJavaHelper::OpenNewYearRedPackage;
    using CallJavaHelper::pay;
    using CallJavaHelper::PigBuyEvent;
    using CallJavaHelper::PigEnterEvent;
    using CallJavaHelper::PurchaseNewYearActivityEvent;
    using CallJavaHelper::QZGameLost;
    using CallJavaHelper::QZGamePause;
    using CallJavaHelper::QZGameQuit;
    using CallJavaHelper::QZGameRestart;
    using CallJavaHelper::QZGameResume;
    using CallJavaHelper::QZGameStart;
    using CallJavaHelper::QZGameWin;
    using CallJavaHelper::rateApp;
    using CallJavaHelper::RealNameEvent;
    using CallJavaHelper::ReceiveCornCouponEvent;
    using CallJavaHelper::ReceiveDailyTaskExternPrizeEvent;
    using CallJavaHelper::ReceiveNewYearRedPackage;
    using CallJavaHelper::recoveryPayRestore;
    using CallJavaHelper::requestNative;
    using CallJavaHelper::setPlayerLevel;
    using CallJavaHelper::showUserCenter;
    using CallJavaHelper::startLevel;
    using CallJavaHelper::StatisticsNewYearRedPackagePrize;
    using CallJavaHelper::ThankingGivingGameFailEvent;
    using CallJavaHelper::ThsActivityEvent;
    using CallJavaHelper::trackingPay;

    // Win counter 0 and no server value asked, as at launch (tests).
    static void reset();
};
