/*
 * Shows the piggy bank from the activity data and lets the player break it. Init looks the widgets
 * up once, wires the buttons and calls updateUI, which reads its figures afresh and so can run
 * again after each success event. The number of breaks done steers both halves: updateUI picks the
 * tier and the button's condition by it, and breakPig chooses between a grant on the spot and a
 * request to the host.
 */
#include "meta/PigView.h"

#include <algorithm>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Size.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/PigDesView.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kGroup = "PigStorage";
constexpr int kMostLostShown = 99;  // two digits
// Sizes of "tipbg1": the first once a break has been done, the second while the free break is
// still open.
const Size kPaidTipSize(210.0f, 65.0f);
const Size kFreeTipSize(160.0f, 65.0f);

VariantMap& activity() {
    return GlobalData::shareGlobalData()->getActivityData();
}

// Breaks done so far; a count below 0 in the save reads as none (logged), the first row's tier.
int breaksDone() {
    const int breaks = activity().at("PigIndex").asInt();
    if (breaks >= 0) return breaks;
    Log::warn("UI", "%s: activitydata \"PigIndex\" %d is below 0; read as 0", PigView::kLayout, breaks);
    return 0;
}

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

Node* PigView::createWithVec(ViewArgs /*values*/) {
    return ViewBuilder::build<PigView>(kLayout,
                                       [](PigView& view, Node* root) { return view.initwithWithVec(root); });
}

bool PigView::initwithWithVec(Node* root) {
    SDKManager::hideNative();
    m_prootnode = root;
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text1000");
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "FullDes", kLayout), "text1002");

    m_pcurlabel = UiManager::GetWidgetByName<TextBMFont>(root, "CurNum", kLayout);
    m_ploselabel = UiManager::GetWidgetByName<TextBMFont>(root, "LoseNum", kLayout);
    m_pdeslabel = UiManager::GetWidgetByName<TextBMFont>(root, "Des", kLayout);
    m_pchargelabel = UiManager::GetWidgetByName<TextBMFont>(root, "Charge_Label", kLayout);
    m_ptipbg = UiManager::GetWidgetByName<Node>(root, "tipbg1", kLayout);
    m_plosemark = UiManager::GetWidgetByName<Node>(root, "Lose", kLayout);
    m_pfullmark = UiManager::GetWidgetByName<Node>(root, "FullBg", kLayout);
    m_pchargebutton = UiManager::GetWidgetByName<Button>(root, "Charge_Button", kLayout);

    if (m_pchargebutton) m_pchargebutton->addClickEventListener([this](Ref*) { breakPig(); });
    if (auto* describe = UiManager::GetWidgetByName<Button>(root, "Describe_Button", kLayout))
        describe->addClickEventListener([](Ref*) {
            playTapSound();
            UiManager::ShowUI(PigDesView::kLayout, {}, CloseType::Code, 2.0f);
        });
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });

    // Has to follow the lookups, since updateUI writes through the pointers they fill and skips
    // the null ones.
    updateUI();
    SDKManager::PigEnterEvent();
    return true;
}

void PigView::updateUI() {
    const int breaks = breaksDone();
    // Row 0 serves the first break and row 1 every later one: 0 breaks give row 0, while 1 and 5
    // breaks both give row 1. breaksDone never returns a negative number, which the cast would
    // turn into a huge index.
    const VariantMap& tier = DataManager::shareDataManager()->requireMainConfigItemRow(
        kGroup, static_cast<size_t>(std::min(breaks, 1)));
    const int capacity = ConfigValue::read(tier, "diamond").asInt();
    const double price = static_cast<double>(ConfigValue::read(tier, "money").asFloat());
    const int stored = activity().at("PigCur").asInt();
    const int lost = activity().at("PigLose").asInt();
    // Reaching the capacity is enough, and more counts as full too: with a capacity of 100, both
    // 100 and 120 stored are full, 99 is not.
    const bool full = stored >= capacity;

    if (m_pcurlabel) m_pcurlabel->setString(std::to_string(stored) + "/" + std::to_string(capacity));
    // Caps the display alone: 250 lost shows as 99 and the saved count keeps its value.
    UiManager::setFormatBMFontValue(m_ploselabel, "text1003", std::min(lost, kMostLostShown));
    UiManager::setFormatBMFontValue(m_pdeslabel, "text997", capacity);
    // Each branch sets the tip size, both marks, the label and the button state, so a redraw after
    // the first break leaves nothing of the free look behind. Something set in one branch only
    // would linger.
    if (breaks >= 1) {
        if (m_ptipbg) m_ptipbg->setContentSize(kPaidTipSize);
        if (m_pchargebutton) m_pchargebutton->setEnabled(stored >= 1);
        showNode(m_plosemark, full);
        showNode(m_pfullmark, full);
        UiManager::setFormatBMFontValue(m_pchargelabel, "text1007", price);
    } else {
        UiManager::setBMFontValue(m_pchargelabel, "text1004");
        if (m_ptipbg) m_ptipbg->setContentSize(kFreeTipSize);
        // Before the first break both marks stay hidden even when the pig is full; fullness then
        // shows through the enabled button.
        showNode(m_plosemark, false);
        showNode(m_pfullmark, false);
        if (m_pchargebutton) m_pchargebutton->setEnabled(full);
    }
}

// Does not test the stored amount itself: updateUI decides that by enabling or disabling the
// button. The break count is read at the tap, not remembered from the last redraw.
void PigView::breakPig() {
    playTapSound();
    // The first break is a gift: granted here at once, never asked of the host.
    if (breaksDone() != 0)
        SDKManager::PayItem(kPayIndex);
    else
        GlobalData::shareGlobalData()->PayOkCallBack(kPayIndex, true);
}

void PigView::registerEventDispatcher() {
    // The index in the event is not compared, since updateUI only reads and draws; after an
    // unrelated purchase it shows the same figures again.
    listen("Event_PaySuccessOver", [this](EventCustom*) { updateUI(); });
}

void PigView::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
