package sdk.zemrik;

import java.util.ArrayList;
import java.util.List;

// The host's game services as a test stands them up: every call is written down in order, the readiness
// and network answers are the test's to set, and the two flows that answer later (a purchase, a rewarded
// video) answer from a thread of their own, as a real service would.
public class GameUse {
    public static volatile boolean ready = true;
    public static volatile boolean online = true;

    private static final List<String> calls = new ArrayList<>();
    private static final List<Thread> answers = new ArrayList<>();

    static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> takeCalls() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    // Runs the host's answer on another thread.
    static void later(Runnable answer) {
        Thread thread = new Thread(answer);
        synchronized (answers) {
            answers.add(thread);
        }
        thread.start();
    }

    // Waits until every answer has been handed to the game.
    public static void awaitAnswers() throws InterruptedException {
        List<Thread> pending;
        synchronized (answers) {
            pending = new ArrayList<>(answers);
            answers.clear();
        }
        for (Thread thread : pending) thread.join();
    }

    public static boolean hasInterstitial() {
        record("hasInterstitial()");
        return ready;
    }

    public static void showInterstitial(int a0) {
        record("showInterstitial(" + a0 + ")");
    }

    public static boolean hasFullVideo() {
        record("hasFullVideo()");
        return ready;
    }

    public static void showFullVideo(int a0) {
        record("showFullVideo(" + a0 + ")");
    }

    public static boolean hasBanner() {
        record("hasBanner()");
        return ready;
    }

    public static void showBanner(int a0) {
        record("showBanner(" + a0 + ")");
    }

    public static void hideBanner() {
        record("hideBanner()");
    }

    public static boolean hasAwardAd(int a0) {
        record("hasAwardAd(" + a0 + ")");
        return ready;
    }

    public static void showAwardAd(int a0) {
        record("showAwardAd(" + a0 + ")");
        later(() -> CallCPlusPlus.watchVideoCallback());
    }

    public static boolean isIncludeAd() {
        record("isIncludeAd()");
        return true;
    }

    public static boolean hasNative() {
        record("hasNative()");
        return ready;
    }

    public static void showNative(float a0, float a1, float a2, float a3, int a4) {
        record("showNative(" + a0 + "," + a1 + "," + a2 + "," + a3 + "," + a4 + ")");
    }

    public static void hideNative() {
        record("hideNative()");
    }

    public static void clicknative() {
        record("clicknative()");
    }

    public static void requestNative(int a0) {
        record("requestNative(" + a0 + ")");
    }

    public static boolean getswichState(int a0) {
        record("getswichState(" + a0 + ")");
        return false;
    }

    public static int getServerConfig(int a0) {
        record("getServerConfig(" + a0 + ")");
        return -1;
    }

    public static String getComActConfig(int a0) {
        record("getComActConfig(" + a0 + ")");
        return "";
    }

    public static int getChannelName() {
        record("getChannelName()");
        return 7;
    }

    public static int getChineseType() {
        record("getChineseType()");
        return 0;
    }

    public static void addLocalNotification(int a0, int a1, String a2, String a3) {
        record("addLocalNotification(" + a0 + "," + a1 + "," + a2 + "," + a3 + ")");
    }

    public static void removeLocalNotification(int a0) {
        record("removeLocalNotification(" + a0 + ")");
    }

    public static void showUserCenter() {
        record("showUserCenter()");
    }

    public static void exit() {
        record("exit()");
    }

    public static void rateApp() {
        record("rateApp()");
    }

    public static void followFacebook() {
        record("followFacebook()");
    }

    public static boolean isNetworkAvalible() {
        record("isNetworkAvalible()");
        return online;
    }

    public static boolean hasRegisterRealName() {
        record("hasRegisterRealName()");
        return false;
    }

    public static void gotoRegisterRealName() {
        record("gotoRegisterRealName()");
    }

    public static void CopyStrToClipboard(String a0) {
        record("CopyStrToClipboard(" + a0 + ")");
    }

    public static void bonus(int a0, int a1) {
        record("bonus(" + a0 + "," + a1 + ")");
    }

    public static void setPlayerLevel(int a0) {
        record("setPlayerLevel(" + a0 + ")");
    }

    public static void pay(float a0, int a1, int a2) {
        record("pay(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void trackingPay(float a0, int a1, int a2) {
        record("trackingPay(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void maxLevel(int a0) {
        record("maxLevel(" + a0 + ")");
    }

    public static void startLevel(int a0, int a1, int a2) {
        record("startLevel(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void failLevel(int a0, int a1) {
        record("failLevel(" + a0 + "," + a1 + ")");
    }

    public static void finishLevel(int a0, int a1) {
        record("finishLevel(" + a0 + "," + a1 + ")");
    }

    public static void onEventValue(int a0, int a1, int a2, int a3, int a4) {
        record("onEventValue(" + a0 + "," + a1 + "," + a2 + "," + a3 + "," + a4 + ")");
    }

    public static void CoinToDiamondonEvent() {
        record("CoinToDiamondonEvent()");
    }

    public static void LotteryEvent(int a0, int a1, int a2) {
        record("LotteryEvent(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void LotteryRewardEvent(int a0, int a1) {
        record("LotteryRewardEvent(" + a0 + "," + a1 + ")");
    }

    public static void ActivityEvent(int a0, int a1, int a2) {
        record("ActivityEvent(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void EnterThanksGivingEvent(int a0) {
        record("EnterThanksGivingEvent(" + a0 + ")");
    }

    public static void ReceiveCornCouponEvent(int a0) {
        record("ReceiveCornCouponEvent(" + a0 + ")");
    }

    public static void ThankingGivingGameFailEvent() {
        record("ThankingGivingGameFailEvent()");
    }

    public static void CornRewardEvent(int a0) {
        record("CornRewardEvent(" + a0 + ")");
    }

    public static void CornDurationEvent(int a0) {
        record("CornDurationEvent(" + a0 + ")");
    }

    public static void ThsActivityEvent(int a0) {
        record("ThsActivityEvent(" + a0 + ")");
    }

    public static void EnterChristmasEvent(int a0) {
        record("EnterChristmasEvent(" + a0 + ")");
    }

    public static void ChristmasGameEvent(int a0) {
        record("ChristmasGameEvent(" + a0 + ")");
    }

    public static void ChristmasActivityEvent(int a0) {
        record("ChristmasActivityEvent(" + a0 + ")");
    }

    public static void EnterNewYearEvent(int a0) {
        record("EnterNewYearEvent(" + a0 + ")");
    }

    public static void PurchaseNewYearActivityEvent(int a0) {
        record("PurchaseNewYearActivityEvent(" + a0 + ")");
    }

    public static void ReceiveNewYearRedPackage(int a0) {
        record("ReceiveNewYearRedPackage(" + a0 + ")");
    }

    public static void OpenNewYearRedPackage(int a0) {
        record("OpenNewYearRedPackage(" + a0 + ")");
    }

    public static void StatisticsNewYearRedPackagePrize(int a0, int a1, int a2) {
        record("StatisticsNewYearRedPackagePrize(" + a0 + "," + a1 + "," + a2 + ")");
    }

    public static void FinishNewYearChapter() {
        record("FinishNewYearChapter()");
    }

    public static void RealNameEvent(int a0) {
        record("RealNameEvent(" + a0 + ")");
    }

    public static void PigEnterEvent() {
        record("PigEnterEvent()");
    }

    public static void PigBuyEvent(int a0, int a1, int a2, int a3, int a4, int a5, int a6) {
        record("PigBuyEvent(" + a0 + "," + a1 + "," + a2 + "," + a3 + "," + a4 + "," + a5 + "," + a6 + ")");
    }

    public static void MainComActClickEvent() {
        record("MainComActClickEvent()");
    }

    public static void ComActDailyEvent(int a0, int a1) {
        record("ComActDailyEvent(" + a0 + "," + a1 + ")");
    }

    public static void ComActCollectEvent(int a0) {
        record("ComActCollectEvent(" + a0 + ")");
    }

    public static void ComActChallengeEvent(int a0, int a1) {
        record("ComActChallengeEvent(" + a0 + "," + a1 + ")");
    }

    public static void AdjustRecordData(int a0) {
        record("AdjustRecordData(" + a0 + ")");
    }

    public static void EnterDailyTaskEvent(int a0) {
        record("EnterDailyTaskEvent(" + a0 + ")");
    }

    public static void FinishDailyTask_FBEvent() {
        record("FinishDailyTask_FBEvent()");
    }

    public static void FinishDailyTaskEvent(int a0) {
        record("FinishDailyTaskEvent(" + a0 + ")");
    }

    public static void ReceiveDailyTaskExternPrizeEvent() {
        record("ReceiveDailyTaskExternPrizeEvent()");
    }

    public static void FirstChargeAnalysis(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11, int a12) {
        record("FirstChargeAnalysis(" + a0 + "," + a1 + "," + a2 + "," + a3 + "," + a4 + "," + a5 + "," + a6 + "," + a7 + "," + a8 + "," + a9 + "," + a10 + "," + a11 + "," + a12 + ")");
    }

    public static void QZGameStart(int a0, int a1) {
        record("QZGameStart(" + a0 + "," + a1 + ")");
    }

    public static void QZGamePause() {
        record("QZGamePause()");
    }

    public static void QZGameResume() {
        record("QZGameResume()");
    }

    public static void QZGameQuit(int a0) {
        record("QZGameQuit(" + a0 + ")");
    }

    public static void QZGameRestart(int a0) {
        record("QZGameRestart(" + a0 + ")");
    }

    public static void QZGameLost(int a0) {
        record("QZGameLost(" + a0 + ")");
    }

    public static void QZGameWin(int a0) {
        record("QZGameWin(" + a0 + ")");
    }
}
