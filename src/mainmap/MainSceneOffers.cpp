/*
 * Shows, hides and dresses the main scene's offer, event and reminder buttons from the saved
 * activity and player data. Each update method reads its columns afresh and passes the result to
 * showAll, so repeated calls follow the data. The methods share m_pactivitybtn:
 * updateNewPlayerBtnAndActivityBtn may show it with an offer's face, and the event and daily task
 * methods hide it while theirs is open. That hiding lasts only if they run after it in the same
 * refresh. The real name and piggy bank buttons also pulse when something waits behind them.
 */
#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "mainmap/MainScene.h"
#include "meta/DailyTask.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const char* const kDiscountPicture = "AllRes/Picture/MainScene/gift30.png";
const char* const kDailyPicture = "AllRes/Picture/MainScene/gift31.png";
const char* const kRestaurantWithTries = "AllRes/Picture/MainScene/Thg1.png";
const char* const kRestaurantWithoutTries = "AllRes/Picture/MainScene/Thg2.png";
const char* const kCornWithCoupons = "AllRes/Picture/MainScene/Thg3.png";
const char* const kCornWithoutCoupons = "AllRes/Picture/MainScene/Thg4.png";
constexpr int kMostShown = 99;  // the badge has room for two digits

// Hands out the store's own map by reference, so a value changed elsewhere is seen at the next
// read.
VariantMap& activity() {
    return GlobalData::shareGlobalData()->getActivityData();
}

int activityValue(const char* column) {
    return activity().at(column).asInt();
}

// Null nodes are skipped, so callers pass widget members without checking them first.
void showAll(std::initializer_list<Node*> nodes, bool shown) {
    for (Node* node : nodes)
        if (node) node->setVisible(shown);
}

// Loaded only when they change: the buttons are refreshed every second.
void setFaces(Button* button, const char* normal, const char* disabled) {
    if (button->getNormalPicture() != normal) button->loadTextureNormal(normal);
    if (button->getDisabledPicture() != disabled) button->loadTextureDisabled(disabled);
}

// An event button whose badge counts what is left: with some left its own picture and the count; with
// none the pictures swap and the badge goes (its number keeps the last text).
void showLeft(Button* button, ImageView* badge, TextAtlas* number, int left, const char* withSome,
              const char* withNone) {
    // With 120 left the badge shows "99", with 5 it shows "5". At 0 or below the badge is hidden
    // and the number is not rewritten. The picture not in use as the normal face serves as the
    // disabled one.
    const bool some = left >= 1;
    if (button) some ? setFaces(button, withSome, withNone) : setFaces(button, withNone, withSome);
    if (badge) badge->setVisible(some);
    if (some && number) number->setString(std::to_string(std::min(left, kMostShown)));
}

}  // namespace

void MainScene::updateNewPlayerBtnAndActivityBtn() {
    // Nothing is offered before the player's first fifteen minutes.
    if (activityValue("Activitystatus") != 1) {
        // Only these two buttons are settled here; the other event buttons have methods and
        // columns of their own.
        showAll({m_pnewplayerbtn, m_pactivitybtn}, false);
        return;
    }
    showAll({m_pnewplayerbtn}, activityValue("NewActivitystatus") == 1);
    // Hidden first and shown again by installOffer, so the button stays hidden when neither offer
    // is open.
    showAll({m_pactivitybtn}, false);
    // With both offers open the daily pack's face is installed last, and stays.
    if (activityValue("DiscountActivitystatus") == 1) installOffer(kDiscountFace);
    if (activityValue("DailyActivitystatus") == 1) installOffer(kDailyFace);
}

// Shows the shared button with the face of one offer. The button's tag remembers which face it
// wears, so kDiscountFace and kDailyFace must stay different from each other and from the tag the
// button starts with.
void MainScene::installOffer(int face) {
    if (!m_pactivitybtn) return;
    // Has to come before the tag test: the caller has just hidden the button, and a face that is
    // already installed returns early but must still be seen.
    m_pactivitybtn->setVisible(true);
    // The picture and the listener change only with the offer.
    if (m_pactivitybtn->getTag() == face) return;
    const bool discount = face == kDiscountFace;
    m_pactivitybtn->setUnifySizeEnabled(true);
    m_pactivitybtn->loadTextures(discount ? kDiscountPicture : kDailyPicture, "", "");
    const std::string path = discount ? "PreferentialRechargePack/PreferentialRechargePack.csb"
                                      : "DailyRechargePack/DailyRechargePack.csb";
    // The path is captured by copy because the listener runs long after this call has returned.
    m_pactivitybtn->addClickEventListener([path](Ref*) {
        AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
        showView(path, {Variant(0)});
    });
    // Records the installed face for the test above; without it the textures and listener would be
    // set again at each refresh.
    m_pactivitybtn->setTag(face);
}

// An open event or task window takes the offer button's place, so the four below hide it.
void MainScene::updateThanksGivingBtn() {
    // Any value but 0 counts as open here, while the offer columns must be exactly 1.
    const bool open = activityValue("Thanksopen") != 0;
    showAll({m_pthanksactivitybtn, m_pthanksgamebtn, m_pcornbtn}, open);
    if (!open) return;
    showAll({m_pactivitybtn}, false);
    showLeft(m_pthanksgamebtn, m_pthanksbg, m_pthanksnum, activityValue("ThanksGameLimitCount"),
             kRestaurantWithTries, kRestaurantWithoutTries);
    // The coupon count comes from the player data, not from the activity data like the game tries
    // above.
    showLeft(m_pcornbtn, m_pcornbg, m_pcornnum,
             GlobalData::shareGlobalData()->getPlayerData().at("CornCouponcount").asInt(), kCornWithCoupons,
             kCornWithoutCoupons);
}

// Works like the Thanksgiving update but without coupons: the game button borrows the same two
// restaurant pictures and has its own count of tries.
void MainScene::updateChristmasBtn() {
    const bool open = activityValue("Christmasopen") != 0;
    showAll({m_pchristmasactivitybtn, m_pchristmasgamebtn}, open);
    if (!open) return;
    showAll({m_pactivitybtn}, false);
    showLeft(m_pchristmasgamebtn, m_pchristmasbg, m_pchristmasnum, activityValue("ChristmasGameLimitCount"),
             kRestaurantWithTries, kRestaurantWithoutTries);
}

void MainScene::updateNewYearBtn() {
    const bool open = activityValue("NewYearopen") != 0;
    // No badge or count here, so visibility is all there is to refresh.
    showAll({m_pnewyearactivitybtn, m_popennewyearbtn}, open);
    if (open) showAll({m_pactivitybtn}, false);
}

void MainScene::updateDailyTaskBtn() {
    const bool open = activityValue("DailyTaskopen") != 0;
    showAll({m_pdailytaskbtn}, open);
    if (!open) return;
    showAll({m_pactivitybtn}, false);
    // The countdown is fetched anew at each call, so the label moves on only as often as this
    // method runs.
    if (m_pupdatetimelabel) m_pupdatetimelabel->setString(DailyTask::nextTaskDayCountdown());
}

void MainScene::updateEvaluateBtn() {
    GlobalData* data = GlobalData::shareGlobalData();
    // Three conditions must hold: the player data still has "evaluate" at 0, host switch 0 is on,
    // and timeEnoughshowAd agrees. The last is asked only after the first two pass.
    const bool shown = data->getPlayerData().at("evaluate").asInt() == 0 && SDKManager::getswichState(0) &&
                       data->timeEnoughshowAd();
    showAll({m_pevaluatebtn}, shown);
}

void MainScene::updateRealName() {
    GlobalData* data = GlobalData::shareGlobalData();
    // Any one of these hides the button: switch 5 off, RealNameState already 1, or no network. The
    // early return also leaves a pending event flagged, so it is sent on a later call that gets
    // past this test.
    if (!SDKManager::getswichState(5) || activityValue("RealNameState") == 1 ||
        !SDKManager::isNetworkAvalible()) {
        showAll({m_prealnamebtn}, false);
        return;
    }
    // The reward waits once the host's registration is done.
    if (SDKManager::hasRegisterRealName()) {
        showAll({m_prealnametipdot}, true);
        keepPulsing(m_prealnamebtn);
    } else {
        showAll({m_prealnametipdot}, false);
        if (m_prealnamebtn) {
            // Stopping the pulse midway would leave the button at whatever size it had reached, so
            // the scale is put back to 1.
            m_prealnamebtn->stopAllActions();
            m_prealnamebtn->setScale(1.0f);
        }
    }
    showAll({m_prealnamebtn}, true);
    // The flag is cleared right after the event is sent, so one request gives one event however
    // often the refresh runs.
    if (data->realNameEventPending) {
        SDKManager::RealNameEvent(0);
        data->realNameEventPending = false;
    }
}

// Compares the diamonds saved with the target of the current row. It also runs after a payout,
// from showPayPrize, so the label and the pulse follow the new state at once.
void MainScene::updatePigView() {
    // The first break has a target of its own; every later one shares the second row's.
    int row = std::min(activityValue("PigIndex"), 1);
    // PigIndex 0 reads row 0, and 1 or 5 both read row 1. Only a negative index gets here, and it
    // falls back to row 0 with a warning instead of asking for a row that cannot exist.
    if (row < 0) {
        Log::warn("Data",
                  "activitydata \"PigIndex\" %d is below 0: the piggy bank's target is read from row 0", row);
        row = 0;
    }
    const VariantMap& storage = DataManager::shareDataManager()->requireMainConfigItemRow("PigStorage", row);
    const int target = ConfigValue::require(storage, "diamond", "PigStorage").asInt();
    const int saved = activityValue("PigCur");
    if (m_ppignum) m_ppignum->setString(std::to_string(saved) + "/" + std::to_string(target));
    // Reaching the target counts as full: with a target of 500, 499 stops the pulse and hides the
    // dot, while 500 starts both.
    if (saved < target) {
        if (m_ppigbtn) {
            m_ppigbtn->stopAllActions();
            m_ppigbtn->setScale(1.0f);
        }
        showAll({m_ppigtipdot}, false);
    } else {
        showAll({m_ppigtipdot}, true);
        keepPulsing(m_ppigbtn);
    }
}

void MainScene::updateYiYuan() {
    // Shown only while YiYuanRec is 0; showPayPrize calls this again after the matching purchase.
    showAll({m_poneyuanbtn}, activityValue("YiYuanRec") == 0);
}
