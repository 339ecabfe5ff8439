// Calls into the host: one static method per operation, with the neutral result when the host lacks it.
#include <functional>
#include <set>

#include "HostTest.h"
#include "engine/platform/host/HostValue.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"

namespace host_test {
namespace {

using namespace engine;

using CallJavaHelperTest = HostTest;
using C = CallJavaHelper;

// Every operation that reaches the host, once.
const std::vector<std::function<void()>>& everyOperation() {
    // Built once and returned by reference, so the calls and the count in the test come from the
    // same list. Results are dropped and the arguments are only samples of the right types. Of the
    // two forms of removeLocalNotification only the one-argument form belongs here, because the
    // other makes no host call.
    static const std::vector<std::function<void()>> operations = {
        [] { C::hasInterstitial(); },
        [] { C::showInterstitial(3); },
        [] { C::hasFullVideo(); },
        [] { C::showFullVideo(0); },
        [] { C::hasBanner(); },
        [] { C::showBanner(1); },
        [] { C::hideBanner(); },
        [] { C::hasAwardAd(0); },
        [] { C::showAwardAd(0); },
        [] { C::isIncludeAd(); },
        [] { C::hasNative(); },
        [] { C::showNative(1, 2, 3, 4, 0); },
        [] { C::hideNative(); },
        [] { C::clicknative(); },
        [] { C::requestNative(1); },
        [] { C::PayItem(14); },
        [] { C::checkPayRestore(); },
        [] { C::recoveryPayRestore(); },
        [] { C::UseRedeemCode("CODE"); },
        [] { C::SendJavaEvent(1); },
        [] { C::getswichState(2); },
        [] { C::getServerConfig(0); },
        [] { C::getComActConfig(0); },
        [] { C::getChannelName(); },
        [] { C::getChineseType(); },
        [] { C::addLocalNotification(1, 60, "m", "t"); },
        [] { C::removeLocalNotification(1); },
        [] { C::showUserCenter(); },
        [] { C::mainsceneexit(); },
        [] { C::rateApp(); },
        [] { C::followFacebook(); },
        [] { C::isNetworkAvalible(); },
        [] { C::hasRegisterRealName(); },
        [] { C::gotoRegisterRealName(); },
        [] { C::CopyStrToClipboard("x"); },
        [] { C::bonus(1, 2); },
        [] { C::setPlayerLevel(3); },
        [] { C::pay(6.0f, 60, 2); },
        [] { C::trackingPay(6.0f, 60, 2); },
        [] { C::maxLevel(105); },
        [] { C::startLevel(1, 5, 0); },
        [] { C::failLevel(1, 5); },
        [] { C::finishLevel(1, 5); },
        [] { C::onEventValue(90, 1, 5, 3, 400); },
        [] { C::CoinToDiamondonEvent(); },
        [] { C::LotteryEvent(1, 2, 3); },
        [] { C::LotteryRewardEvent(1, 2); },
        [] { C::ActivityEvent(0, 1, 2); },
        [] { C::EnterThanksGivingEvent(1); },
        [] { C::ReceiveCornCouponEvent(1); },
        [] { C::ThankingGivingGameFailEvent(); },
        [] { C::CornRewardEvent(1); },
        [] { C::CornDurationEvent(1); },
        [] { C::ThsActivityEvent(0); },
        [] { C::EnterChristmasEvent(1); },
        [] { C::ChristmasGameEvent(1); },
        [] { C::ChristmasActivityEvent(0); },
        [] { C::EnterNewYearEvent(1); },
        [] { C::PurchaseNewYearActivityEvent(0); },
        [] { C::ReceiveNewYearRedPackage(1); },
        [] { C::OpenNewYearRedPackage(1); },
        [] { C::StatisticsNewYearRedPackagePrize(1, 2, 3); },
        [] { C::FinishNewYearChapter(); },
        [] { C::RealNameEvent(0); },
        [] { C::PigEnterEvent(); },
        [] { C::PigBuyEvent(1, 2, 3, 4, 5, 6, 7); },
        [] { C::MainComActClickEvent(); },
        [] { C::ComActDailyEvent(1, 2); },
        [] { C::ComActCollectEvent(1); },
        [] { C::ComActChallengeEvent(1, 2); },
        [] { C::AdjustRecordData(5); },
        [] { C::EnterDailyTaskEvent(1); },
        [] { C::FinishDailyTask_FBEvent(); },
        [] { C::FinishDailyTaskEvent(1); },
        [] { C::ReceiveDailyTaskExternPrizeEvent(); },
        [] { C::FirstChargeAnalysis(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13); },
        [] { C::QZGameStart(1, 2); },
        [] { C::QZGamePause(); },
        [] { C::QZGameResume(); },
        [] { C::QZGameQuit(1); },
        [] { C::QZGameRestart(1); },
        [] { C::QZGameLost(100); },
        [] { C::QZGameWin(100); },
    };
    return operations;
}

// Runs the whole list against a host with nothing registered and compares the log with the
// published list of host methods. The comparison works both ways: a call to an unlisted method
// fails, and so does a listed method that no operation reaches.
TEST_F(CallJavaHelperTest, EveryOperationCallsOneListedHostMethodWithArgumentsThatFitItsSignature) {
    for (const auto& operation : everyOperation()) operation();

    // The set drops repeats, so an operation that called its method twice would not show in it;
    // the number of logged calls is compared separately for that.
    std::set<HostMethod> called;
    for (const auto& call : m_host->calls()) {
        // The recording host only logs calls that the bridge found to fit their signature.
        called.insert(call.method);
        EXPECT_FALSE(call.found) << call.method.name << ": nothing is registered";
    }
    const std::set<HostMethod> listed(CallJavaHelper::hostMethods().begin(),
                                      CallJavaHelper::hostMethods().end());
    EXPECT_EQ(m_host->calls().size(), everyOperation().size()) << "one host call per operation";
    EXPECT_EQ(called, listed);
    EXPECT_EQ(listed.size(), CallJavaHelper::hostMethods().size()) << "a method listed twice";
}

// Registers the methods of one class only, so that the two classes can be seen to fail
// independently of each other.
TEST_F(CallJavaHelperTest, AHostWithoutTheGameClassGivesTheNeutralResults) {
    // The payment class is there; the class of everything else is not.
    for (const HostMethod& m : CallJavaHelper::hostMethods())
        if (m.classPath == CallJavaHelper::kPayManagerClass) m_host->answer(m.classPath, m.name, m.signature);

    // The neutral number differs between the integer queries: these two give -1, while
    // getChineseType gives 0, so a caller cannot test for one common value.
    EXPECT_EQ(C::getServerConfig(0), -1);
    EXPECT_EQ(C::getChannelName(), -1);
    EXPECT_EQ(C::getChineseType(), 0);
    EXPECT_EQ(C::getComActConfig(1), "");
    for (bool answer :
         {C::hasNative(), C::hasInterstitial(), C::hasFullVideo(), C::hasBanner(), C::hasAwardAd(0),
          C::isIncludeAd(), C::getswichState(1), C::isNetworkAvalible(), C::hasRegisterRealName()})
        EXPECT_FALSE(answer);
    // An operation without a result is dropped quietly. It is not even logged here, unlike in the
    // test above, where nothing at all is registered and each call is logged as not found.
    C::showNative(10.5f, 20.25f, 300.0f, 150.0f, 2);
    EXPECT_EQ(m_host->countOf("showNative"), 0u);

    // The payment class still works while the other is absent: item 7 arrives as its "pay" method
    // with that single integer.
    C::PayItem(7);
    ASSERT_EQ(m_host->countOf("pay"), 1u);
    EXPECT_EQ(m_host->callsTo("pay")[0].args, HostArgs{HostValue(7)});
}

TEST_F(CallJavaHelperTest, ArgumentsReachTheHostAsGivenAndItsAnswersComeBack) {
    const char* gameUse = CallJavaHelper::kGameUseClass;
    // Signatures are JNI descriptors, with the arguments in brackets and the result after them:
    // "(FFFFI)V" takes four floats and an int and returns nothing, "(I)Z" takes an int and returns
    // a boolean. They must match what the helper asks for, or the method is not found.
    m_host->answer(gameUse, "showNative", "(FFFFI)V");
    m_host->answer(CallJavaHelper::kPayManagerClass, "UseRedeemCode", "(Ljava/lang/String;)V");
    m_host->answer(gameUse, "addLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V");
    // A handler works out its answer from the arguments, where answer() gives a fixed one. Text
    // for 0 and an empty string for other numbers show that the argument really reached the host.
    m_host->on(gameUse, "getComActConfig", "(I)Ljava/lang/String;", [](const HostArgs& args) {
        return HostValue(args[0].i == 0 ? std::string("{\"coltype\":1}") : std::string());
    });
    // These answers ignore the argument, which is why getServerConfig(1) below gives 25 and
    // hasAwardAd(7) gives true.
    m_host->answer(gameUse, "getServerConfig", "(I)I", HostValue(25));
    m_host->answer(gameUse, "getChineseType", "()I", HostValue(2));
    m_host->answer(gameUse, "hasAwardAd", "(I)Z", HostValue(true));

    // The fractions .5 and .25 are exact in a float, so the logged arguments can be compared for
    // equality.
    C::showNative(10.5f, 20.25f, 300.0f, 150.0f, 2);
    // An empty code is passed on as an empty string; the helper does not filter it out.
    C::UseRedeemCode("");
    C::addLocalNotification(3, 3600, "Your pans are cold", "Sizzle");
    EXPECT_EQ(
        m_host->callsTo("showNative")[0].args,
        (HostArgs{HostValue(10.5f), HostValue(20.25f), HostValue(300.0f), HostValue(150.0f), HostValue(2)}));
    EXPECT_EQ(m_host->callsTo("UseRedeemCode")[0].args, HostArgs{HostValue("")});
    EXPECT_EQ(
        m_host->callsTo("addLocalNotification")[0].args,
        (HostArgs{HostValue(3), HostValue(3600), HostValue("Your pans are cold"), HostValue("Sizzle")}));

    EXPECT_EQ(C::getComActConfig(0), "{\"coltype\":1}");
    EXPECT_EQ(C::getComActConfig(1), "");
    EXPECT_EQ(C::getServerConfig(1), 25);
    EXPECT_EQ(C::getChineseType(), 2);
    EXPECT_TRUE(C::hasAwardAd(7));
    // The class is registered here but this method is not, so the neutral result applies method by
    // method and not only when the whole class is missing.
    EXPECT_EQ(C::getChannelName(), -1);
}

// Every listed method is registered first, so a host call by any of these four operations would be
// found and logged. A single logged call then proves that the last three make none.
TEST_F(CallJavaHelperTest, TheExitFlowIsTheHostsExitAndTheLocalNotificationClearsCallNothing) {
    for (const HostMethod& m : CallJavaHelper::hostMethods())
        m_host->answer(m.classPath, m.name, m.signature);
    C::mainsceneexit();
    C::removeAllLocalNotification();
    // The two-argument form stays inside the game, while the form with one argument reaches the
    // host.
    C::removeLocalNotification(4, 30);
    C::SendJavaString("x");
    ASSERT_EQ(m_host->calls().size(), 1u);
    // The host's method is called "exit", not by the helper's own name, so a search of the host
    // for "mainsceneexit" would miss it.
    EXPECT_EQ(m_host->calls()[0].method, (HostMethod{CallJavaHelper::kGameUseClass, "exit", "()V"}));
}

}  // namespace
}  // namespace host_test
