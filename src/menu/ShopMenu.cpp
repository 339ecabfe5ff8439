#include "menu/ShopMenu.h"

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
#include "screens/ChapterList.h"
#include "screens/MaterialKind.h"
#include "screens/MaterialWidgets.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kTabCount = 4;
constexpr int kLevelTheme = 0;
constexpr int kInteriorTheme = 3;
constexpr float kLevelWidth = 802.0f;
constexpr float kMaterialWidth = 557.0f;
constexpr float kMiddleHeight = 494.0f;

// By tab number minus one.
const char* const kTabPictures[kTabCount] = {
    "AllRes/Picture/ShopMenu/S92.png",
    "AllRes/Picture/ShopMenu/S89.png",
    "AllRes/Picture/ShopMenu/S91.png",
    "AllRes/Picture/ShopMenu/S90.png",
};

// By shop id minus one.
const char* const kTitleKeys[ShopMenu::kLastShop] = {"text9",   "text197", "text294", "text377",
                                                     "text437", "text497", "text550", "text587",
                                                     "text646", "text880", "text886", "text806"};

const char* const kSelectedTab = "AllRes/Picture/ShopMenu/S209.png";
const char* const kOtherTab = "AllRes/Picture/ShopMenu/null.png";

template <typename T>
T* widget(Node* below, const std::string& name) {
    return UiManager::GetWidgetByName<T>(below, name, ShopMenu::kLayout);
}

const VariantMap& shopRow(int index) {
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!shops) {
        Log::error("Data", "group \"shops\" is missing");
        throw KeyNotFound();
    }
    return shops->at(static_cast<size_t>(index)).asMap();
}

// The badge shakes three times, rests one or two seconds, and calls back.
void shakeBadge(Node* badge, ShopMenu* menu) {
    CommonMethod::PlayShake(badge, 3, 0.04f, 20, CommonMethod::getRand(1, 2),
                            CallFuncN::create([menu](Node* node) { menu->shakeEnd(node); }));
}

}  // namespace

Node* ShopMenu::createWithVec(ViewArgs values) {
    return ViewBuilder::build<ShopMenu>(
        kLayout, [&values](ShopMenu& view, Node* root) { return view.initwithWithVec(root, values); },
        ViewBuilder::FailedInit::Discard);
}

ShopMenu::~ShopMenu() {
    for (Node* item : m_vthemeitem)
        if (item) item->release();
}

bool ShopMenu::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    const int index = values.at(0).asInt();
    GlobalData* store = GlobalData::shareGlobalData();
    store->curShopIndex = index;
    m_nshopid = ConfigValue::require(shopRow(index), "id", "shops").asInt();
    store->curShopId = m_nshopid;
    if (m_nshopid < kFirstShop || m_nshopid > kLastShop) {
        char warning[48];
        std::snprintf(warning, sizeof warning, "m_nshopid = %d", m_nshopid);
        CommonMethod::ShowWarning(warning);
        Log::warn("UI", "restaurant menu: %s, not shown", warning);
        return false;
    }
    char sheet[64];
    std::snprintf(sheet, sizeof sheet, "AllRes/Picture/Material/%d/Material%d.plist", m_nshopid, m_nshopid);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    m_prootnode = root;
    m_pchapterlist = nullptr;
    m_pmaterialmenu = nullptr;
    m_nfoodid = m_nequipmentid = m_ninteriorid = -1;
    m_ncurtheme = kLevelTheme;

    UiManager::setBMFontValue(widget<TextBMFont>(root, "Title_FontLabel"), kTitleKeys[m_nshopid - 1]);
    if (auto* close = widget<Button>(root, "Close_Button")) {
        close->addClickEventListener([](Ref*) {
            UiManager::CloseUI(0.0f);
            playTapSound();
        });
    }
    m_pmiddlebg = widget<ImageView>(root, "MiddleBg_Image");
    m_prightpanel = widget<Node>(root, "Right_Panel");
    bindProfitBox(root);
    bindTabs(root);

    updateProfitUI();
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
    if (m_plefttime) m_plefttime->setVisible(false);
    if (m_precfont) m_precfont->setVisible(true);
    UiManager::setBMFontValue(widget<TextBMFont>(box, "Profit_Label"), "text5");
    UiManager::setBMFontValue(m_precfont, "text178");
    if (m_precbtn) {
        m_precbtn->addClickEventListener([this](Ref*) {
            updateProfitData();
            updateProfitUI();
        });
    }
}

void ShopMenu::bindTabs(Node* root) {
    Node* left = widget<Node>(root, "Left_Panel");
    for (int n = 1; n <= kTabCount; ++n) {
        m_vthemevisited.push_back(false);
        m_vthemejump.push_back(true);
        Node* item = left ? widget<Node>(left, "ShopMenuItem" + std::to_string(n)) : nullptr;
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
}

void ShopMenu::updateThemeBtnStatus() {
    for (int n = 1; n <= static_cast<int>(m_vthemeitem.size()); ++n) {
        Node* item = m_vthemeitem[static_cast<size_t>(n - 1)];
        if (!item) continue;
        auto* badge = widget<ImageView>(item, "New_Image");
        if (badge) badge->setVisible(false);
        const bool current = n == m_ncurtheme + 1;
        if (auto* button = widget<Button>(item, "Item_Button")) {
            const char* picture = current ? kSelectedTab : kOtherTab;
            button->loadTextures(picture, picture, picture);
        }
        if (auto* arrow = widget<ImageView>(item, "Arrow_Image")) arrow->setVisible(current);

        const MaterialKind* kind = MaterialKind::ofTheme(n - 1);
        if (!kind || !badge || m_vthemevisited[static_cast<size_t>(n - 1)]) continue;
        const VariantList* ids = kind->allIds(m_nshopid);
        if (!ids) continue;
        bool fresh = false;
        for (const Variant& id : *ids) {
            const VariantMap* row = kind->saved(m_nshopid, id.asInt());
            if (row && ConfigValue::require(*row, "newopen", kind->saveTable).asInt() == 1) fresh = true;
        }
        if (!fresh) continue;
        badge->setVisible(true);
        if (badge->getNumberOfRunningActions() == 0) shakeBadge(badge, this);
    }
}

void ShopMenu::shakeEnd(Node* node) {
    node->stopAllActions();
    shakeBadge(node, this);
}

void ShopMenu::onThemeClicked(int tab) {
    if (!guideThemeClicked(tab)) return;
    if (tab == m_ncurtheme + 1) return;
    m_vthemevisited[static_cast<size_t>(tab - 1)] = true;
    m_ncurtheme = tab - 1;
    updateThemeBtnStatus();
    updateRightPanelPosition();
    playTapSound();
    guideThemeClickedupdateStatus(tab);
    // Cleared after the refresh: the tap that first opens a list still scrolls it to its recommendation.
    m_vthemejump[static_cast<size_t>(tab - 1)] = false;
}

Node* ShopMenu::makeRightPanel(const char* layout) {
    if (!m_prightpanel) return nullptr;
    Node* panel = LayoutLoader::createNode(layout);
    if (panel) m_prightpanel->addChild(panel);
    return panel;
}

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
        updatemateriallistview();
        updateMaterialAttriStatus(kChangeShown);
        if (m_pchapterlist) m_pchapterlist->setVisible(false);
        width = kMaterialWidth;
    }
    if (m_pmiddlebg) m_pmiddlebg->setContentSize(Size(width, kMiddleHeight));
}

void ShopMenu::postGuideKey(const char* key) {
    std::string text = key;
    postEvent("Event_UpdateGuideData", text.data());
}

void ShopMenu::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) {
        updateProfitUI();
        updateInteriorUpgradeUI();
    });
    listen("Event_MaterialUpGradeUpdate", [this](EventCustom* event) {
        const int id = StateEvents::intOf(event);
        m_nrecinteriorid = generateRecommendUpGradeInteriorid();
        if (m_ncurtheme != kInteriorTheme) return;
        updateMaterialBtnStatus();
        if (id == m_ninteriorid) updateMaterialAttriStatus(kChangeLevelUp);
    });
    listen("Event_PaySuccessOver", [this](EventCustom*) {
        updateMaterialBtnStatus();
        updateThemeBtnStatus();
    });
}

void ShopMenu::ShowCallback() {
    runAction(CallFunc::create([this] { setupGuide(); }));
}

void ShopMenu::CloseCallBack() {
    m_pchapterlist = nullptr;
    m_pmaterialmenu = nullptr;
    m_material.bind(MaterialWidgets{});
    m_nfoodid = m_nequipmentid = m_ninteriorid = -1;
    for (Node* item : m_vthemeitem)
        if (item) item->release();
    m_vthemeitem.clear();
    postEvent("Event_UICloseShowAd");
}
