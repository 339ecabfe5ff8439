/*
 * Draws the limited-time tab from the common-activity row and handles its taps. updateLimitTimeAct
 * checks the row, flips the frame to this tab, then stacks the open panels from the top and puts
 * the caption in the next free place. drawCollect wires its button to claimCollect or goToCollect
 * according to progress, whereas drawSprint only shows the state of three tiers, and openSprint
 * hands over to the sprint view. A claim pays first and then redraws, because the drawing takes
 * its progress and marks from the row.
 */
#include <initializer_list>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/ComActDisplay.h"
#include "meta/ComActPrize.h"
#include "meta/CommonActivity.h"
#include "meta/SprintView.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kRow = "comactdata";
constexpr float kViewDelay = 2.0f;
constexpr int kOpen = 1;
constexpr int kReceived = 1;
// The host's reports of the collect activity: kind 1 go, 3 claimed.
constexpr int kCollectGoReport = 1;
constexpr int kCollectClaimReport = 3;

int column(const VariantMap& row, const std::string& name) {
    return ConfigValue::require(row, name, kRow).asInt();
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void placeAt(Node* node, float y) {
    if (node) node->setPositionY(y);
}

// The collect task's text by "collecttype", the sprint's by "sprinttype"; another type leaves the label.
void describe(TextBMFont* label, std::initializer_list<const char*> keys, int type, int target) {
    if (type >= 0 && type < static_cast<int>(keys.size()))
        UiManager::setFormatBMFontValue(label, *(keys.begin() + type), target);
}

}  // namespace

void CommonActivity::updateLimitTimeAct() {
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    // The columns are required whether or not their window is open, and before any widget changes,
    // so a missing one stops the drawing before it has begun.
    for (const char* name :
         {"collectopen",    "collecttype",    "collectduration", "collectinterval", "collectcur",
          "collecttarget",  "collectrec",     "collectindex",    "sprintopen",      "sprinttype",
          "sprintduration", "sprintinterval", "sprintcur",       "sprinttarget1",   "sprinttarget2",
          "sprinttarget3",  "sprintrec1",     "sprintrec2",      "sprintrec3",      "sprintindex",
          "collectstart",   "sprintstart"})
        ConfigValue::require(row, name, kRow);

    UiManager::setBMFontValue(m_ptitlelabel, "text1038");
    for (Node* hidden : std::initializer_list<Node*>{m_pscrollpanel1, m_pswitcharrowimage1, m_pleftbgimage1})
        show(hidden, false);
    for (Node* shown : std::initializer_list<Node*>{m_pscrollpanel2, m_pswitcharrowimage2, m_pleftbgimage2})
        show(shown, true);
    if (m_pswitchdeslab1) m_pswitchdeslab1->setColor(Color3B(255, 255, 255));
    if (m_pswitchdeslab2) m_pswitchdeslab2->setColor(Color3B(255, 0, 0));

    // Counts the panels shown so far and so indexes kStackY. With both open, collect stands at
    // 374, sprint at 188 and the caption at 50; with only the sprint open, it takes 374 and the
    // caption 188; with none, the caption moves up to 374.
    int panels = 0;
    const bool collect = column(row, "collectopen") == kOpen;
    show(m_pbgimage1, collect);
    if (collect) drawCollect(row, kStackY[panels++]);
    const bool sprint = column(row, "sprintopen") == kOpen;
    show(m_pbgimage2, sprint);
    if (sprint) drawSprint(row, kStackY[panels++]);
    placeAt(m_pdeslab2, kStackY[panels]);
}

void CommonActivity::drawCollect(const VariantMap& row, float y) {
    placeAt(m_pbgimage1, y);
    // The title comes from the stored user settings, not from the activity row.
    if (m_ptitle1) m_ptitle1->setString(UserDefault::getInstance()->getStringForKey("coltitle"));
    const int current = column(row, "collectcur");
    const int target = column(row, "collecttarget");
    describe(m_pdes1, {"text1019", "text1020", "text1021", "text1022"}, column(row, "collecttype"), target);
    ComActDisplay::setText(m_pcollectlefttime, ComActDisplay::windowLeft(row, "collect"));
    ComActDisplay::showProgress(m_pprocess1, m_pprocesslab1, current, target);

    // A mark of 1 is claimed and 0 is not; any other value leaves the picture, caption and button
    // as they were.
    switch (column(row, "collectrec")) {
        case kReceived:
            WidgetLook::showSized(m_pprizeimage1, ComActDisplay::chest(true, true));
            UiManager::setBMFontValue(m_preclab1, "text907");
            if (m_precbutton1) m_precbutton1->setEnabled(false);
            break;
        case 0: {
            WidgetLook::showSized(m_pprizeimage1, ComActDisplay::chest(true, false));
            if (!m_precbutton1) break;
            // A new window's activity comes back to a button that was claimed.
            m_precbutton1->setEnabled(true);
            // Progress decides what a tap does: at 4 of 5 it sends the player off to collect more,
            // at 5 of 5 it claims.
            if (current < target) {
                UiManager::setBMFontValue(m_preclab1, "text1039");
                m_precbutton1->addClickEventListener([this](Ref*) { goToCollect(); });
                break;
            }
            UiManager::setBMFontValue(m_preclab1, "text182");
            // The prize row is looked up only once the target is reached, and its amounts are
            // captured for the tap.
            const VariantMap& prize =
                DataManager::shareDataManager()->requireMainConfigItemRow("collectactivity", 0);
            const int gold = ConfigValue::read(prize, "gold").asInt();
            const int diamonds = ConfigValue::read(prize, "diamond").asInt();
            m_precbutton1->addClickEventListener(
                [this, gold, diamonds](Ref*) { claimCollect(gold, diamonds); });
            break;
        }
        default:
            break;
    }
}

void CommonActivity::drawSprint(const VariantMap& row, float y) {
    placeAt(m_pbgimage2, y);
    UiManager::setBMFontValue(m_ptitle2, "text1025");
    const int current = column(row, "sprintcur");
    // The bar and the description both use the third tier's target, so the bar is full only when
    // the last tier is reached.
    const int top = column(row, "sprinttarget3");
    describe(m_pdes2, {"text1026", "text1027", "text1028"}, column(row, "sprinttype"), top);
    ComActDisplay::setText(m_plefttime2, ComActDisplay::windowLeft(row, "sprint"));
    ComActDisplay::showProgress(m_pprocess2, m_pprocesslab2, current, top);

    // All tiers are examined before any is drawn, since the marks below depend on allReceived.
    // Claimable needs one tier both reached and not received: at 12 with targets 5, 10 and 20 and
    // only the first received, the second makes it true.
    bool allReceived = true;
    bool claimable = false;
    for (int tier = 1; tier <= 3; ++tier) {
        const bool received = column(row, "sprintrec" + std::to_string(tier)) != 0;
        allReceived = allReceived && received;
        claimable = claimable || (!received && current >= column(row, "sprinttarget" + std::to_string(tier)));
    }
    for (int tier = 0; tier < 3; ++tier) {
        const bool received = column(row, "sprintrec" + std::to_string(tier + 1)) != 0;
        // The third tier gets the other kind of chest, the kind drawCollect also uses.
        WidgetLook::showSized(m_pprize2[tier], ComActDisplay::chest(tier == 2, received));
        // Once all are received the marks stay as they were.
        if (!allReceived) show(m_pfinishimage2[tier], received);
    }
    if (allReceived) {
        UiManager::setBMFontValue(m_preclab2, "text907");
        if (m_precbutton2) m_precbutton2->setEnabled(false);
        return;
    }
    // Only the caption tells the two cases apart; the button is enabled in both, as nothing is
    // paid from this panel.
    UiManager::setBMFontValue(m_preclab2, claimable ? "text182" : "text1039");
    if (m_precbutton2) m_precbutton2->setEnabled(true);
}

void CommonActivity::claimCollect(int gold, int diamonds) {
    if (isClosing()) return;
    playTapSound();
    ComActPrize::pay("collectrec", gold, diamonds);
    updateUi();
    SDKManager::ComActCollectEvent(kCollectClaimReport);
}

void CommonActivity::goToCollect() {
    if (isClosing()) return;
    playTapSound();
    const int shop = GlobalData::shareGlobalData()->getCollectshopdata()[0];
    // Without a shop the tap ends here, before the close, so the view stays open and no report is
    // sent.
    if (shop == -1) return;
    UiManager::CloseUI(0.0f);
    ComActDisplay::openShopMenu(shop);
    SDKManager::ComActCollectEvent(kCollectGoReport);
}

void CommonActivity::openSprint() {
    if (isClosing()) return;
    playTapSound();
    // This view is asked to close before the sprint view is requested, which is given kViewDelay
    // as its delay.
    UiManager::CloseUI(0.0f);
    UiManager::ShowUI(SprintView::kLayout, {}, CloseType::Code, kViewDelay);
}
