/*
 * Builds the menu of one open restaurant and keeps its right side in step with the chosen tab.
 * Opening runs from createWithVec into initwithWithVec, which records the restaurant in the global
 * store, binds the widgets, works out the recommended upgrades and then shows the level list.
 * Later changes arrive through the listeners of registerEventDispatcher. The two right panels are
 * made when first needed and afterwards only shown or hidden, and CloseCallBack drops the pointers
 * to them.
 */
#include "menu/ShopMenu.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "menu/ShopRow.h"
#include "screens/ChapterList.h"
#include "screens/MaterialWidgets.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kLevelTheme = 0;
constexpr int kInteriorTheme = 3;
constexpr float kLevelWidth = 802.0f;
constexpr float kMaterialWidth = 557.0f;
constexpr float kMiddleHeight = 494.0f;

// Looks widgets up under this menu's layout name; the result may be null, so the callers here
// check it before use.
template <typename T>
T* widget(Node* below, const std::string& name) {
    return UiManager::GetWidgetByName<T>(below, name, ShopMenu::kLayout);
}

}  // namespace

Node* ShopMenu::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ShopMenu>(
        kLayout, [&values](ShopMenu& view, Node* root) { return view.initwithWithVec(root, values); },
        ViewBuilder::FailedInit::Discard);
}

ShopMenu::ShopMenu()
    : ShopTabsView({kLayout, true, {false, false, false, false}, {true, true, true, true}}, materialRules(),
                   guideRules()) {}

bool ShopMenu::initwithWithVec(Node* root, const ViewArgs& values) {
    // The restaurant's index and id are set before openShop and the panels, because the level list
    // is filled from m_nshopid. The theme and the null panel pointers must likewise be in place
    // before updateRightPanelPosition, which chooses and builds by them.
    SDKManager::hideNative();
    const int index = values.at(0).asInt();
    GlobalData* store = GlobalData::shareGlobalData();
    store->curShopIndex = index;
    m_nshopid = ConfigValue::require(shopRow(index), "id", "shops").asInt();
    store->curShopId = m_nshopid;
    // A false result here makes createWithVec discard the view, and no widget has been bound yet.
    if (!openShop(root, "restaurant menu")) return false;
    m_prootnode = root;
    m_pchapterlist = nullptr;
    m_pmaterialmenu = nullptr;
    m_nfoodid = m_nequipmentid = m_ninteriorid = -1;
    m_ncurtheme = kLevelTheme;

    if (auto* close = widget<Button>(root, "Close_Button")) {
        // The listener captures nothing, so playing the sound after CloseUI does not touch the
        // menu.
        close->addClickEventListener([](Ref*) {
            UiManager::CloseUI(0.0f);
            playTapSound();
        });
    }
    m_pmiddlebg = widget<ImageView>(root, "MiddleBg_Image");
    m_prightpanel = widget<Node>(root, "Right_Panel");
    bindProfitBox(root);
    bindTabs(widget<Node>(root, "Left_Panel"));

    updateProfitUI();
    // The three recommendations come before updateThemeBtnStatus and the panel, so the first
    // drawing of the tabs already has this restaurant's values and not the -1 the members start
    // with.
    m_nrecfoodid = generateRecommendUpGradeFoodid();
    m_nrecequipmentid = generateRecommendUpGradeEquipmentid();
    m_nrecinteriorid = generateRecommendUpGradeInteriorid();
    updateThemeBtnStatus();
    updateRightPanelPosition();
    return true;
}

void ShopMenu::bindProfitBox(Node* root) {
    Node* box = widget<Node>(root, "ProfitView");
    if (!box) return;
    m_pprofitnum = widget<TextAtlas>(box, "Num_Label");
    m_precbtn = widget<Button>(box, "Rec_Button");
    m_plefttime = widget<TextAtlas>(box, "LeftTime_Label");
    m_precfont = widget<TextBMFont>(box, "Rec_FontLabel");
    // A neutral starting look, with the time hidden and the caption shown; updateProfitUI sets the
    // real state later in the opening.
    if (m_plefttime) m_plefttime->setVisible(false);
    if (m_precfont) m_precfont->setVisible(true);
    UiManager::setBMFontValue(widget<TextBMFont>(box, "Profit_Label"), "text5");
    UiManager::setBMFontValue(m_precfont, "text178");
    if (m_precbtn) {
        m_precbtn->addClickEventListener([this](Ref*) {
            // Collects first and redraws second, so the box shows the new cycle at once and not at
            // the next time event.
            updateProfitData();
            updateProfitUI();
        });
    }
}

// Theme 0 shows the level list at a middle width of 802; the other themes share one upgrade panel
// at 557. A panel that could not be made leaves its pointer null, so the next switch to it tries
// again.
void ShopMenu::updateRightPanelPosition() {
    float width = kLevelWidth;
    if (m_ncurtheme == kLevelTheme) {
        if (m_pmaterialmenu) m_pmaterialmenu->setVisible(false);
        if (!m_pchapterlist) {
            m_pchapterlist = makeRightPanel(ChapterList::kLayout);
            if (m_pchapterlist) initThemechapter();
        }
        if (m_pchapterlist) m_pchapterlist->setVisible(true);
    } else {
        if (!m_pmaterialmenu) {
            m_pmaterialmenu = makeRightPanel(kMaterialLayout);
            if (m_pmaterialmenu) initThemeMaterial();
        }
        if (m_pmaterialmenu) m_pmaterialmenu->setVisible(true);
        // The panel is filled once but serves several themes, so its list and attributes are
        // refreshed at each call and not only when it is built.
        updatemateriallistview();
        updateMaterialAttriStatus(kChangeShown);
        if (m_pchapterlist) m_pchapterlist->setVisible(false);
        width = kMaterialWidth;
    }
    if (m_pmiddlebg) m_pmiddlebg->setContentSize(Size(width, kMiddleHeight));
}

void ShopMenu::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) {
        updateProfitUI();
        updateInteriorUpgradeUI();
    });
    listen("Event_MaterialUpGradeUpdate", [this](EventCustom* event) {
        const int id = StateEvents::intOf(event);
        // The recommendation is renewed whichever tab is open, since it would otherwise be stale
        // on return. The redraw below is only for the interior tab, and the level-up change only
        // for the item selected there.
        m_nrecinteriorid = generateRecommendUpGradeInteriorid();
        if (m_ncurtheme != kInteriorTheme) return;
        updateMaterialBtnStatus();
        if (id == m_ninteriorid) updateMaterialAttriStatus(kChangeLevelUp);
    });
    // A payment can change what is affordable, so both the upgrade buttons and the tabs are
    // refreshed.
    listen("Event_PaySuccessOver", [this](EventCustom*) {
        updateMaterialBtnStatus();
        updateThemeBtnStatus();
    });
}

void ShopMenu::ShowCallback() {
    runAction(CallFunc::create([this] { setupGuide(); }));
}

// Clears the panel pointers, the material widgets and the selected ids, so nothing here reaches
// into the closed view's nodes. The event goes out last, when listeners can no longer find the
// menu half cleared.
void ShopMenu::CloseCallBack() {
    m_pchapterlist = nullptr;
    m_pmaterialmenu = nullptr;
    m_material.bind(MaterialWidgets{});
    m_nfoodid = m_nequipmentid = m_ninteriorid = -1;
    releaseTabs();
    postEvent("Event_UICloseShowAd");
}
