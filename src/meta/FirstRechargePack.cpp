/*
 * Offers a gift that is unlocked by a purchase made elsewhere. One button has two roles: it opens
 * the charge shop until a purchase is known, then armCollect makes it a collect button, either at
 * opening or when a purchase event arrives. collect pays the gift and raises m_breceived, so that
 * the close of the prize pop-up also closes the pack. analysisdata reports opening, collection and
 * closing from the state at that moment.
 */
#include "meta/FirstRechargePack.h"

#include <cstdint>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kAnalyticsKind = 3;
constexpr float kPulseStep = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr int64_t kDay = 86400;

// Per language index 0 to 4: the title, the description and the gift mark.
struct GiftPictures {
    const char* title;
    const char* description;
    const char* give;
};
// Indexed directly by languageIndex without a range check, so the entries must stay in that order
// and a new language index needs its own entry here.
const GiftPictures kPictures[] = {
    {"AllRes/Picture/GiftsActivities/gift50.png", "AllRes/Picture/GiftsActivities/gift51.png",
     "AllRes/Picture/GiftsActivities/gift16.png"},
    {"AllRes/Picture/GiftsActivities/gift4.png", "AllRes/Picture/GiftsActivities/gift8.png",
     "AllRes/Picture/GiftsActivities/gift16.png"},
    {"AllRes/Picture/GiftsActivities/gift5.png", "AllRes/Picture/GiftsActivities/gift9.png",
     "AllRes/Picture/GiftsActivities/gift17.png"},
    {"AllRes/Picture/GiftsActivities/gift7.png", "AllRes/Picture/GiftsActivities/gift11.png",
     "AllRes/Picture/GiftsActivities/gift14.png"},
    {"AllRes/Picture/GiftsActivities/gift6.png", "AllRes/Picture/GiftsActivities/gift10.png",
     "AllRes/Picture/GiftsActivities/gift15.png"},
};

// Shared by the opening and by collect, so the amounts shown and the amounts paid come from the
// same row.
const VariantMap& giftRow() {
    return DataManager::shareDataManager()->requireMainConfigItemRow(FirstRechargePack::kGroup, 0);
}

int amountOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

}  // namespace

Node* FirstRechargePack::createWithVec(ViewArgs values) {
    const int openType = values.at(0).asInt();
    const int fromButton = values.at(1).asInt();
    return ViewBuilder::build<FirstRechargePack>(kLayout,
                                                 [openType, fromButton](FirstRechargePack& view, Node* root) {
                                                     return view.initwithWithVec(root, openType, fromButton);
                                                 });
}

bool FirstRechargePack::initwithWithVec(Node* root, int openType, int fromButton) {
    m_breceived = false;
    m_nopentype = openType;
    m_nfrombutton = fromButton;
    openPack(root, openType, kNoInterstitial, kLayout);
    const VariantMap& row = giftRow();

    const GiftPictures& pictures = kPictures[languageIndex(kLayout)];
    showPicture(UiManager::GetWidgetByName<ImageView>(root, "Title_Image", kLayout), pictures.title);
    showPicture(UiManager::GetWidgetByName<ImageView>(root, "Des_Image", kLayout), pictures.description);
    showPicture(UiManager::GetWidgetByName<ImageView>(root, "Give_Image", kLayout), pictures.give);
    showAmount(root, "Num_Label1", amountOf(row, "gold"), kLayout);
    showAmount(root, "Num_Label2", amountOf(row, "diamond"), kLayout);

    m_prechargebtn = UiManager::GetWidgetByName<Button>(root, "Recharge_Button", kLayout);
    m_prechargelabel = UiManager::GetWidgetByName<TextBMFont>(root, "Recharge_Label", kLayout);
    const VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int largestPurchase = player.at("Maxrecharge").asInt();
    player.at("FirstPayindex");  // required here, reported later
    // The amount is in cents, so 0 means nothing was ever bought, and a single purchase of 99 is
    // enough to start with the collect button.
    if (largestPurchase < 1) {
        UiManager::setBMFontValue(m_prechargelabel, "text434");
        if (m_prechargebtn)
            m_prechargebtn->addClickEventListener([](Ref*) {
                playTapSound();
                // The pack is not closed here, so a purchase made in the shop can still reach its
                // listener and turn this button into the collect button.
                UiManager::ShowUI("ChargeShop/ChargeShopView.csb", {Variant(1)}, CloseType::Code, 2.0f);
            });
    } else {
        armCollect(true);
    }
    setUpUIWithData();
    return true;
}

void FirstRechargePack::setUpUIWithData() {
    SDKManager::ActivityEvent(kAnalyticsKind, 0, m_nopentype);
    analysisdata(0);
}

// Can run more than once, as it is called again for a purchase event while the pack is open. The
// label is set before the button test, so it changes even if the layout has no button.
void FirstRechargePack::armCollect(bool report) {
    UiManager::setBMFontValue(m_prechargelabel, "text178");
    if (!m_prechargebtn) return;
    // A button already pulsing keeps its one pulse.
    if (m_prechargebtn->getNumberOfRunningActions() == 0)
        CommonMethod::PlayPopOutAndIn(m_prechargebtn, -1, kPulseStep, kPulseScale);
    m_prechargebtn->addClickEventListener([this, report](Ref*) { collect(report); });
}

void FirstRechargePack::collect(bool report) {
    playTapSound();
    const VariantMap& row = giftRow();
    const int gold = amountOf(row, "gold");
    const int diamonds = amountOf(row, "diamond");
    GlobalData* data = GlobalData::shareGlobalData();
    {
        // The gift and the offer's end reach the save together.
        SaveWriteGroup group;
        data->updateUserData(gold, diamonds, 0);
        // Set before the prize pop-up is shown, because the listener for that pop-up's closing
        // tests it to decide whether the pack closes too.
        m_breceived = true;
        data->getActivityData().at("NewActivitystatus") = 0;
        data->FlushActivityData(true);
    }
    if (m_prechargebtn) {
        // Blocks a second collection while the prize pop-up is up. The pulse is stopped before the
        // scale is reset; otherwise it would go on changing the scale, or leave the button at a
        // size between 1.0 and 1.3.
        m_prechargebtn->setEnabled(false);
        m_prechargebtn->stopAllActions();
        m_prechargebtn->setScale(1.0f);
    }
    UiManager::ShowCommonPrize(gold, diamonds);
    // Comes after the status was set to 0, so this report carries 1 as its collected value.
    if (report) analysisdata(1);
}

// Reads the values afresh on each call, so the three reports of one visit can differ. The entries
// read with at must exist, even for a player who has bought nothing.
void FirstRechargePack::analysisdata(int kind) {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    const int gold = player.at("glod").asInt();
    const int diamonds = player.at("diamond").asInt();
    const int spent = player.at("costdollar").asInt();
    const int largestPurchase = player.at("Maxrecharge").asInt();
    int openings = player.at("newpccount").asInt();
    if (m_nfrombutton == 1) {
        // Added in 64 bits and then clamped, so a stored count at the top of the int range stays
        // there instead of overflowing.
        openings = clampToInt(static_cast<int64_t>(openings) + 1);
        player["newpccount"] = openings;
        data->FlushUserData(true);
    }
    const std::vector<int> newest = data->getNewestshopdata();
    const VariantMap& countdown = data->getCountDownData();
    const int64_t registered = data->getStoredMoment(countdown, "Registertime");
    const int logins = countdown.at("logincount").asInt();
    // Inverted on purpose: status 0 marks the offer as done and is reported as 1, while any other
    // status is reported as 0.
    const int collected = data->getActivityData().at("NewActivitystatus").asInt() == 0 ? 1 : 0;
    const int firstPayIndex = player.at("FirstPayindex").asInt();
    // Whole days, rounded toward zero: 200000 seconds after registration gives 2. The saturating
    // subtraction keeps an extreme stored time from overflowing.
    const int64_t days = subtractSaturated<int64_t>(DateUtils::getCurrentTime(), registered) / kDay;
    // Some values are condensed on the way: 499 cents spent are sent as 4, and newest shop data of
    // 2 and 5 as 2 * 40 + 5 = 85. That product is also computed in 64 bits before clamping, and
    // the vector must hold at least two numbers.
    SDKManager::FirstChargeAnalysis(
        kind, m_nfrombutton, largestPurchase > 0 ? 1 : 0, firstPayIndex, spent / 100, openings,
        clampToInt(static_cast<int64_t>(newest[0]) * 40 + newest[1]), clampToInt(days), logins,
        truncateToWhole<int>(data->secondsSinceLoad), gold, diamonds, collected);
}

void FirstRechargePack::registerEventDispatcher() {
    // Whatever was bought: the player has paid now.
    listen("Event_PaySuccessOver", [this](EventCustom*) { armCollect(false); });
    listen("Event_CloseCommonPrizeView", [this](EventCustom*) {
        // Prize pop-ups can close for other reasons, so the pack follows only after its own gift
        // was collected.
        if (m_breceived) UiManager::CloseUI(0.0f);
    });
}

void FirstRechargePack::CloseCallBack() {
    // Reported before the base class handles the close, so the closing report is out before other
    // views can react.
    analysisdata(2);
    RechargePack::CloseCallBack();
}
