#pragma once

#include <string>
#include <vector>

#include "screens/BaseView.h"
#include "screens/MaterialPanel.h"
#include "screens/MaterialPanelOwner.h"
#include "screens/UpgradeGuide.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class Ref;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The menu of one open restaurant: [restaurant index in the "shops" group]. Its title, the idle-profit box,
// four tabs on the left (levels, foods, equipment, interior) and on the right the level list or the upgrade
// panel of the tab's kind. A tap on an opened level starts it through the loading scene; the menu ends with
// the scene. Sources by concern: ShopMenu.cpp (building, tabs, right side, listeners, opening and closing),
// ShopMenuChapters.cpp (the level list and the level start), ShopMenuProfit.cpp (the idle profit),
// ShopMenuGuide.cpp (the tutorials, whose upgrade-tab gates are the shared UpgradeGuide's),
// ShopMenuMaterial.cpp (the upgrade panel: its list, item states, panels and upgrades are the shared
// MaterialPanel's).
class ShopMenu : public BaseView, private MaterialPanelOwner {
public:
    static constexpr const char* kLayout = "ShopMenu/ShopMenu.csb";
    static constexpr const char* kMaterialLayout = "ShopMenu/MaterialMenu/MaterialMenu.csb";
    static constexpr int kFirstShop = 1;
    static constexpr int kLastShop = 12;

    // What the upgrade panel is redrawn for.
    using MChangeType = MaterialChange;

    // Null (nothing shown) for a restaurant whose id is not one of 1 to 12. An index outside the "shops"
    // group raises the list's range error.
    static engine::Node* createWithVec(ViewArgs values);
    ~ShopMenu() override;

    std::string getDescription() const override { return "ShopMenu"; }

    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void registerEventDispatcher() override;
    // The tutorial is set up on the frame after the menu has grown in.
    void ShowCallback() override;
    void CloseCallBack() override;

    int getShopId() const { return m_nshopid; }
    // 0 levels, 1 foods, 2 equipment, 3 interior.
    int getCurrentTheme() const { return m_ncurtheme; }

    // ---- Tabs and the right side (ShopMenu.cpp) ----
    void updateThemeBtnStatus();
    void updateRightPanelPosition();
    // One round of a new-item badge's shake, which starts the next round when it ends.
    void shakeEnd(engine::Node* node);

    // ---- Level list (ShopMenuChapters.cpp) ----
    void initThemechapter();

    // ---- Idle profit (ShopMenuProfit.cpp) ----
    // The box's state; ends a waiting time that is over. Run when the menu opens and every second.
    void updateProfitUI();
    // The collection: pays what is ready and starts the next waiting time.
    void updateProfitData();
    // The gold and waiting time of the next cycle, into the restaurant's row (the caller writes it).
    void calculateProfitDurationAndGoldNum();

    // ---- Tutorials (ShopMenuGuide.cpp) ----
    void setupGuide();
    // False when a running tutorial wants another tab: the tap is then ignored.
    bool guideThemeClicked(int tab);
    void guideThemeClickedupdateStatus(int tab);
    bool guideequipmentmaterialclicked(int id);
    void guideEquipmentUpGrade();

    // ---- Upgrade panel (ShopMenuMaterial.cpp) ----
    // The recommended item of each kind, -1 for none; each sets its position member.
    int generateRecommendUpGradeFoodid();
    int generateRecommendUpGradeEquipmentid();
    int generateRecommendUpGradeInteriorid();
    void initThemeMaterial();
    void updatemateriallistview();
    void updateMaterialBtnStatus();
    void updateHotDotData(const std::string& kind, int unused, int id);
    void materialItemclicked(engine::Ref* sender);
    void updateMaterialAttriStatus(MChangeType change);
    void updateInteriorUpgradeUI();
    void FlushMaterialData(const std::string& kind, int shopId, int id, bool count);

private:
    // The upgrade panel's questions (ShopMenuMaterial.cpp).
    int materialShopId() const override { return m_nshopid; }
    int materialTheme() const override { return m_ncurtheme; }
    Tab materialTab(int theme) override;
    void materialTabsChanged() override { updateThemeBtnStatus(); }
    void materialWobble(engine::Node* mark) override { shakeEnd(mark); }
    // The save store's charge prompt and the warning sound say it all.
    void materialPaymentRefused() override {}
    void materialMachineSelected(int id) override { guideequipmentmaterialclicked(id); }
    void materialMachineUpgrading() override { guideEquipmentUpGrade(); }
    void materialGuideKey(const char* key) override { postGuideKey(key); }
    static MaterialPanelRules materialRules();
    static UpgradeGuideRules guideRules();

    void onThemeClicked(int tab);
    void onChapterClicked(engine::Button* level);
    void postGuideKey(const char* key);
    // The level list or the upgrade panel, made on first use under "Right_Panel".
    engine::Node* makeRightPanel(const char* layout);
    void bindProfitBox(engine::Node* root);
    void bindTabs(engine::Node* root);

    int m_nshopid = -1;
    engine::Node* m_prootnode = nullptr;
    engine::TextAtlas* m_pprofitnum = nullptr;
    engine::Button* m_precbtn = nullptr;
    engine::TextAtlas* m_plefttime = nullptr;
    engine::TextBMFont* m_precfont = nullptr;
    engine::ImageView* m_pmiddlebg = nullptr;
    engine::Node* m_prightpanel = nullptr;
    std::vector<engine::Node*> m_vthemeitem;  // retained; null where the layout lacks the tab
    std::vector<bool> m_vthemevisited;
    std::vector<bool> m_vthemejump;
    engine::Node* m_pchapterlist = nullptr;
    engine::Node* m_pmaterialmenu = nullptr;
    int m_nfoodid = -1;
    int m_ninteriorid = -1;
    int m_nequipmentid = -1;
    int m_ncurtheme = 0;
    engine::ListView* m_pchapterlistview = nullptr;
    int m_nrecfoodid = -1;
    int m_nrecequipmentid = -1;
    int m_nrecinteriorid = -1;
    int m_nrecfoodindex = 0;
    int m_nrecequipmentindex = 0;
    int m_nrecinteriorindex = 0;
    // The upgrade panel's widgets are kept by it.
    MaterialPanel m_material{*this, materialRules()};
    UpgradeGuide m_guide{guideRules(), [this](const char* key) { postGuideKey(key); }};
};
