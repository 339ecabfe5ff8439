/*
 * Draws the sprint from the shared activity row and turns taps into a claim or a jump to the next
 * level. updateUi reads the row afresh at each call and decides what the main button does, so a
 * change to the row shows up after the next redraw. A claim goes through prizeBtnClick, which
 * checks the row again, pays, redraws and reports to the host. Two events drive the rest: one
 * refreshes the countdown, the other the whole view.
 */
#include "meta/SprintView.h"

#include <iterator>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/ComActDisplay.h"
#include "meta/ComActPrize.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kRow = "comactdata";
// The host's reports of the sprint: kind 1 go, 3 a tier claimed.
constexpr int kGoReport = 1;
constexpr int kClaimReport = 3;

// By "sprinttype": customers, dishes, gold.
struct SprintKind {
    const char* icon;
    const char* describe;
};
// The position is the "sprinttype" value, so the order matters: type 0 takes the first picture and
// "text1029".
const SprintKind kKinds[] = {
    {"AllRes/Picture/CommonActivity/CommonAcitivty21.png", "text1029"},
    {"AllRes/Picture/CommonActivity/CommonAcitivty22.png", "text1030"},
    {"AllRes/Picture/CommonActivity/CommonAcitivty25.png", "text1031"},
};

int column(const VariantMap& row, const std::string& name) {
    return ConfigValue::require(row, name, kRow).asInt();
}

// Tiers count from 0 in the code and from 1 in the row and the layout: tier 0 with "sprintrec"
// gives "sprintrec1".
std::string tierKey(const char* prefix, int tier) {
    return prefix + std::to_string(tier + 1);
}

template <typename T>
T* widget(Node* root, const std::string& name) {
    return UiManager::GetWidgetByName<T>(root, name, SprintView::kLayout);
}

// The chest of a tier as the button's only picture.
void showChest(Button* button, int tier, bool received) {
    if (!button) return;
    button->setUnifySizeEnabled(true);
    // The last tier, index 2, asks for its own kind of chest.
    button->loadTextures(ComActDisplay::chest(tier == SprintView::kTiers - 1, received), "", "");
}

}  // namespace

Node* SprintView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<SprintView>(
        kLayout, [&values](SprintView& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool SprintView::initwithWithVec(Node* root, const ViewArgs&) {
    SDKManager::hideNative();
    SDKManager::hideBanner();
    m_prootnode = root;
    if (auto* close = widget<Button>(root, "CloseBtn"))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    m_picon = widget<ImageView>(root, "Icon");
    m_pdescribelabel = widget<TextBMFont>(root, "Describe_Label");
    m_ptimelab = widget<TextAtlas>(root, "TimeLab");
    m_pprocess = widget<LoadingBar>(root, "Process");
    m_pprocesslab = widget<TextBMFont>(root, "ProcessLab");
    for (int tier = 0; tier < kTiers; ++tier) {
        m_pprizebutton[tier] = widget<Button>(root, tierKey("PrizeButton", tier));
        m_ptarget[tier] = widget<TextBMFont>(root, tierKey("Target", tier));
        m_pfinishimage[tier] = widget<ImageView>(root, tierKey("Finish_Image", tier));
        if (m_pprizebutton[tier])
            m_pprizebutton[tier]->addClickEventListener([this, tier](Ref*) {
                // Tested before the sound, so a tap during the closing is silent as well as
                // without effect.
                if (isClosing()) return;
                playTapSound();
                prizeBtnClick(tier);
            });
    }
    m_pokbutton = widget<Button>(root, "Ok_Button");
    m_poklabel = widget<TextBMFont>(root, "Ok_Label");
    updateUi();
    return true;
}

void SprintView::updateUi() {
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    // The values are dropped; the loop makes sure the row has these columns before anything is
    // drawn.
    for (const char* name : {"sprintopen", "sprintduration", "sprintinterval", "sprintindex", "sprintstart"})
        ConfigValue::require(row, name, kRow);
    const int current = column(row, "sprintcur");
    int targets[kTiers];
    bool received[kTiers];
    for (int tier = 0; tier < kTiers; ++tier) {
        targets[tier] = column(row, tierKey("sprinttarget", tier));
        received[tier] = column(row, tierKey("sprintrec", tier)) != 0;
        ComActDisplay::setText(m_ptarget[tier], std::to_string(targets[tier]));
    }
    const int kind = column(row, "sprinttype");
    // A type outside the table leaves the icon and the description as they were instead of reading
    // past its end.
    if (kind >= 0 && kind < static_cast<int>(std::size(kKinds))) {
        WidgetLook::showSized(m_picon, kKinds[kind].icon);
        UiManager::setBMFontValue(m_pdescribelabel, kKinds[kind].describe);
    }
    updateTime();
    // The bar runs to the third target, so reaching the first or second tier fills it partly.
    ComActDisplay::showProgress(m_pprocess, m_pprocesslab, current, targets[kTiers - 1]);

    const bool allReceived = received[0] && received[1] && received[2];
    for (int tier = 0; tier < kTiers; ++tier) {
        showChest(m_pprizebutton[tier], tier, allReceived || received[tier]);
        if (m_pfinishimage[tier]) m_pfinishimage[tier]->setVisible(allReceived || received[tier]);
    }
    if (!m_pokbutton) return;
    if (allReceived) {
        UiManager::setBMFontValue(m_poklabel, "text907");
        m_pokbutton->setEnabled(false);
        return;
    }
    // Needed because an earlier drawing may have switched the button off when all three tiers were
    // received.
    m_pokbutton->setEnabled(true);
    // The lowest tier reached and not received, as the row stands now; the button's action is set anew at
    // every drawing.
    int claim = -1;
    // Going downwards lets a lower tier overwrite a higher one. With targets 10, 20 and 30,
    // progress 25 and the first tier received, tier 2 fails, tier 1 sets claim to 1 and tier 0 is
    // skipped, so 1 remains.
    for (int tier = kTiers - 1; tier >= 0; --tier)
        if (!received[tier] && current >= targets[tier]) claim = tier;
    if (claim >= 0) {
        UiManager::setBMFontValue(m_poklabel, "text182");
        m_pokbutton->addClickEventListener([this, claim](Ref*) {
            if (isClosing()) return;
            playTapSound();
            prizeBtnClick(claim);
        });
    } else {
        UiManager::setBMFontValue(m_poklabel, "text1040");
        m_pokbutton->addClickEventListener([this](Ref*) { goToLevel(); });
    }
}

// Kept apart from updateUi so that a time event redraws the countdown alone.
void SprintView::updateTime() {
    ComActDisplay::setText(
        m_ptimelab, ComActDisplay::windowLeft(GlobalData::shareGlobalData()->getComActData(), "sprint"));
}

// Checks the row itself rather than relying on the caller, because the chest buttons call it
// whatever the state of their tier; a refused claim returns without a message.
void SprintView::prizeBtnClick(int tier) {
    if (tier < 0 || tier >= kTiers) return;
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    const int current = column(row, "sprintcur");
    if (current < column(row, tierKey("sprinttarget", tier)) || column(row, tierKey("sprintrec", tier)) == 1)
        return;
    // The prize row counts from 0, while the received column and the host's report count from 1:
    // tier 1 reads row 1, writes "sprintrec2" and reports 2.
    const VariantMap& prize = DataManager::shareDataManager()->requireMainConfigItemRow(
        "sprintactivity", static_cast<size_t>(tier));
    const int gold = ConfigValue::require(prize, "gold", "continuousconfig sprintactivity").asInt();
    const int diamonds = ConfigValue::require(prize, "diamond", "continuousconfig sprintactivity").asInt();
    ComActPrize::pay(tierKey("sprintrec", tier), gold, diamonds);
    // Redrawn after the payment, so the chest shows as received and the main button moves on to
    // the next claim, the way to a level, or its disabled state.
    updateUi();
    SDKManager::ComActChallengeEvent(kClaimReport, tier + 1);
}

void SprintView::goToLevel() {
    if (isClosing()) return;
    playTapSound();
    const int shop = GlobalData::shareGlobalData()->getUnPassshopdata()[0];
    // With -1 there is no shop to open, and the view stays open.
    if (shop == -1) return;
    // CloseUI acts on the view on top, so it comes before the shop menu is opened.
    UiManager::CloseUI(0.0f);
    ComActDisplay::openShopMenu(shop);
    SDKManager::ComActChallengeEvent(kGoReport, 0);
}

void SprintView::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateTime(); });
    listen("Event_UpdateSprintView", [this](EventCustom*) { updateUi(); });
}

void SprintView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
