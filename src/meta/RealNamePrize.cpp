/*
 * Offers the reward for the host's registration and pays it through a single button. Opening fills
 * in the texts and the reward amounts, and the button's label follows the host's registration
 * state, read again on each "Event_RegisterRealName". A tap goes one of two ways: unregistered, it
 * starts the host's registration or shows the tip; registered, it closes the view and pays. The
 * stored "RealNameState" guards the payment across openings, the accepted close request guards it
 * within one.
 */
#include "meta/RealNamePrize.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kGroup = "RealName";
const char* const kTable = "continuousconfig RealName";

// The analytics steps of the registration.
constexpr int kOpened = 1;
constexpr int kAsked = 2;
constexpr int kCollected = 3;

// The host channels: 0 and 1 run the host's registration, 2 shows the tip instead.
constexpr int kTipChannel = 2;

// 0 while the reward is still to be paid; recPrize sets it to 1.
int realNameState() {
    return ConfigValue::require(GlobalData::shareGlobalData()->getActivityData(), "RealNameState",
                                "activitydata")
        .asInt();
}

// A layout without the named label simply shows no amount. 50 reads "X50".
void showAmount(Node* root, const char* name, int amount) {
    if (auto* label = UiManager::GetWidgetByName<TextBMFont>(root, name, RealNamePrize::kLayout))
        label->setString("X" + std::to_string(amount));
}

}  // namespace

Node* RealNamePrize::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<RealNamePrize>(
        kLayout, [](RealNamePrize& view, Node* root) { return view.initwithWithVec(root); });
}

bool RealNamePrize::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text999");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Des", kLayout), "text1001");
    // Row 0 of the group recPrize also pays from, so the amounts on show are the amounts paid.
    const VariantMap& reward = DataManager::shareDataManager()->requireMainConfigItemRow(kGroup, 0);
    showAmount(root, "Num1", ConfigValue::read(reward, "gold").asInt());
    showAmount(root, "Num2", ConfigValue::read(reward, "diamond").asInt());
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    m_pchargelabel = UiManager::GetWidgetByName<TextBMFont>(root, "Charge_Label", kLayout);
    if (auto* charge = UiManager::GetWidgetByName<Button>(root, "Charge_Button", kLayout))
        charge->addClickEventListener([this](Ref*) { this->charge(); });
    updateUI();
    SDKManager::RealNameEvent(kOpened);
    return true;
}

void RealNamePrize::registerEventDispatcher() {
    // The registration runs in the host, so while the view stays open this event is what brings
    // the label up to date.
    listen("Event_RegisterRealName", [this](EventCustom*) { updateUI(); });
}

void RealNamePrize::updateUI() {
    UiManager::setBMFontValue(m_pchargelabel, SDKManager::hasRegisterRealName() ? "text2" : "text434");
}

// The registration state is asked anew on each tap rather than inferred from the label, so a
// player who registered since the last updateUI is paid at once. Once the reward is collected, a
// tap only makes its sound.
void RealNamePrize::charge() {
    playTapSound();
    if (realNameState() != 0) return;
    if (SDKManager::hasRegisterRealName()) {
        // Paid once: a second tap while the view shrinks finds it closing.
        if (askToClose()) recPrize();
        return;
    }
    // Channels other than 0, 1 and 2 fall through both branches: no step is reported and nothing
    // opens.
    const int channel = SDKManager::getChannelName();
    if (channel == 0 || channel == 1) {
        SDKManager::RealNameEvent(kAsked);
        SDKManager::gotoRegisterRealName();
    } else if (channel == kTipChannel) {
        SDKManager::RealNameEvent(kAsked);
        UiManager::ShowUI(kTipLayout, {}, CloseType::Code, 2.0f);
    }
}

// Does not look at "RealNameState" itself: the caller must have found it 0 and had its close
// request accepted. Both amounts are read before anything is credited.
void RealNamePrize::recPrize() {
    const VariantMap& reward = DataManager::shareDataManager()->requireMainConfigItemRow(kGroup, 0);
    const int diamonds = ConfigValue::require(reward, "diamond", kTable).asInt();
    const int gold = ConfigValue::require(reward, "gold", kTable).asInt();
    GlobalData* data = GlobalData::shareGlobalData();
    {
        // The reward and its collected mark reach the save together.
        SaveWriteGroup group;
        // Gold comes before diamonds here and in the call below. Both are plain ints, so a swap
        // would compile and pay the wrong amounts.
        data->updateUserData(gold, diamonds, 0);
        UiManager::ShowCommonPrize(gold, diamonds);
        data->getActivityData()["RealNameState"] = 1;
        data->FlushActivityData(true);
    }
    // Reported and posted after the group's block has ended, so listeners find the reward credited
    // and the mark set.
    SDKManager::RealNameEvent(kCollected);
    postEvent("Event_RecRealName");
}

void RealNamePrize::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
