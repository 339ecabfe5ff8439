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
    int serverValues[3] = {-1, -1, -1};
};

FacadeState& state() {
    static FacadeState s;
    static const bool registered = [] {
        SingletonRegistry::add("SDKManager", &SDKManager::reset);
        return true;
    }();
    (void)registered;
    return s;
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
    if (kind < 0 || kind > 2) return -1;
    int& cached = state().serverValues[kind];
    if (cached != -1) return cached;
    const int answer = CallJavaHelper::getServerConfig(kind);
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

void SDKManager::showUserCenter() {
    CallJavaHelper::showUserCenter();
}
bool SDKManager::getswichState(int number) {
    return CallJavaHelper::getswichState(number);
}
void SDKManager::mainsceneexit() {
    CallJavaHelper::mainsceneexit();
}
bool SDKManager::hasInterstitial() {
    return CallJavaHelper::hasInterstitial();
}
void SDKManager::hideBanner() {
    CallJavaHelper::hideBanner();
}
bool SDKManager::hasBanner() {
    return CallJavaHelper::hasBanner();
}
bool SDKManager::hasAwardAd(int placement) {
    return CallJavaHelper::hasAwardAd(placement);
}
bool SDKManager::isIncludeAd() {
    return CallJavaHelper::isIncludeAd();
}
bool SDKManager::hasNative() {
    return CallJavaHelper::hasNative();
}
void SDKManager::hideNative() {
    CallJavaHelper::hideNative();
}
void SDKManager::clicknative() {
    CallJavaHelper::clicknative();
}
void SDKManager::requestNative(int placement) {
    CallJavaHelper::requestNative(placement);
}
void SDKManager::rateApp() {
    CallJavaHelper::rateApp();
}
void SDKManager::followFacebook() {
    CallJavaHelper::followFacebook();
}
bool SDKManager::isNetworkAvalible() {
    return CallJavaHelper::isNetworkAvalible();
}
bool SDKManager::hasRegisterRealName() {
    return CallJavaHelper::hasRegisterRealName();
}
void SDKManager::gotoRegisterRealName() {
    CallJavaHelper::gotoRegisterRealName();
}
int SDKManager::getChannelName() {
    return CallJavaHelper::getChannelName();
}
std::string SDKManager::getComActConfig(int kind) {
    return CallJavaHelper::getComActConfig(kind);
}
int SDKManager::getChineseType() {
    return CallJavaHelper::getChineseType();
}
void SDKManager::checkPayRestore() {
    CallJavaHelper::checkPayRestore();
}
void SDKManager::recoveryPayRestore() {
    CallJavaHelper::recoveryPayRestore();
}
void SDKManager::CopyStrToClipboard(const std::string& text) {
    CallJavaHelper::CopyStrToClipboard(text);
}
void SDKManager::AdjustRecordData(int milestone) {
    CallJavaHelper::AdjustRecordData(milestone);
}

void SDKManager::bonus(int amount, int source) {
    CallJavaHelper::bonus(amount, source);
}
void SDKManager::setPlayerLevel(int level) {
    CallJavaHelper::setPlayerLevel(level);
}
void SDKManager::pay(float price, int amount, int currency) {
    CallJavaHelper::pay(price, amount, currency);
}
void SDKManager::trackingPay(float price, int amount, int currency) {
    CallJavaHelper::trackingPay(price, amount, currency);
}
void SDKManager::maxLevel(int level) {
    CallJavaHelper::maxLevel(level);
}
void SDKManager::startLevel(int shopId, int chapterId, int entry) {
    CallJavaHelper::startLevel(shopId, chapterId, entry);
}
void SDKManager::failLevel(int shopId, int chapterId) {
    CallJavaHelper::failLevel(shopId, chapterId);
}
void SDKManager::finishLevel(int shopId, int chapterId) {
    CallJavaHelper::finishLevel(shopId, chapterId);
}
void SDKManager::onEventValue(int seconds, int shopId, int chapterId, int stars, int gold) {
    CallJavaHelper::onEventValue(seconds, shopId, chapterId, stars, gold);
}
void SDKManager::CoinToDiamondonEvent() {
    CallJavaHelper::CoinToDiamondonEvent();
}
void SDKManager::LotteryEvent(int a, int b, int c) {
    CallJavaHelper::LotteryEvent(a, b, c);
}
void SDKManager::LotteryRewardEvent(int kind, int amount) {
    CallJavaHelper::LotteryRewardEvent(kind, amount);
}
void SDKManager::ActivityEvent(int kind, int a, int b) {
    CallJavaHelper::ActivityEvent(kind, a, b);
}
void SDKManager::EnterThanksGivingEvent(int value) {
    CallJavaHelper::EnterThanksGivingEvent(value);
}
void SDKManager::ReceiveCornCouponEvent(int value) {
    CallJavaHelper::ReceiveCornCouponEvent(value);
}
void SDKManager::ThankingGivingGameFailEvent() {
    CallJavaHelper::ThankingGivingGameFailEvent();
}
void SDKManager::CornRewardEvent(int value) {
    CallJavaHelper::CornRewardEvent(value);
}
void SDKManager::CornDurationEvent(int value) {
    CallJavaHelper::CornDurationEvent(value);
}
void SDKManager::ThsActivityEvent(int value) {
    CallJavaHelper::ThsActivityEvent(value);
}
void SDKManager::EnterChristmasEvent(int value) {
    CallJavaHelper::EnterChristmasEvent(value);
}
void SDKManager::ChristmasGameEvent(int value) {
    CallJavaHelper::ChristmasGameEvent(value);
}
void SDKManager::ChristmasActivityEvent(int value) {
    CallJavaHelper::ChristmasActivityEvent(value);
}
void SDKManager::EnterNewYearEvent(int value) {
    CallJavaHelper::EnterNewYearEvent(value);
}
void SDKManager::PurchaseNewYearActivityEvent(int value) {
    CallJavaHelper::PurchaseNewYearActivityEvent(value);
}
void SDKManager::ReceiveNewYearRedPackage(int value) {
    CallJavaHelper::ReceiveNewYearRedPackage(value);
}
void SDKManager::OpenNewYearRedPackage(int value) {
    CallJavaHelper::OpenNewYearRedPackage(value);
}
void SDKManager::StatisticsNewYearRedPackagePrize(int a, int b, int c) {
    CallJavaHelper::StatisticsNewYearRedPackagePrize(a, b, c);
}
void SDKManager::FinishNewYearChapter() {
    CallJavaHelper::FinishNewYearChapter();
}
void SDKManager::RealNameEvent(int step) {
    CallJavaHelper::RealNameEvent(step);
}
void SDKManager::PigEnterEvent() {
    CallJavaHelper::PigEnterEvent();
}
void SDKManager::PigBuyEvent(int a, int b, int c, int d, int e, int f, int g) {
    CallJavaHelper::PigBuyEvent(a, b, c, d, e, f, g);
}
void SDKManager::MainComActClickEvent() {
    CallJavaHelper::MainComActClickEvent();
}
void SDKManager::ComActDailyEvent(int a, int b) {
    CallJavaHelper::ComActDailyEvent(a, b);
}
void SDKManager::ComActCollectEvent(int value) {
    CallJavaHelper::ComActCollectEvent(value);
}
void SDKManager::ComActChallengeEvent(int a, int b) {
    CallJavaHelper::ComActChallengeEvent(a, b);
}
void SDKManager::EnterDailyTaskEvent(int value) {
    CallJavaHelper::EnterDailyTaskEvent(value);
}
void SDKManager::FinishDailyTask_FBEvent() {
    CallJavaHelper::FinishDailyTask_FBEvent();
}
void SDKManager::FinishDailyTaskEvent(int value) {
    CallJavaHelper::FinishDailyTaskEvent(value);
}
void SDKManager::ReceiveDailyTaskExternPrizeEvent() {
    CallJavaHelper::ReceiveDailyTaskExternPrizeEvent();
}
void SDKManager::FirstChargeAnalysis(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9,
                                     int v10, int v11, int v12, int v13) {
    CallJavaHelper::FirstChargeAnalysis(v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13);
}
void SDKManager::QZGameStart(int shopId, int chapterId) {
    CallJavaHelper::QZGameStart(shopId, chapterId);
}
void SDKManager::QZGamePause() {
    CallJavaHelper::QZGamePause();
}
void SDKManager::QZGameResume() {
    CallJavaHelper::QZGameResume();
}
void SDKManager::QZGameQuit(int value) {
    CallJavaHelper::QZGameQuit(value);
}
void SDKManager::QZGameRestart(int value) {
    CallJavaHelper::QZGameRestart(value);
}
void SDKManager::QZGameLost(int gold) {
    CallJavaHelper::QZGameLost(gold);
}
void SDKManager::QZGameWin(int gold) {
    CallJavaHelper::QZGameWin(gold);
}
