/*
 * Runs the four left tabs of a restaurant view and routes its tutorial steps. openShop checks the
 * restaurant and bindTabs collects the tab items, after which updateThemeBtnStatus can draw
 * pictures, arrows and badges. A tap passes through onThemeClicked, which asks the tutorial, lets
 * the derived view switch theme, then refreshes both sides. Tabs count from 1 and themes from 0,
 * so tab n belongs to theme n - 1 and to index n - 1 of the lists.
 */
#include "screens/ShopTabsView.h"

#include <cstdio>
#include <utility>

#include "data/ConfigValue.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "screens/MaterialKind.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

constexpr int kTabCount = ShopTabsRules::kTabCount;

// By tab number minus one.
const char* const kTabPictures[kTabCount] = {
    "AllRes/Picture/ShopMenu/S92.png",
    "AllRes/Picture/ShopMenu/S89.png",
    "AllRes/Picture/ShopMenu/S91.png",
    "AllRes/Picture/ShopMenu/S90.png",
};

// By shop id minus one.
const char* const kTitleKeys[ShopTabsView::kLastShop] = {"text9",   "text197", "text294", "text377",
                                                         "text437", "text497", "text550", "text587",
                                                         "text646", "text880", "text886", "text806"};

const char* const kSelectedTab = "AllRes/Picture/ShopMenu/S209.png";
const char* const kOtherTab = "AllRes/Picture/ShopMenu/null.png";

}  // namespace

// The panel gets this view as its owner before the derived part exists, so materialTheme and the
// other overrides can answer it only after construction.
ShopTabsView::ShopTabsView(ShopTabsRules tabs, MaterialPanelRules material, UpgradeGuideRules guide)
    : m_material(*this, std::move(material)),
      m_guide(std::move(guide), [this](const char* key) { postGuideKey(key); }),
      m_tabs(tabs) {}

ShopTabsView::~ShopTabsView() {
    releaseTabs();
}

template <typename T>
T* ShopTabsView::viewWidget(Node* below, const std::string& name) const {
    return UiManager::GetWidgetByName<T>(below, name, m_tabs.layout);
}

bool ShopTabsView::openShop(Node* root, const char* what) {
    // Guards the title table, which is indexed by id minus one: id 3 loads "Material3.plist" and
    // takes "text294".
    if (m_nshopid < kFirstShop || m_nshopid > kLastShop) {
        char warning[48];
        std::snprintf(warning, sizeof warning, "m_nshopid = %d", m_nshopid);
        CommonMethod::ShowWarning(warning);
        Log::warn("UI", "%s: %s, not shown", what, warning);
        return false;
    }
    char sheet[64];
    std::snprintf(sheet, sizeof sheet, "AllRes/Picture/Material/%d/Material%d.plist", m_nshopid, m_nshopid);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    UiManager::setBMFontValue(viewWidget<TextBMFont>(root, "Title_FontLabel"), kTitleKeys[m_nshopid - 1]);
    return true;
}

void ShopTabsView::bindTabs(Node* left) {
    for (int n = 1; n <= kTabCount; ++n) {
        m_vthemevisited.push_back(m_tabs.visited[static_cast<size_t>(n - 1)]);
        m_vthemejump.push_back(m_tabs.jump[static_cast<size_t>(n - 1)]);
        Node* item = left ? viewWidget<Node>(left, "ShopMenuItem" + std::to_string(n)) : nullptr;
        // A tab the layout lacks is stored as null rather than skipped, so that tab n stays at
        // index n - 1.
        m_vthemeitem.push_back(item);
        if (!item) continue;
        item->retain();
        WidgetLook::showSized(viewWidget<ImageView>(item, "Item_Image"), kTabPictures[n - 1]);
        if (auto* button = viewWidget<Button>(item, "Item_Button")) {
            button->setZoomScale(0.0f);
            button->setTag(n);
            button->addClickEventListener([this, n](Ref*) { onThemeClicked(n); });
        }
    }
}

void ShopTabsView::releaseTabs() {
    for (Node* item : m_vthemeitem)
        if (item) item->release();
    // Emptied so that a second call, such as the destructor's, releases nothing twice.
    m_vthemeitem.clear();
}

void ShopTabsView::updateThemeBtnStatus() {
    const int theme = materialTheme();
    for (int n = 1; n <= static_cast<int>(m_vthemeitem.size()); ++n) {
        Node* item = m_vthemeitem[static_cast<size_t>(n - 1)];
        if (!item) continue;
        auto* badge = viewWidget<ImageView>(item, "New_Image");
        if (badge) badge->setVisible(false);
        const bool current = n == theme + 1;
        if (auto* button = viewWidget<Button>(item, "Item_Button")) {
            const char* picture = current ? kSelectedTab : kOtherTab;
            button->loadTextures(picture, picture, m_tabs.disabledPicture ? picture : "");
        }
        if (auto* arrow = viewWidget<ImageView>(item, "Arrow_Image")) arrow->setVisible(current);

        const MaterialKind* kind = MaterialKind::ofTheme(n - 1);
        // The badge was hidden above and comes back only for an unvisited tab whose theme has a
        // material kind.
        if (!kind || !badge || m_vthemevisited[static_cast<size_t>(n - 1)]) continue;
        const VariantList* ids = kind->allIds(m_nshopid);
        if (!ids) continue;
        bool fresh = false;
        for (const Variant& id : *ids) {
            const VariantMap* row = kind->saved(m_nshopid, id.asInt());
            // One saved item with "newopen" 1 is enough for the badge; an id without a saved row
            // doesn't count.
            if (row && ConfigValue::require(*row, "newopen", kind->saveTable).asInt() == 1) fresh = true;
        }
        if (!fresh) continue;
        badge->setVisible(true);
        // Refreshes can come while a badge is still shaking; without this test each would start
        // another endless shake on top.
        if (badge->getNumberOfRunningActions() == 0) shakeBadge(badge);
    }
}

void ShopTabsView::shakeBadge(Node* badge) {
    CommonMethod::PlayShake(badge, 3, 0.04f, 20, CommonMethod::getRand(1, 2),
                            CallFuncN::create([this](Node* node) { shakeEnd(node); }));
}

void ShopTabsView::shakeEnd(Node* node) {
    // Clears the round that has just ended before the next begins, so that rounds never pile up on
    // the badge.
    node->stopAllActions();
    shakeBadge(node);
}

void ShopTabsView::onThemeClicked(int tab) {
    // The tutorial is asked first, so it hears of a tap on the open tab too, which the next line
    // then ignores.
    if (!guideThemeClicked(tab)) return;
    if (tab == materialTheme() + 1) return;
    // Marked before the refresh, which would otherwise show the badge again on the tab being
    // opened. The theme also changes first, because the refresh reads it through materialTheme.
    m_vthemevisited[static_cast<size_t>(tab - 1)] = true;
    selectTheme(tab - 1);
    updateThemeBtnStatus();
    updateRightPanelPosition();
    playTapSound();
    // Comes after the right side is updated, since the guide is handed the material list, and the
    // panel may only just have been made.
    guideThemeClickedupdateStatus(tab);
    // Cleared after the refresh: the tap that first opens a jumping tab still scrolls to its recommendation.
    m_vthemejump[static_cast<size_t>(tab - 1)] = false;
}

Node* ShopTabsView::makeRightPanel(const char* layout) {
    if (!m_prightpanel) return nullptr;
    Node* panel = LayoutLoader::createNode(layout);
    if (panel) m_prightpanel->addChild(panel);
    return panel;
}

void ShopTabsView::postGuideKey(const char* key) {
    // The event carries a pointer into this local copy, which ends with the method; a receiver
    // that needs the text later must copy it.
    std::string text = key;
    postEvent("Event_UpdateGuideData", text.data());
}

bool ShopTabsView::guideThemeClicked(int tab) {
    return m_guide.tabClicked(tab);
}

void ShopTabsView::guideThemeClickedupdateStatus(int tab) {
    m_guide.tabShown(tab, m_material.widgets().m_pmateriallist);
}

bool ShopTabsView::guideequipmentmaterialclicked(int machineId) {
    return m_guide.machineClicked(machineId, m_material.widgets().m_pmateriallist);
}

void ShopTabsView::guideEquipmentUpGrade() {
    m_guide.machineUpgrading();
}
