#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/MaterialPanel.h"
#include "screens/MaterialPanelOwner.h"
#include "screens/UpgradeGuide.h"
#include "ui/BaseView.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// Where the views with a restaurant's four tabs differ in them.
struct ShopTabsRules {
    static constexpr int kTabCount = 4;
    // The view's layout: a missing widget is logged with its key.
    const char* layout;
    // The tab button's disabled state shows the tab's picture too; otherwise none.
    bool disabledPicture;
    // By tab number minus one: a visited tab shows no new-item badge; a jumping tab's first refresh scrolls
    // its list to the recommendation.
    std::array<bool, kTabCount> visited;
    std::array<bool, kTabCount> jump;
};

// A view of one restaurant with four tabs on the left (levels, foods, machines, decorations) and the right
// panel the tab chooses: the title, the tabs' pictures and new-item badges, the tab taps, the material
// panel's operations and the upgrade tabs' tutorial gates. The view keeps its open tab (materialTheme and
// selectTheme), chooses its right side and answers the rest of the material panel's questions.
class ShopTabsView : public BaseView, protected MaterialPanelOwner {
public:
    static constexpr int kFirstShop = 1;
    static constexpr int kLastShop = 12;

    // What the material panel is redrawn for.
    using MChangeType = MaterialChange;

    ~ShopTabsView() override;

    // ---- Tabs and the right side ----
    void updateThemeBtnStatus();
    // The open tab's right side, made on first use.
    virtual void updateRightPanelPosition() = 0;
    // One round of a new-item badge's shake, which starts the next round when it ends.
    void shakeEnd(engine::Node* node);

    // ---- Tutorial gates ----
    // False when a running tutorial wants another tab: the tap is then ignored.
    bool guideThemeClicked(int tab);
    void guideThemeClickedupdateStatus(int tab);
    // A machine tapped in the list while a machine tutorial points at one; false for another machine.
    bool guideequipmentmaterialclicked(int machineId);
    void guideEquipmentUpGrade();

    // ---- Material panel ----
    // The recommended item of each kind, -1 for none; each sets its position member.
    int generateRecommendUpGradeFoodid();
    int generateRecommendUpGradeEquipmentid();
    int generateRecommendUpGradeInteriorid();
    void updatemateriallistview();
    void updateMaterialBtnStatus();
    void updateHotDotData(const std::string& kind, int unused, int id);
    void materialItemclicked(engine::Ref* sender);
    void updateMaterialAttriStatus(MChangeType change);
    void updateInteriorUpgradeUI();

protected:
    ShopTabsView(ShopTabsRules tabs, MaterialPanelRules material, UpgradeGuideRules guide);

    // 0 levels, 1 foods, 2 machines, 3 decorations; materialTheme reads it.
    virtual void selectTheme(int theme) = 0;

    // False, with a warning shown and logged under what, when m_nshopid is not a restaurant's id; otherwise
    // the restaurant's material sheet is loaded and its title set.
    bool openShop(engine::Node* root, const char* what);
    // The tab items "ShopMenuItem1" to 4 under left, retained.
    void bindTabs(engine::Node* left);
    void releaseTabs();
    void onThemeClicked(int tab);
    // A panel loaded from layout under "Right_Panel".
    engine::Node* makeRightPanel(const char* layout);
    void postGuideKey(const char* key);
    // A round of the badge's shake: three times, a rest of one or two seconds, then shakeEnd.
    void shakeBadge(engine::Node* badge);

    int materialShopId() const override { return m_nshopid; }
    void materialTabsChanged() override { updateThemeBtnStatus(); }
    void materialMachineSelected(int id) override { guideequipmentmaterialclicked(id); }
    void materialMachineUpgrading() override { guideEquipmentUpGrade(); }
    void materialGuideKey(const char* key) override { postGuideKey(key); }

    int m_nshopid = -1;
    engine::Node* m_prightpanel = nullptr;
    std::vector<engine::Node*> m_vthemeitem;  // retained; null where the layout lacks the tab
    std::vector<bool> m_vthemevisited;
    std::vector<bool> m_vthemejump;
    // The material panel's widgets are kept by it.
    MaterialPanel m_material;
    UpgradeGuide m_guide;

private:
    template <typename T>
    T* viewWidget(engine::Node* below, const std::string& name) const;

    ShopTabsRules m_tabs;
};
