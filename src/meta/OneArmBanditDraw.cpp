/*
 * Carries a draw from the tap on a cabinet to the prize pop-up. A handler checks that the machine
 * is idle, settles the payment or takes the free draw, and calls LuckDraw inside a write group;
 * LuckDraw fixes the result before the reels move. When they stop, spinEnded pulses the winning
 * symbols and, after the time playItemAnimation returns, ShowPrize opens the pop-up. LuckDraw
 * raises m_bspinning and m_bprizepending together but they drop at different points, which keeps
 * the machine locked between the last reel's stop and the pop-up's closing.
 */
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/DouPrizeView.h"
#include "meta/LotteryDraw.h"
#include "meta/OneArmBandit.h"
#include "meta/PrizeDescribe.h"
#include "meta/PrizeView.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/TaskType.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kFreeDrawInterstitial = 5;
// The host's lottery reports: 0 opening, 1 a gold draw, 2 a coupon or free draw.
constexpr int kGoldDrawReport = 1;
constexpr int kCouponDrawReport = 2;
constexpr const char* kSpinSound = "voice/One-arm_bandit";
constexpr const char* kTripleSound = "voice/Surprised";
constexpr const char* kRewardSound = "voice/Reward";
constexpr float kViewDelay = 2.0f;

// The win highlight: each winning symbol pulses in turn, a triple three more times after.
constexpr float kPulseFirstDelay = 0.1f;
constexpr float kPulseStagger = 0.2f;
constexpr float kPulseStep = 0.2f;
constexpr float kPulseScale = 1.3f;
constexpr float kHighlightSeconds = 1.3f;  // 0.1 + 3 x 0.2 + 0.6
constexpr int kTriplePulses = 3;
constexpr float kTriplePulseStep = 0.25f;
// 1.3 + 3 x 2 x 0.25 = 2.8 seconds: a pulse is two steps, up and down.
constexpr float kTripleSeconds = kHighlightSeconds + kTriplePulses * 2 * kTriplePulseStep;

const VariantMap& tigerRow() {
    return DataManager::shareDataManager()->requireMainConfigItemRow("Tiger", 0);
}

int tigerValue(const char* key) {
    return ConfigValue::require(tigerRow(), key, "Tiger").asInt();
}

void setText(TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Makes a new action at each call, lasting twice the step and ending at scale 1, so pulses can
// follow one another without the size drifting.
ActionInterval* pulse(float step) {
    return Sequence::create(ScaleTo::create(step, kPulseScale), ScaleTo::create(step, 1.0f));
}

}  // namespace

void OneArmBandit::tapCoupon() {
    playTapSound();
    if (!isIdle()) return;
    const int price = tigerValue("Coupon");
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int coupons = ConfigValue::require(player, "Couponcount", "userdata").asInt();
    // Tested before the coupon count, so a player with no coupons can still take the free draw.
    if (m_bfreespin) {
        freeDraw();
        return;
    }
    // Exactly the price is enough: with a price of 5, 5 coupons leave 0, while 4 only make the
    // label wobble.
    if (coupons < price) {
        if (m_pcouponcostlabel) UiManager::PlayActionCombination(m_pcouponcostlabel, kActionWobble);
        return;
    }
    // The coupons spent and what the draw brings reach the save together.
    SaveWriteGroup group;
    // player refers to the live data, so this changes the count in memory; the FlushUserData call
    // in LuckDraw follows while the group is still open.
    player["Couponcount"] = coupons - price;
    updateCouponAndCoinValue();
    SDKManager::LotteryEvent(kCouponDrawReport, m_nshopid, m_nchapterpos);
    LuckDraw();
}

void OneArmBandit::tapCoin() {
    playTapSound();
    if (!isIdle()) return;
    // The free draw is the same from either cabinet and returns before any gold is touched.
    if (m_bfreespin) {
        freeDraw();
        return;
    }
    const int price = tigerValue("gold");
    // The currency change writes the row by itself: in the group it lands with the prize and the counters.
    SaveWriteGroup group;
    // Refused, the save store has asked the map for the go-to-shop prompt.
    if (!GlobalData::shareGlobalData()->updateUserData(-price, 0, 0)) return;
    SDKManager::LotteryEvent(kGoldDrawReport, m_nshopid, m_nchapterpos);
    LuckDraw();
}

void OneArmBandit::freeDraw() {
    // Opened before the free draw's time is recorded, so that record and the prize share one
    // group.
    SaveWriteGroup group;
    SDKManager::showInterstitial(kFreeDrawInterstitial);
    SDKManager::LotteryEvent(kCouponDrawReport, m_nshopid, m_nchapterpos);
    generateFreeLotteryTime();
    LuckDraw();
}

void OneArmBandit::tapClose() {
    playTapSound();
    if (isIdle()) UiManager::CloseUI(0.0f);
}

void OneArmBandit::tapDescribe() {
    playTapSound();
    if (!isIdle()) return;
    // Event_ClosePrizeDescribe brings the machine back.
    actionMenuHide();
    UiManager::ShowUI(PrizeDescribe::kLayout, {}, CloseType::Code, kViewDelay);
}

void OneArmBandit::tapStop(Button* button) {
    playTapSound();
    // The tag is the reel index set in initCoinMachine.
    m_reels.stopLuckDraw(button->getTag());
}

// Tab 0 comes from the gold button and 1 from the diamond button; the shop gets it as its only
// value. Event_CloseCharge brings the machine back.
void OneArmBandit::tapAdd(int tab) {
    playTapSound();
    actionMenuHide();
    UiManager::ShowUI("ChargeShop/ChargeShopView.csb", {Variant(tab)}, CloseType::Code, kViewDelay);
}

void OneArmBandit::LuckDraw() {
    // Joins the payment's group when the handler opened one.
    SaveWriteGroup group;
    // Both flags go up before the reels start. spinEnded lowers the first; the pop-up's closing,
    // or its failure to open, lowers the second.
    m_bspinning = true;
    m_bprizepending = true;
    // The outcome is settled here; the reels are only given the symbols to land on, so stopping
    // one by hand does not alter the prize.
    const LotteryDraw::Result drawn = LotteryDraw::generateLuckDrawResult();
    m_vresult = drawn.symbols;
    m_nprizekind = drawn.kind;
    m_reels.startSpin(m_vresult);
    for (Button* stop : m_vstopbtns)
        if (stop) stop->setEnabled(true);
    changelightStatus(kSpinningLights);
    // The sound loops, so its id is kept for spinEnded to stop it.
    m_nspinsoundid = AudioManager::shareManager()->PlayVoiceEffect(kSpinSound, true);
    GlobalData* data = GlobalData::shareGlobalData();
    data->FlushUserData(true);
    data->finishDailyTask(kTaskLotteryDraw, 0, 0, 1);
}

void OneArmBandit::generateFreeLotteryTime() {
    GlobalData* data = GlobalData::shareGlobalData();
    // The time is stored as decimal text, not as a number.
    data->getCountDownData()["FreeLotterytime"] = std::to_string(DateUtils::getCurrentTime());
    data->FlushCountDownData(true);
}

void OneArmBandit::updateFreeLottery() {
    GlobalData* data = GlobalData::shareGlobalData();
    // Until both gates pass the prices stay, as built.
    if (!data->hasFinishspecialChapter() || !data->timeEnoughshowAd()) return;
    // Both cabinets act on this copy, not on the store's flag, and it is renewed only here.
    // Prices, countdown and description show when it is false, the two free labels when it is
    // true.
    m_bfreespin = data->freeLotteryReady;
    show(m_pcouponcostlabel, !m_bfreespin);
    show(m_pcoincostlabel, !m_bfreespin);
    show(m_pfreelabel1, m_bfreespin);
    show(m_pfreelabel2, m_bfreespin);
    show(m_ptimelabel, !m_bfreespin);
    show(m_pdescribelabel, !m_bfreespin);
    if (!m_bfreespin && m_ptimelabel)
        m_ptimelabel->setString(DateUtils::getNextUpdateTimeFormat(24, 0, 0, DateUtils::kCountdownFormat));
}

void OneArmBandit::updateCouponAndCoinValue() {
    const int coupons =
        ConfigValue::require(GlobalData::shareGlobalData()->getPlayerData(), "Couponcount", "userdata")
            .asInt();
    // The coupon label shows owned and needed, "3/10" for 3 coupons at a price of 10; the gold
    // label shows the price alone.
    setText(m_pcouponcostlabel, std::to_string(coupons) + "/" + std::to_string(tigerValue("Coupon")));
    setText(m_pcoincostlabel, std::to_string(tigerValue("gold")));
}

void OneArmBandit::spinEnded() {
    // The machine is still not idle, because m_bprizepending stays up through the highlight and
    // the pop-up.
    m_bspinning = false;
    changelightStatus(kWin);
    AudioManager::shareManager()->stopVoiceEffect(m_nspinsoundid);
    m_nspinsoundid = -1;
    // playItemAnimation starts the pulses as the delay is being built, so the wait and the
    // highlight begin together.
    runAction(Sequence::create(DelayTime::create(playItemAnimation()), CallFunc::create([this] {
                                   AudioManager::shareManager()->PlayVoiceEffect(kRewardSound, false);
                                   ShowPrize();
                               })));
}

float OneArmBandit::playItemAnimation() {
    std::vector<ImageView*> winning;
    for (size_t reel = 0; reel < m_vreelicons.size() && reel < m_vresult.size(); ++reel) {
        const int symbol = m_vresult[reel];
        const auto& icons = m_vreelicons[reel];
        // The symbol is the icon's index within its reel. One out of range, or a missing icon, is
        // left out of the highlight without shortening the wait.
        ImageView* icon = symbol >= 0 && static_cast<size_t>(symbol) < icons.size()
                              ? icons[static_cast<size_t>(symbol)]
                              : nullptr;
        if (!icon) continue;
        winning.push_back(icon);
        // Reels 0, 1 and 2 start at 0.1, 0.3 and 0.5 s and take 0.4 s each, so the last ends at
        // 0.9 s, before the 1.3 s highlight is over.
        icon->runAction(
            Sequence::create(DelayTime::create(kPulseFirstDelay + kPulseStagger * static_cast<float>(reel)),
                             pulse(kPulseStep)));
    }
    // The size test comes first, so the three indexes are read only when they exist.
    const bool triple = m_vresult.size() == static_cast<size_t>(LotteryReels::kReels) &&
                        m_vresult[0] == m_vresult[1] && m_vresult[1] == m_vresult[2];
    if (!triple) return kHighlightSeconds;
    AudioManager::shareManager()->PlayVoiceEffect(kTripleSound, false);
    // Here the icons pulse together, from 1.3 s to 2.8 s, which is when the pop-up is due.
    for (ImageView* icon : winning)
        icon->runAction(Sequence::create(DelayTime::create(kHighlightSeconds),
                                         Repeat::create(pulse(kTriplePulseStep), kTriplePulses)));
    return kTripleSeconds;
}

void OneArmBandit::ShowPrize() {
    const bool offer = SDKManager::isIncludeAd();
    const ViewArgs prize = {Variant(m_nprizekind)};
    Node* shown = offer ? UiManager::ShowUI(DouPrizeView::kLayout, prize, CloseType::Code, kViewDelay)
                        : UiManager::ShowUI(PrizeView::kLayout, prize, CloseType::Timed, kViewDelay);
    if (!shown) {
        // The draw is paid and credited already; a pop-up that cannot open must not hold the machine.
        Log::error("UI", "%s: the prize view %s could not be built; taken as closed", kLayout,
                   offer ? DouPrizeView::kLayout : PrizeView::kLayout);
        // Does what the close events would have done, since no pop-up exists to post them.
        m_bprizepending = false;
        changelightStatus(kIdle);
    }
    // The offer's take button tells the others itself.
    if (!offer || !shown) postEvent("Event_UserDataUpdate");
}
