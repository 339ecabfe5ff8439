/*
 * Binds the dialog's widgets, works out on opening whether the rebate is shown, and reports the
 * player's choice only once the dialog closes. initwithWithVec sets the currency first, because
 * the tip text and the rebate both depend on it, and hides the rebate widgets before
 * generateCountDownData may show them. A tap on the confirm button only sets m_bgocharge and
 * starts the closing; CloseCallBack then reads that flag.
 */
#include "meta/GoChargeShopPrompt.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "meta/ChargeRebate.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

TextBMFont* labelOf(Node* root, const char* name) {
    return UiManager::GetWidgetByName<TextBMFont>(root, name, GoChargeShopPrompt::kLayout);
}

}  // namespace

Node* GoChargeShopPrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<GoChargeShopPrompt>(kLayout, [&values](GoChargeShopPrompt& view, Node* root) {
        return view.initwithWithVec(root, values);
    });
}

bool GoChargeShopPrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    m_prootnode = root;
    // Folds every non-zero value to 1, so 2 or -1 also means diamonds; the rebate and the posted
    // event get only 0 or 1.
    m_ntype = values.at(0).asInt() == 0 ? 0 : 1;
    m_bgocharge = false;
    m_photbg = UiManager::GetWidgetByName<Node>(root, "HotBg_Image", kLayout);
    UiManager::setBMFontValue(labelOf(root, "Tip_FontLabel1"), m_ntype == 0 ? "text980" : "text981");
    UiManager::setBMFontValue(labelOf(root, "Tip_FontLabel2"), "text982");
    m_pdiscountlabel = labelOf(root, "Discount_FontLabel");
    UiManager::setBMFontValue(m_pdiscountlabel, "text984");
    if (m_photbg) m_photbg->setVisible(false);
    if (m_pdiscountlabel) m_pdiscountlabel->setVisible(false);

    if (auto* cancel = UiManager::GetWidgetByName<Button>(root, "Cancel_Button", kLayout)) {
        cancel->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
        UiManager::setBMFontValue(labelOf(cancel, "Cancel_Label"), "text955");
    }
    if (auto* go = UiManager::GetWidgetByName<Button>(root, "Confirm_Button", kLayout)) {
        go->addClickEventListener([this](Ref*) { confirm(); });
        UiManager::setBMFontValue(labelOf(go, "Confirm_Label"), "text983");
    }
    generateCountDownData();
    return true;
}

void GoChargeShopPrompt::confirm() {
    // A tap while the dialog already shrinks away (after Cancel) does not turn it into a way to the shop.
    if (isClosing()) return;
    m_bgocharge = true;
    askToClose(TapSound::Before);
}

void GoChargeShopPrompt::generateCountDownData() {
    ChargeRebate rebate(m_ntype);
    const VariantMap& last = DataManager::shareDataManager()->requireMainConfigItemRow(
        rebate.goodsGroup(), ChargeRebate::kRebateRow);
    const int length = ConfigValue::read(last, "time").asInt();
    if (rebate.flag() != 0) {
        // With 0 seconds left the rebate still shows; below 0 it ends, and this opening does not
        // roll a new one.
        if (rebate.secondsLeft(length) >= 0)
            showRebate();
        else
            rebate.end();  // the next opening may roll a new one
        return;
    }
    if (rebate.roll(length)) showRebate();
}

void GoChargeShopPrompt::showRebate() {
    if (m_photbg) m_photbg->setVisible(true);
    if (m_pdiscountlabel) m_pdiscountlabel->setVisible(true);
}

void GoChargeShopPrompt::CloseCallBack() {
    if (!m_bgocharge) return;
    // The event gets the address of this local copy, which is gone once the method returns.
    int currency = m_ntype;
    postEvent("Event_GoToCharge");
    postEvent("Event_UserDataMoneyLack", &currency);
}
