#include "screens/GameShopMenu.h"

#include <cstdio>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/GameShopMenuWidgets.h"
#include "screens/MaterialKind.h"
#include "screens/UpGradePrompt.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;
using game_shop_menu::widget;

namespace {

constexpr int kTabCount = 4;
constexpr int kChapterTab = 1;
constexpr int kFirstShop = 1;
constexpr int kLastShop = 12;

const char* const kMoneyPrompt = "GoChargeShopPrompt/GoChargeShopPrompt.csb";
const char* const kChargeShop = "ChargeShop/ChargeShopView.csb";
const char* const kMoneyPromptWatch = "moneyPromptWatch";

// By tab number minus one (the tab's material kind, none for chapters): the tab's picture.
const char* const kTabPictures[kTabCount] = {
    "AllRes/Picture/ShopMenu/S92.png",
    "AllRes/Picture/ShopMenu/S89.png",
    "AllRes/Picture/ShopMenu/S91.png",
    "AllRes/Picture/ShopMenu/S90.png",
};

const char* const kTitleKeys[kLastShop] = {"text9",   "text197", "text294", "text377", "text437", "text497",
                                           "text550", "text587", "text646", "text880", "text886", "text806"};

const char* const kSelectedTab = "AllRes/Picture/ShopMenu/S209.png";
const char* const kOtherTab = "AllRes/Picture/ShopMenu/null.png";

// The right panel's frame pictures, by what it shows.
struct PanelLook {
    const char* background;
    const char* middle;
    const char* mask;
    Size middleSize;
};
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

GameShopMenu::~GameShopMenu() {
    for (Node* item : m_vthemeitem)
        if (item) item->release();
}

bool GameShopMenu::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    if (SDKManager::hasBanner()) SDKManager::showBanner(1);
    static_cast<void>(values.at(0).asInt());  // the restaurant comes from the save store
    const int stars = values.at(1).asInt();

    m_nshopid = GlobalData::shareGlobalData()->curShopId;
    if (m_nshopid < kFirstShop || m_nshopid > kLastShop) {
        char warning[48];
        std::snprintf(warning, sizeof warning, "m_nshopid = %d", m_nshopid);
        CommonMethod::ShowWarning(warning);
        Log::warn("UI", "upgrade screen: %s, not shown", warning);
        return false;
    }
    char sheet[64];
    std::snprintf(sheet, sizeof sheet, "AllRes/Picture/Material/%d/Material%d.plist", m_nshopid, m_nshopid);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    m_proot = root;
    m_pmenupanel = widget<Node>(root, "GameShopMenu");
    m_nthemeindex = 1;

    if (auto* title = widget<TextBMFont>(root, "Title_FontLabel"))
        UiManager::setBMFontValue(title, kTitleKeys[m_nshopid - 1]);
    if (auto* main = widget<Button>(root, "Main_Button"))
        main->addClickEventListener([this](Ref*) { onMainClicked(); });
    m_pnextbtn = widget<Button>(root, "Next_Button");
    if (m_pnextbtn) {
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

    for (int n = 1; n <= kTabCount; ++n) {
        m_vthemevisited.push_back(n == 2);
        // The equipment list alone never jumps to its recommendation.
        m_vthemejump.push_back(n != 3);
        char name[24];
        std::snprintf(name, sizeof name, "ShopMenuItem%d", n);
        Node* item = widget<Node>(left, name);
        m_vthemeitem.push_back(item);
        if (!item) continue;
        item->retain();
        if (auto* image = widget<ImageView>(item, "Item_Image")) {
            image->setUnifySizeEnabled(true);
            image->loadTexture(kTabPictures[n - 1]);
        }
        if (auto* button = widget<Button>(item, "Item_Button")) {
            button->setZoomScale(0.0f);
            button->setTag(n);
            button->addClickEventListener([this, n](Ref*) { onThemeClicked(n); });
        }
    }

    if (m_pmenupanel) {
        // The grow and shrink presets scale the panel about its centre.
        const Size& size = m_pmenupanel->getContentSize();
        m_pmenupanel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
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

void GameShopMenu::updateThemeBtnStatus() {
    for (int n = 1; n <= static_cast<int>(m_vthemeitem.size()); ++n) {
        Node* item = m_vthemeitem[static_cast<size_t>(n - 1)];
        if (!item) continue;
        auto* dot = widget<ImageView>(item, "New_Image");
        if (dot) dot->setVisible(false);
        const bool selected = n == m_nthemeindex + 1;
        if (auto* button = widget<Button>(item, "Item_Button")) {
            const char* picture = selected ? kSelectedTab : kOtherTab;
            button->loadTextures(picture, picture, "");
        }
        if (auto* arrow = widget<ImageView>(item, "Arrow_Image")) arrow->setVisible(selected);

        const MaterialKind* kind = MaterialKind::ofTheme(n - 1);
        if (!kind || !dot || m_vthemevisited[static_cast<size_t>(n - 1)]) continue;
        const VariantList* ids = kind->allIds(m_nshopid);
        if (!ids) continue;
        bool fresh = false;
        for (const Variant& id : *ids) {
            const VariantMap* row = kind->saved(m_nshopid, id.asInt());
            if (row && ConfigValue::require(*row, "newopen", kind->saveTable).asInt() == 1) fresh = true;
        }
        if (!fresh) continue;
        dot->setVisible(true);
        if (dot->getNumberOfRunningActions() == 0) materialWobble(dot);
    }
}

void GameShopMenu::shakeEnd(Node* node) {
    node->stopAllActions();
    materialWobble(node);
}

void GameShopMenu::onThemeClicked(int tab) {
    if (!guideThemeClicked(tab)) return;
    if (tab == m_nthemeindex + 1) return;
    m_vthemevisited[static_cast<size_t>(tab - 1)] = true;
    m_nthemeindex = tab - 1;
    updateThemeBtnStatus();
    updateRightPanelPosition();
    playTapSound();
    guideThemeClickedupdateStatus(tab);
    // Cleared after the refresh: the click that opens a jumping tab still scrolls to its recommendation.
    m_vthemejump[static_cast<size_t>(tab - 1)] = false;
}

Node* GameShopMenu::makeRightPanel(const char* layout) {
    if (!m_prightpanel) return nullptr;
    Node* panel = LayoutLoader::createNode(layout);
    if (panel) m_prightpanel->addChild(panel);
    return panel;
}

void GameShopMenu::updateRightPanelPosition() {
    const bool material = m_nthemeindex != kChapterTab - 1;
    const PanelLook& look = material ? kMaterialLook : kChapterLook;
    if (m_pbgimg) m_pbgimg->loadTexture(look.background);
    if (m_pmiddlebgimg) m_pmiddlebgimg->loadTexture(look.middle);
    if (m_pmaskimg) m_pmaskimg->loadTexture(look.mask);
    if (m_pnextbtn) m_pnextbtn->setVisible(material);
    if (material) {
        if (!m_pmaterialpanel) {
            m_pmaterialpanel = makeRightPanel(kMaterialLayout);
            if (m_pmaterialpanel) initThemeMaterial();
        }
        if (m_pmaterialpanel) m_pmaterialpanel->setVisible(true);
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
    if (m_pbgimg) m_pbgimg->setCapInsets(Rect(12.0f, 296.0f, 1.0f, 1.0f));
    if (m_pmiddlebgimg) m_pmiddlebgimg->setCapInsets(Rect(226.0f, 245.0f, 1.0f, 1.0f));
    if (m_pmaskimg) m_pmaskimg->setCapInsets(Rect(29.0f, 296.0f, 1.0f, 1.0f));
}

void GameShopMenu::postGuideKey(const char* key) {
    std::string text = key;
    postEvent("Event_UpdateGuideData", text.data());
}

void GameShopMenu::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateInteriorUpgradeUI(); });
    listen("Event_AchieveStatus", [this](EventCustom* event) { onAchieveStatus(intOf(event)); });
    listen("Event_MaterialUpGradeUpdate", [this](EventCustom* event) {
        const int id = intOf(event);
        m_nrecommendinteriorid = generateRecommendUpGradeInteriorid();
        if (m_nthemeindex != 3) return;
        updateMaterialBtnStatus();
        if (id == m_nselectinteriorid) updateMaterialAttriStatus(kChangeLevelUp);
    });
    listen("Event_UserDataUpdate", [this](EventCustom*) { updateUserDataUI(); });
    listen("Event_CloseCharge", [this](EventCustom*) { actionMenuShow(); });
    listen("Event_CloseAchieve", [this](EventCustom*) { actionMenuShow(); });
    listen("Event_UserUpGrade", [this](EventCustom* event) { onUserUpGrade(intOf(event)); });
    listen("Event_GoChargeTip", [this](EventCustom* event) { onGoChargeTip(intOf(event)); });
    listen("Event_UserDataMoneyLack", [](EventCustom* event) {
        UiManager::ShowUI(kChargeShop, {Variant(intOf(event))}, CloseType::Code, 2.0f);
    });
    listen("Event_PaySuccessOver", [this](EventCustom*) {
        updateMaterialBtnStatus();
        updateThemeBtnStatus();
    });
}

void GameShopMenu::onAchieveStatus(int status) {
    if (status == 1) {
        if (m_preddotimg) m_preddotimg->setVisible(true);
        if (m_punreclabel)
            m_punreclabel->setString(
                std::to_string(GlobalData::shareGlobalData()->getUnReceiveAchieveCount()));
        if (m_ptrophybtn && m_ptrophybtn->getNumberOfRunningActions() == 0)
            CommonMethod::PlayShake(m_ptrophybtn, -1, 0.05f, 20, 1);
    } else if (status == 0) {
        if (m_preddotimg) m_preddotimg->setVisible(false);
        if (m_ptrophybtn) {
            m_ptrophybtn->stopAllActions();
            m_ptrophybtn->setRotation(0.0f);
        }
    }
}

void GameShopMenu::onUserUpGrade(int level) {
    UpGradePrompt::reportLevelUp(level);
    showUpgradeView(level);
}

void GameShopMenu::onGoChargeTip(int kind) {
    if (!UiManager::ShowUI(kMoneyPrompt, {Variant(kind)}, CloseType::Code, 2.0f)) return;
    if (!isScheduled(kMoneyPromptWatch))
        schedule([this](float dt) { watchMoneyPrompt(dt); }, kMoneyPromptWatch);
}

void GameShopMenu::watchMoneyPrompt(float /*dt*/) {
    if (UiManager::isexistUI(kMoneyPrompt)) return;
    unschedule(kMoneyPromptWatch);
    // Choosing the shop has opened it by now, and its closing grows the panel back.
    if (UiManager::isexistUI(kChargeShop)) return;
    if (m_pmenupanel && !m_pmenupanel->isVisible()) actionMenuShow();
}

void GameShopMenu::ShowCallback() {
    runAction(CallFunc::create([this] {
        setupGuide();
        GlobalData::shareGlobalData()->CheckAchieveStatus();
    }));
}

void GameShopMenu::CloseCallBack() {
    m_pchapterpanel = nullptr;
    m_pmaterialpanel = nullptr;
    m_nselectfoodid = -1;
    m_nselectinteriorid = -1;
    m_nselectequipid = -1;
    for (Node* item : m_vthemeitem)
        if (item) item->release();
    m_vthemeitem.clear();
    postEvent("Event_UICloseShowAd");
}
