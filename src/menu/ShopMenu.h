#pragma once

#include <string>

#include "screens/ShopTabsView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The menu of one open restaurant: [restaurant index in the "shops" group]. Its title, the idle-profit box,
// four tabs on the left (levels, foods, equipment, interior) and on the right the level list or the upgrade
// panel of the tab's kind. A tap on an opened level starts it through the loading scene; the menu ends with
// the scene. Sources by concern: ShopMenu.cpp (building, the right side, listeners, opening and closing),
// ShopMenuChapters.cpp (the level list and the level start), ShopMenuProfit.cpp (the idle profit),
// ShopMenuGuide.cpp (the tutorials, whose upgrade-tab gates are the shared UpgradeGuide's),
// ShopMenuMaterial.cpp (the upgrade panel: its list, item states, panels and upgrades are the shared
// MaterialPanel's). The tabs, the upgrade panel's operations and the tutorial gates are ShopTabsView's.
class ShopMenu : public ShopTabsView {
public:
    static constexpr const char* kLayout = "ShopMenu/ShopMenu.csb";
    static constexpr const char* kMaterialLayout = "ShopMenu/MaterialMenu/MaterialMenu.csb";

    // Null (nothing shown) for a restaurant whose id is not one of 1 to 12. An index outside the "shops"
    // group raises the list's range error.
    static engine::Node* createWithVec(ViewArgs values);
    ShopMenu();

    std::string getDescription() const override { return "ShopMenu"; }

    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void registerEventDispatcher() override;
    // The tutorial is set up on the frame after the menu has grown in.
    void ShowCallback() override;
    void CloseCallBack() override;

    int getShopId() const { return m_nshopid; }
    // 0 levels, 1 foods, 2 equipment, 3 interior.
    int getCurrentTheme() const { return m_ncurtheme; }

    // ---- The right side (ShopMenu.cpp) ----
    void updateRightPanelPosition() override;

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

    // ---- Upgrade panel (ShopMenuMaterial.cpp) ----
    void initThemeMaterial();
    void FlushMaterialData(const std::string& kind, int shopId, int id, bool count);

private:
    // The upgrade panel's questions (ShopMenuMaterial.cpp).
    int materialTheme() const override { return m_ncurtheme; }
    void selectTheme(int theme) override { m_ncurtheme = theme; }
    Tab materialTab(int theme) override;
    void materialWobble(engine::Node* mark) override { shakeEnd(mark); }
    // The save store's charge prompt and the warning sound say it all.
    void materialPaymentRefused() override {}
    static MaterialPanelRules materialRules();
    static UpgradeGuideRules guideRules();

    void onChapterClicked(engine::Button* level);
    void bindProfitBox(engine::Node* root);

    engine::Node* m_prootnode = nullptr;
    engine::TextAtlas* m_pprofitnum = nullptr;
    engine::Button* m_precbtn = nullptr;
    engine::TextAtlas* m_plefttime = nullptr;
    engine::TextBMFont* m_precfont = nullptr;
    engine::ImageView* m_pmiddlebg = nullptr;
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
};
