#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "screens/MaterialWidgets.h"

namespace engine {
class Ref;
}

class MaterialPanelOwner;
struct MaterialKind;

// What the attribute panels are redrawn for.
enum MaterialChange : int {
    kChangeUpgradeStarted = 0,  // a decoration's timed upgrade has just started (no effect)
    kChangeLevelUp = 1,         // the selected item's level has just changed (the burst)
    kChangeShown = 2,           // a material tab was shown or an item selected (the picture grows in)
};

// A host attribution event sent when the counted decoration upgrades reach a count.
struct MaterialMilestone {
    int count;
    void (*report)(int event);
    int event;
};

// Where the views that show a material panel differ.
struct MaterialPanelRules {
    // The tutorial key at which starting a decoration's upgrade moves the tutorial on, and the key it posts.
    const char* decorationGuideAt;
    const char* decorationGuideNext;
    std::vector<MaterialMilestone> decorationMilestones;
};

// The material panel of a restaurant's foods, machines and decorations, for the view that owns it: the
// list of the open tab with its item states and default selection, the recommendations, the selected
// item's attribute panels and upgrade box, and buying its levels. Sources by concern: MaterialPanel.cpp
// (the list), MaterialPanelAttributes.cpp (the panels), MaterialPanelUpgrades.cpp (buying and saving).
class MaterialPanel {
public:
    MaterialPanel(MaterialPanelOwner& owner, MaterialPanelRules rules);

    // The widgets of the panel, once it is made.
    void bind(const MaterialWidgets& widgets) { m_widgets = widgets; }
    const MaterialWidgets& widgets() const { return m_widgets; }

    // ---- The list (MaterialPanel.cpp) ----
    // The recommended item of the tab's kind, -1 for none; its position goes into the tab's member.
    int generateRecommendUpGrade(int theme);
    // The open tab's items again: the spacer, then every item with a "name" and a nonzero or absent
    // "sflag"; then their states.
    void updatemateriallistview();
    // Every item's look, the tab's default selection (once) and the jump to its recommendation.
    void updateMaterialBtnStatus();
    // Clears and saves the item's "newopen"; the middle argument is not read.
    void updateHotDotData(const std::string& kind, int unused, int id);
    void materialItemclicked(engine::Ref* sender);

    // ---- The selected item's panels (MaterialPanelAttributes.cpp) ----
    void updateMaterialAttriStatus(MaterialChange change);
    void updateCommonAttriStatus(const engine::VariantMap& config, const engine::VariantMap& saved,
                                 bool isMax);
    void updateFoodAttriStatus(const engine::VariantMap& config, const engine::VariantMap& saved, bool isMax,
                               MaterialChange change);
    void updateEquipetmentAttriStatus(const engine::VariantMap& config, const engine::VariantMap& saved,
                                      bool isMax, MaterialChange change);
    void updateInteriorAttriStatus(const engine::VariantMap& config, const engine::VariantMap& saved,
                                   bool isMax, MaterialChange change);
    // The selected decoration's upgrade box and button; run every second while the view is open.
    void updateInteriorUpgradeUI();

    // ---- Buying and saving (MaterialPanelUpgrades.cpp) ----
    // The player row and the item's row after a bought level; the upgrade statistic when counted.
    void FlushMaterialData(const std::string& kind, int shopId, int itemId, bool countUpgrade) const;

private:
    struct Price {
        int gold = 0;
        int diamonds = 0;
        int experience = 0;
    };
    struct RowLook;

    // MaterialPanelAttributes.cpp
    void showEmptyPanel();
    void showNotOwned();
    void showPicture(engine::Node* picture, MaterialChange change);
    // The food and machine panel: rowCount rows, each showing its key of the level entries.
    void showLevelItem(const MaterialKind& kind, const engine::VariantMap& config,
                       const engine::VariantMap& saved, bool isMax, MaterialChange change,
                       const RowLook* rows, int rowCount);
    // A row of that panel; hidden without a look.
    void showAttributeRow(int row, const RowLook* look, int current, bool hasNext, int next);
    void showInteriorBlocks(int row, double total, double gain, const char* descriptionKey, const char* icon);
    // The upgrade button's caption: where it sits, its scale and its text key.
    void captionUpgrade(float x, float scale, const char* key);

    // MaterialPanelUpgrades.cpp
    // False (and the refusal's effects) when the save store refuses the payment.
    bool pay(const Price& price);
    void bindLevelUpgrade(const MaterialKind& kind, int id, const Price& price);
    void bindDecorationStart(int id, const Price& price);
    void bindDecorationFinish(int id, int diamonds);
    void upgradeLevel(const MaterialKind& kind, int id, const Price& price);
    void startDecorationUpgrade(int id, const Price& price);
    void finishDecorationUpgrade(int id, int diamonds);
    // After a level was reached: the kind's new recommendation, the tabs, the items and the burst.
    void refreshAfterLevelUp(const MaterialKind& kind);

    MaterialPanelOwner& m_owner;
    MaterialPanelRules m_rules;
    MaterialWidgets m_widgets;
};
