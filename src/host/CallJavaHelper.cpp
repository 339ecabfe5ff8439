/*
 * Forwards game calls to static methods of two host classes, one for payment and one for the rest.
 * An operation names the host method, gives its signature and lists its arguments; a small helper
 * adds the class and passes them to HostBridge. No state is kept between calls, and no operation
 * waits for a later outcome: results that come afterwards arrive through separate host callbacks.
 * Name, signature and argument list have to agree with each other and with the row in hostMethods,
 * and the C++ compiler checks none of this.
 */
#include "host/CallJavaHelper.h"

#include "engine/platform/host/HostBridge.h"

using namespace engine;

namespace {

// Class paths use slashes between packages, the form JNI expects, rather than the dots of Java
// source.
const char* kGameUse = CallJavaHelper::kGameUseClass;
const char* kPayManager = CallJavaHelper::kPayManagerClass;

// For host methods that return nothing. The caller gets no sign of whether the method ran, so a
// misspelt name or signature shows up only as a missing effect. Operations without parameters
// leave args at its empty default.
void gameUse(const char* name, const char* signature, const HostArgs& args = {}) {
    HostBridge::callVoid(kGameUse, name, signature, args);
}

// For signatures ending in Z, the JNI code for boolean. A false can mean the host said no or that
// it lacks the method; the two look the same to the caller.
bool gameUseBool(const char* name, const char* signature, const HostArgs& args = {}) {
    return HostBridge::callBool(kGameUse, name, signature, args);
}

// Same as gameUse but aimed at the payment class. The class matters because both classes have a
// method called "pay", with different signatures.
void payManager(const char* name, const char* signature, const HostArgs& args = {}) {
    HostBridge::callVoid(kPayManager, name, signature, args);
}

}  // namespace

const std::vector<HostMethod>& CallJavaHelper::hostMethods() {
    static const std::vector<HostMethod> methods = {
        {kGameUse, "hasInterstitial", "()Z"},
        {kGameUse, "showInterstitial", "(I)V"},
        {kGameUse, "hasFullVideo", "()Z"},
        {kGameUse, "showFullVideo", "(I)V"},
        {kGameUse, "hasBanner", "()Z"},
        {kGameUse, "showBanner", "(I)V"},
        {kGameUse, "hideBanner", "()V"},
        {kGameUse, "hasAwardAd", "(I)Z"},
        {kGameUse, "showAwardAd", "(I)V"},
        {kGameUse, "isIncludeAd", "()Z"},
        {kGameUse, "hasNative", "()Z"},
        {kGameUse, "showNative", "(FFFFI)V"},
        {kGameUse, "hideNative", "()V"},
        {kGameUse, "clicknative", "()V"},
        {kGameUse, "requestNative", "(I)V"},
        {kPayManager, "pay", "(I)V"},
        {kPayManager, "checkPayRestore", "()V"},
        {kPayManager, "recoveryPayRestore", "()V"},
        {kPayManager, "UseRedeemCode", "(Ljava/lang/String;)V"},
        {kPayManager, "TestInt", "(I)V"},
        {kGameUse, "getswichState", "(I)Z"},
        {kGameUse, "getServerConfig", "(I)I"},
        {kGameUse, "getComActConfig", "(I)Ljava/lang/String;"},
        {kGameUse, "getChannelName", "()I"},
        {kGameUse, "getChineseType", "()I"},
        {kGameUse, "addLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V"},
        {kGameUse, "removeLocalNotification", "(I)V"},
        {kGameUse, "showUserCenter", "()V"},
        {kGameUse, "exit", "()V"},
        {kGameUse, "rateApp", "()V"},
        {kGameUse, "followFacebook", "()V"},
        {kGameUse, "isNetworkAvalible", "()Z"},
        {kGameUse, "hasRegisterRealName", "()Z"},
        {kGameUse, "gotoRegisterRealName", "()V"},
        {kGameUse, "CopyStrToClipboard", "(Ljava/lang/String;)V"},
        {kGameUse, "bonus", "(II)V"},
        {kGameUse, "setPlayerLevel", "(I)V"},
        {kGameUse, "pay", "(FII)V"},
        {kGameUse, "trackingPay", "(FII)V"},
        {kGameUse, "maxLevel", "(I)V"},
        {kGameUse, "startLevel", "(III)V"},
        {kGameUse, "failLevel", "(II)V"},
        {kGameUse, "finishLevel", "(II)V"},
        {kGameUse, "onEventValue", "(IIIII)V"},
        {kGameUse, "CoinToDiamondonEvent", "()V"},
        {kGameUse, "LotteryEvent", "(III)V"},
        {kGameUse, "LotteryRewardEvent", "(II)V"},
        {kGameUse, "ActivityEvent", "(III)V"},
        {kGameUse, "EnterThanksGivingEvent", "(I)V"},
        {kGameUse, "ReceiveCornCouponEvent", "(I)V"},
        {kGameUse, "ThankingGivingGameFailEvent", "()V"},
        {kGameUse, "CornRewardEvent", "(I)V"},
        {kGameUse, "CornDurationEvent", "(I)V"},
        {kGameUse, "ThsActivityEvent", "(I)V"},
        {kGameUse, "EnterChristmasEvent", "(I)V"},
        {kGameUse, "ChristmasGameEvent", "(I)V"},
        {kGameUse, "ChristmasActivityEvent", "(I)V"},
        {kGameUse, "EnterNewYearEvent", "(I)V"},
        {kGameUse, "PurchaseNewYearActivityEvent", "(I)V"},
        {kGameUse, "ReceiveNewYearRedPackage", "(I)V"},
        {kGameUse, "OpenNewYearRedPackage", "(I)V"},
        {kGameUse, "StatisticsNewYearRedPackagePrize", "(III)V"},
        {kGameUse, "FinishNewYearChapter", "()V"},
        {kGameUse, "RealNameEvent", "(I)V"},
        {kGameUse, "PigEnterEvent", "()V"},
        {kGameUse, "PigBuyEvent", "(IIIIIII)V"},
        {kGameUse, "MainComActClickEvent", "()V"},
        {kGameUse, "ComActDailyEvent", "(II)V"},
        {kGameUse, "ComActCollectEvent", "(I)V"},
        {kGameUse, "ComActChallengeEvent", "(II)V"},
        {kGameUse, "AdjustRecordData", "(I)V"},
        {kGameUse, "EnterDailyTaskEvent", "(I)V"},
        {kGameUse, "FinishDailyTask_FBEvent", "()V"},
        {kGameUse, "FinishDailyTaskEvent", "(I)V"},
        {kGameUse, "ReceiveDailyTaskExternPrizeEvent", "()V"},
        {kGameUse, "FirstChargeAnalysis", "(IIIIIIIIIIIII)V"},
        {kGameUse, "QZGameStart", "(II)V"},
        {kGameUse, "QZGamePause", "()V"},
        {kGameUse, "QZGameResume", "()V"},
        {kGameUse, "QZGameQuit", "(I)V"},
        {kGameUse, "QZGameRestart", "(I)V"},
        {kGameUse, "QZGameLost", "(I)V"},
        {kGameUse, "QZGameWin", "(I)V"},
    };
    return methods;
}

// ---- Advertisements ----
bool CallJavaHelper::hasInterstitial() {
    return gameUseBool("hasInterstitial", "()Z");
}
void CallJavaHelper::showInterstitial(int placement) {
    // The host gives no answer here, so a caller that needs to know whether an ad is ready has to
    // ask hasInterstitial beforehand.
    gameUse("showInterstitial", "(I)V", {placement});
}
bool CallJavaHelper::hasFullVideo() {
    return gameUseBool("hasFullVideo", "()Z");
}
void CallJavaHelper::showFullVideo(int placement) {
    gameUse("showFullVideo", "(I)V", {placement});
}
bool CallJavaHelper::hasBanner() {
    return gameUseBool("hasBanner", "()Z");
}
void CallJavaHelper::showBanner(int placement) {
    gameUse("showBanner", "(I)V", {placement});
}
void CallJavaHelper::hideBanner() {
    gameUse("hideBanner", "()V");
}
// Unlike the other has... queries this one depends on the placement, so an answer for one
// placement says nothing about another.
bool CallJavaHelper::hasAwardAd(int placement) {
    return gameUseBool("hasAwardAd", "(I)Z", {placement});
}
void CallJavaHelper::showAwardAd(int placement) {
    gameUse("showAwardAd", "(I)V", {placement});
}
bool CallJavaHelper::isIncludeAd() {
    return gameUseBool("isIncludeAd", "()Z");
}
bool CallJavaHelper::hasNative() {
    return gameUseBool("hasNative", "()Z");
}
void CallJavaHelper::showNative(float x, float y, float width, float height, int placement) {
    // Four floats and then an int, matching FFFFI. The coordinates must stay floats: an int in
    // their place would no longer fit the signature.
    gameUse("showNative", "(FFFFI)V", {x, y, width, height, placement});
}
void CallJavaHelper::hideNative() {
    gameUse("hideNative", "()V");
}
void CallJavaHelper::clicknative() {
    gameUse("clicknative", "()V");
}
void CallJavaHelper::requestNative(int placement) {
    gameUse("requestNative", "(I)V", {placement});
}

// ---- Payment ----
void CallJavaHelper::PayItem(int payIndex) {
    // Starts a purchase by its index. It goes to the payment class, while the pay operation
    // further down reports to the other class under the same host name.
    payManager("pay", "(I)V", {payIndex});
}
void CallJavaHelper::checkPayRestore() {
    payManager("checkPayRestore", "()V");
}
void CallJavaHelper::recoveryPayRestore() {
    payManager("recoveryPayRestore", "()V");
}
// The text travels as a Java string, written Ljava/lang/String; in the signature, where the
// closing semicolon is part of the type.
void CallJavaHelper::UseRedeemCode(const std::string& code) {
    payManager("UseRedeemCode", "(Ljava/lang/String;)V", {code});
}
void CallJavaHelper::SendJavaEvent(int number) {
    // The host's name for this is "TestInt"; the lookup goes by that string, not by the name of
    // the C++ operation.
    payManager("TestInt", "(I)V", {number});
}
void CallJavaHelper::SendJavaString(const std::string& /*text*/) {
    // The host declares this hook with a single char, which the bridge has no kind for: nothing can be sent.
}

// ---- Switches, server values and configuration ----
bool CallJavaHelper::getswichState(int number) {
    // The spelling "getswichState" is part of the lookup name. Correcting it here alone would make
    // the host method unfindable and the switch read as false.
    return gameUseBool("getswichState", "(I)Z", {number});
}
int CallJavaHelper::getServerConfig(int kind) {
    // The last argument is the fallback when the host lacks the method. A host that itself answers
    // -1 cannot be told apart from one that has no such method.
    return HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {kind}, -1);
}
// No fallback is passed, so callers should expect an empty text and check for it before parsing.
std::string CallJavaHelper::getComActConfig(int kind) {
    return HostBridge::callText(kGameUse, "getComActConfig", "(I)Ljava/lang/String;", {kind});
}
int CallJavaHelper::getChannelName() {
    return HostBridge::callInt(kGameUse, "getChannelName", "()I", {}, -1);
}
int CallJavaHelper::getChineseType() {
    // The fallback is 0 here, not the -1 of getChannelName, so a missing method reads like a host
    // answer of 0.
    return HostBridge::callInt(kGameUse, "getChineseType", "()I", {}, 0);
}

// ---- Notifications ----
void CallJavaHelper::addLocalNotification(int id, int seconds, const std::string& message,
                                          const std::string& title) {
    // The message goes before the title. Both are strings, so swapping them would still match the
    // signature and go unnoticed until the notification appears.
    gameUse("addLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
            {id, seconds, message, title});
}
// Only this one-argument form reaches the host. Passing a second number selects the empty overload
// in the header, and nothing is removed.
void CallJavaHelper::removeLocalNotification(int id) {
    gameUse("removeLocalNotification", "(I)V", {id});
}

// ---- Device and account services ----
void CallJavaHelper::showUserCenter() {
    gameUse("showUserCenter", "()V");
}
void CallJavaHelper::mainsceneexit() {
    // Calls the host's "exit" and then returns normally, so code after the call can still run.
    gameUse("exit", "()V");
}
void CallJavaHelper::rateApp() {
    gameUse("rateApp", "()V");
}
void CallJavaHelper::followFacebook() {
    gameUse("followFacebook", "()V");
}
// A host without this method counts as offline, since the bridge then gives false.
bool CallJavaHelper::isNetworkAvalible() {
    return gameUseBool("isNetworkAvalible", "()Z");
}
bool CallJavaHelper::hasRegisterRealName() {
    return gameUseBool("hasRegisterRealName", "()Z");
}
void CallJavaHelper::gotoRegisterRealName() {
    gameUse("gotoRegisterRealName", "()V");
}
void CallJavaHelper::CopyStrToClipboard(const std::string& text) {
    gameUse("CopyStrToClipboard", "(Ljava/lang/String;)V", {text});
}

// ---- Analytics events ----
void CallJavaHelper::bonus(int amount, int source) {
    // Amount first, then source: both are ints, so the order is held by convention alone.
    gameUse("bonus", "(II)V", {amount, source});
}
void CallJavaHelper::setPlayerLevel(int level) {
    gameUse("setPlayerLevel", "(I)V", {level});
}
// Hands a payment's figures to the host without starting a purchase; that is PayItem's part. The
// price is the float, and amount and currency are ints.
void CallJavaHelper::pay(float price, int amount, int currency) {
    gameUse("pay", "(FII)V", {price, amount, currency});
}
// Takes the same arguments as pay but reaches a different host method. Neither calls the other, so
// a caller that wants both must make both calls.
void CallJavaHelper::trackingPay(float price, int amount, int currency) {
    gameUse("trackingPay", "(FII)V", {price, amount, currency});
}
void CallJavaHelper::maxLevel(int level) {
    gameUse("maxLevel", "(I)V", {level});
}
void CallJavaHelper::startLevel(int shopId, int chapterId, int entry) {
    // Shop comes before chapter here and in failLevel and finishLevel; swapped ids would still fit
    // the signature.
    gameUse("startLevel", "(III)V", {shopId, chapterId, entry});
}
void CallJavaHelper::failLevel(int shopId, int chapterId) {
    gameUse("failLevel", "(II)V", {shopId, chapterId});
}
void CallJavaHelper::finishLevel(int shopId, int chapterId) {
    gameUse("finishLevel", "(II)V", {shopId, chapterId});
}
// The seconds lead and the shop and chapter follow, unlike the other level events, so an argument
// list copied from startLevel would land in the wrong places.
void CallJavaHelper::onEventValue(int seconds, int shopId, int chapterId, int stars, int gold) {
    gameUse("onEventValue", "(IIIII)V", {seconds, shopId, chapterId, stars, gold});
}
void CallJavaHelper::CoinToDiamondonEvent() {
    gameUse("CoinToDiamondonEvent", "()V");
}
void CallJavaHelper::LotteryEvent(int a, int b, int c) {
    gameUse("LotteryEvent", "(III)V", {a, b, c});
}
void CallJavaHelper::LotteryRewardEvent(int kind, int amount) {
    gameUse("LotteryRewardEvent", "(II)V", {kind, amount});
}
// The kind goes first; the two numbers after it pass through unread.
void CallJavaHelper::ActivityEvent(int kind, int a, int b) {
    gameUse("ActivityEvent", "(III)V", {kind, a, b});
}
void CallJavaHelper::EnterThanksGivingEvent(int value) {
    gameUse("EnterThanksGivingEvent", "(I)V", {value});
}
void CallJavaHelper::ReceiveCornCouponEvent(int value) {
    gameUse("ReceiveCornCouponEvent", "(I)V", {value});
}
void CallJavaHelper::ThankingGivingGameFailEvent() {
    // The odd spelling has to match the host's method letter for letter, so it stays the same here
    // and in the table.
    gameUse("ThankingGivingGameFailEvent", "()V");
}
void CallJavaHelper::CornRewardEvent(int value) {
    gameUse("CornRewardEvent", "(I)V", {value});
}
void CallJavaHelper::CornDurationEvent(int value) {
    gameUse("CornDurationEvent", "(I)V", {value});
}
void CallJavaHelper::ThsActivityEvent(int value) {
    gameUse("ThsActivityEvent", "(I)V", {value});
}
void CallJavaHelper::EnterChristmasEvent(int value) {
    gameUse("EnterChristmasEvent", "(I)V", {value});
}
void CallJavaHelper::ChristmasGameEvent(int value) {
    gameUse("ChristmasGameEvent", "(I)V", {value});
}
void CallJavaHelper::ChristmasActivityEvent(int value) {
    gameUse("ChristmasActivityEvent", "(I)V", {value});
}
void CallJavaHelper::EnterNewYearEvent(int value) {
    gameUse("EnterNewYearEvent", "(I)V", {value});
}
void CallJavaHelper::PurchaseNewYearActivityEvent(int value) {
    gameUse("PurchaseNewYearActivityEvent", "(I)V", {value});
}
void CallJavaHelper::ReceiveNewYearRedPackage(int value) {
    gameUse("ReceiveNewYearRedPackage", "(I)V", {value});
}
void CallJavaHelper::OpenNewYearRedPackage(int value) {
    gameUse("OpenNewYearRedPackage", "(I)V", {value});
}
void CallJavaHelper::StatisticsNewYearRedPackagePrize(int a, int b, int c) {
    gameUse("StatisticsNewYearRedPackagePrize", "(III)V", {a, b, c});
}
void CallJavaHelper::FinishNewYearChapter() {
    gameUse("FinishNewYearChapter", "()V");
}
void CallJavaHelper::RealNameEvent(int step) {
    gameUse("RealNameEvent", "(I)V", {step});
}
void CallJavaHelper::PigEnterEvent() {
    gameUse("PigEnterEvent", "()V");
}
void CallJavaHelper::PigBuyEvent(int a, int b, int c, int d, int e, int f, int g) {
    gameUse("PigBuyEvent", "(IIIIIII)V", {a, b, c, d, e, f, g});
}
void CallJavaHelper::MainComActClickEvent() {
    gameUse("MainComActClickEvent", "()V");
}
void CallJavaHelper::ComActDailyEvent(int a, int b) {
    gameUse("ComActDailyEvent", "(II)V", {a, b});
}
void CallJavaHelper::ComActCollectEvent(int value) {
    gameUse("ComActCollectEvent", "(I)V", {value});
}
void CallJavaHelper::ComActChallengeEvent(int a, int b) {
    gameUse("ComActChallengeEvent", "(II)V", {a, b});
}
void CallJavaHelper::AdjustRecordData(int milestone) {
    gameUse("AdjustRecordData", "(I)V", {milestone});
}
void CallJavaHelper::EnterDailyTaskEvent(int value) {
    gameUse("EnterDailyTaskEvent", "(I)V", {value});
}
// Takes no value, unlike FinishDailyTaskEvent below; they are separate host methods, and calling
// one does not report the other.
void CallJavaHelper::FinishDailyTask_FBEvent() {
    gameUse("FinishDailyTask_FBEvent", "()V");
}
void CallJavaHelper::FinishDailyTaskEvent(int value) {
    gameUse("FinishDailyTaskEvent", "(I)V", {value});
}
void CallJavaHelper::ReceiveDailyTaskExternPrizeEvent() {
    gameUse("ReceiveDailyTaskExternPrizeEvent", "()V");
}
// The thirteen values reach the host in the order v1 to v13, with nothing reordered or checked on
// the way.
void CallJavaHelper::FirstChargeAnalysis(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8,
                                         int v9, int v10, int v11, int v12, int v13) {
    gameUse("FirstChargeAnalysis", "(IIIIIIIIIIIII)V",
            {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13});
}
// The start carries shop and chapter, while pause and resume carry nothing. No state is kept here,
// so sending these events in a sensible order is up to the caller.
void CallJavaHelper::QZGameStart(int shopId, int chapterId) {
    gameUse("QZGameStart", "(II)V", {shopId, chapterId});
}
void CallJavaHelper::QZGamePause() {
    gameUse("QZGamePause", "()V");
}
void CallJavaHelper::QZGameResume() {
    gameUse("QZGameResume", "()V");
}
void CallJavaHelper::QZGameQuit(int value) {
    gameUse("QZGameQuit", "(I)V", {value});
}
void CallJavaHelper::QZGameRestart(int value) {
    gameUse("QZGameRestart", "(I)V", {value});
}
// The gold passes through unchanged: QZGameLost(250) sends the single int 250 as "(I)V". QZGameWin
// has the same shape, so only the host name tells a loss from a win.
void CallJavaHelper::QZGameLost(int gold) {
    gameUse("QZGameLost", "(I)V", {gold});
}
void CallJavaHelper::QZGameWin(int gold) {
    gameUse("QZGameWin", "(I)V", {gold});
}
