/*
 * Runs the upgrade screen of the current restaurant, whose right side shows either a material tab
 * or the level list. initwithWithVec opens the shop, binds the widgets and draws the first tab;
 * from then on events drive the updates. m_nthemeindex decides which panel is shown and which
 * events redraw it. Both panels are built on first use and kept, and CloseCallBack forgets them.
 * The money prompt is followed by a scheduled watch that brings a hidden menu panel back.
 */
#include "screens/GameShopMenu.h"

#include "engine/actions/Actions.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "host/SDKManager.h"
#include "screens/GameShopMenuWidgets.h"
#include "screens/UpGradePrompt.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;
using game_shop_menu::widget;

namespace {

// Counted from 1, while m_nthemeindex counts from 0, hence the kChapterTab - 1 where they are
// compared.
constexpr int kChapterTab = 1;

const char* const kMoneyPrompt = "GoChargeShopPrompt/GoChargeShopPrompt.csb";
const char* const kChargeShop = "ChargeShop/ChargeShopView.csb";
const char* const kMoneyPromptWatch = "moneyPromptWatch";

// The right panel's frame pictures, by what it shows.
struct PanelLook {
    const char* background;
    const char* middle;
    const char* mask;
    Size middleSize;
};
// Both looks share the middle picture S206; its width differs, 557 here and 802 for the level
// list.
const PanelLook kMaterialLook = {"AllRes/Picture/ShopMenu/S237.png", "AllRes/Picture/ShopMenu/S206.png",
                                 "AllRes/Picture/ShopMenu/S238.png", Size(557.0f, 494.0f)};
const PanelLook kChapterLook = {"AllRes/Picture/ShopMenu/S145.png", "AllRes/Picture/ShopMenu/S206.png",
                                "AllRes/Picture/ShopMenu/S204.png", Size(802.0f, 494.0f)};

// Posters always send a value; one sent without reads as 0.
int intOf(EventCustom* event) {
    return StateEvents::intOf(event);
}

}  // namespace

Node* GameShopMenu::createWithVec(ViewArgs values) {
    return ViewBuilder::build<GameShopMenu>(
        kLayout, [&values](GameShopMenu& view, Node* root) { return view.initwithWithVec(root, values); },
        ViewBuilder::FailedInit::Discard);
}

// The foods tab never shows its new-item badge; the equipment list alone never jumps to its recommendation.
GameShopMenu::GameShopMenu()
    : ShopTabsView({kLayout, false, {false, true, false, false}, {true, true, false, true}}, materialRules(),
                   guideRules()) {}

bool GameShopMenu::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    if (SDKManager::hasBanner()) SDKManager::showBanner(1);
    static_cast<void>(values.at(0).asInt());  // the restaurant comes from the save store
    // The arguments need both entries: the first is read and dropped, the second is the star count
    // that picks the button's role below.
    const int stars = values.at(1).asInt();

    m_nshopid = GlobalData::shareGlobalData()->curShopId;
    // Leaves before any widget is bound when the shop cannot be opened.
    if (!openShop(root, "upgrade screen")) return false;

    m_proot = root;
    m_pmenupanel = widget<Node>(root, "GameShopMenu");
    // Index 1 is a material tab, so the screen opens with the material panel and the Next button
    // in view.
    m_nthemeindex = 1;

    if (auto* main = widget<Button>(root, "Main_Button"))
        main->addClickEventListener([this](Ref*) { onMainClicked(); });
    m_pnextbtn = widget<Button>(root, "Next_Button");
    if (m_pnextbtn) {
        // One button serves two roles, each with its own picture: with at least one star it goes
        // on to the next level, with none it replays.
        if (stars >= 1) {
            m_pnextbtn->loadTextureNormal("AllRes/Picture/ShopMenu/S236.png");
            m_pnextbtn->addClickEventListener([this](Ref*) { onNextClicked(); });
        } else {
            m_pnextbtn->loadTextureNormal("AllRes/Picture/ShopMenu/S235.png");
            m_pnextbtn->addClickEventListener([this](Ref*) { onReplayClicked(); });
        }
    }

    m_pbgimg = widget<ImageView>(root, "Bg_Image");
    m_pmiddlebgimg = widget<ImageView>(root, "MiddleBg_Image");
    Node* left = widget<Node>(root, "Left_Panel");
    m_prightpanel = widget<Node>(root, "Right_Panel");
    m_pmaskimg = widget<ImageView>(root, "Mask_Image");

    bindTabs(left);

    if (m_pmenupanel) {
        // The grow and shrink presets scale the panel about its centre.
        const Size& size = m_pmenupanel->getContentSize();
        m_pmenupanel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // Moving the anchor from the bottom left corner to the centre would shift the panel by
        // half its size, so the position makes up for it: a panel of 800 by 600 moves by 400 and
        // 300. This relies on a bottom left anchor in the layout.
        m_pmenupanel->setPosition(m_pmenupanel->getPosition() + Vec2(size.width * 0.5f, size.height * 0.5f));
    }

    initNavigation();
    m_nrecommendfoodid = generateRecommendUpGradeFoodid();
    m_nrecommendequipid = generateRecommendUpGradeEquipmentid();
    m_nrecommendinteriorid = generateRecommendUpGradeInteriorid();
    updateThemeBtnStatus();
    updateRightPanelPosition();
    updateUserDataUI();
    return true;
}

// Matches the right side to m_nthemeindex: index 0 shows the level list, any other index the
// material panel.
void GameShopMenu::updateRightPanelPosition() {
    const bool material = m_nthemeindex != kChapterTab - 1;
    const PanelLook& look = material ? kMaterialLook : kChapterLook;
    if (m_pbgimg) m_pbgimg->loadTexture(look.background);
    if (m_pmiddlebgimg) m_pmiddlebgimg->loadTexture(look.middle);
    if (m_pmaskimg) m_pmaskimg->loadTexture(look.mask);
    if (m_pnextbtn) m_pnextbtn->setVisible(material);
    if (material) {
        // Built on the first visit and only hidden afterwards, so initThemeMaterial runs once per
        // panel. If the layout gave no panel, the next call tries again.
        if (!m_pmaterialpanel) {
            m_pmaterialpanel = makeRightPanel(kMaterialLayout);
            if (m_pmaterialpanel) initThemeMaterial();
        }
        if (m_pmaterialpanel) m_pmaterialpanel->setVisible(true);
        // The material list is refreshed on every call, as its content depends on the tab. The
        // level list below is set up only when its panel is made.
        updatemateriallistview();
        updateMaterialAttriStatus(kChangeShown);
        if (m_pchapterpanel) m_pchapterpanel->setVisible(false);
    } else {
        if (m_pmaterialpanel) m_pmaterialpanel->setVisible(false);
        if (!m_pchapterpanel) {
            m_pchapterpanel = makeRightPanel(kChapterLayout);
            if (m_pchapterpanel) initThemechapter();
        }
        if (m_pchapterpanel) m_pchapterpanel->setVisible(true);
    }
    if (m_pmiddlebgimg) m_pmiddlebgimg->setContentSize(look.middleSize);
    // The stretchable part of each picture is a single point, so its borders and corners keep
    // their shape at either size.
    if (m_pbgimg) m_pbgimg->setCapInsets(Rect(12.0f, 296.0f, 1.0f, 1.0f));
    if (m_pmiddlebgimg) m_pmiddlebgimg->setCapInsets(Rect(226.0f, 245.0f, 1.0f, 1.0f));
    if (m_pmaskimg) m_pmaskimg->setCapInsets(Rect(29.0f, 296.0f, 1.0f, 1.0f));
}

void GameShopMenu::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateInteriorUpgradeUI(); });
    listen("Event_AchieveStatus", [this](EventCustom* event) { onAchieveStatus(intOf(event)); });
    listen("Event_MaterialUpGradeUpdate", [this](EventCustom* event) {
        const int id = intOf(event);
        // Worked out whichever tab is open, so the recommendation is current when the player gets
        // there. Only tab 3, the interior tab, redraws now, and the level-up display plays only
        // for the selected item.
        m_nrecommendinteriorid = generateRecommendUpGradeInteriorid();
        if (m_nthemeindex != 3) return;
        updateMaterialBtnStatus();
        if (id == m_nselectinteriorid) updateMaterialAttriStatus(kChangeLevelUp);
    });
    listen("Event_UserDataUpdate", [this](EventCustom*) { updateUserDataUI(); });
    // The charge shop and the achievements both bring the menu panel back when they close.
    listen("Event_CloseCharge", [this](EventCustom*) { actionMenuShow(); });
    listen("Event_CloseAchieve", [this](EventCustom*) { actionMenuShow(); });
    listen("Event_UserUpGrade", [this](EventCustom* event) { onUserUpGrade(intOf(event)); });
    listen("Event_GoChargeTip", [this](EventCustom* event) { onGoChargeTip(intOf(event)); });
    // Needs nothing from this view: the event's number goes straight to the charge shop.
    listen("Event_UserDataMoneyLack", [](EventCustom* event) {
        UiManager::ShowUI(kChargeShop, {Variant(intOf(event))}, CloseType::Code, 2.0f);
    });
    listen("Event_PaySuccessOver", [this](EventCustom*) {
        updateMaterialBtnStatus();
        updateThemeBtnStatus();
    });
}

// 1 turns the trophy's marks on and 0 turns them off; any other status changes nothing.
void GameShopMenu::onAchieveStatus(int status) {
    if (status == 1) {
        if (m_preddotimg) m_preddotimg->setVisible(true);
        if (m_punreclabel)
            m_punreclabel->setString(
                std::to_string(GlobalData::shareGlobalData()->getUnReceiveAchieveCount()));
        // The status can arrive again while the trophy is shaking; the check keeps a second shake
        // from being added.
        if (m_ptrophybtn && m_ptrophybtn->getNumberOfRunningActions() == 0)
            CommonMethod::PlayShake(m_ptrophybtn, -1, 0.05f, 20, 1);
    } else if (status == 0) {
        if (m_preddotimg) m_preddotimg->setVisible(false);
        if (m_ptrophybtn) {
            m_ptrophybtn->stopAllActions();
            // A shake stopped halfway may leave the button tilted, so it is set upright.
            m_ptrophybtn->setRotation(0.0f);
        }
    }
}

void GameShopMenu::onUserUpGrade(int level) {
    UpGradePrompt::reportLevelUp(level);
    showUpgradeView(level);
}

void GameShopMenu::onGoChargeTip(int kind) {
    // When no prompt came up there is nothing to watch. The check below keeps a second tip from
    // starting a second watch.
    if (!UiManager::ShowUI(kMoneyPrompt, {Variant(kind)}, CloseType::Code, 2.0f)) return;
    if (!isScheduled(kMoneyPromptWatch))
        schedule([this](float dt) { watchMoneyPrompt(dt); }, kMoneyPromptWatch);
}

// Polls until the prompt has gone, then stops itself and decides once whether the panel must be
// brought back.
void GameShopMenu::watchMoneyPrompt(float /*dt*/) {
    if (UiManager::isexistUI(kMoneyPrompt)) return;
    unschedule(kMoneyPromptWatch);
    // Choosing the shop has opened it by now, and its closing grows the panel back.
    if (UiManager::isexistUI(kChargeShop)) return;
    // Only a hidden panel grows back, so one already in view does not play its entrance again.
    if (m_pmenupanel && !m_pmenupanel->isVisible()) actionMenuShow();
}

void GameShopMenu::ShowCallback() {
    // Run as an action, so the guide and the achievement check come with the next action update
    // and not inside this callback.
    runAction(CallFunc::create([this] {
        setupGuide();
        GlobalData::shareGlobalData()->CheckAchieveStatus();
    }));
}

// Drops the panel pointers and sets the selections to -1, meaning none, so nothing refers to the
// closed layout. The closing event goes out last, when this state is already reset.
void GameShopMenu::CloseCallBack() {
    m_pchapterpanel = nullptr;
    m_pmaterialpanel = nullptr;
    m_nselectfoodid = -1;
    m_nselectinteriorid = -1;
    m_nselectequipid = -1;
    releaseTabs();
    postEvent("Event_UICloseShowAd");
}
