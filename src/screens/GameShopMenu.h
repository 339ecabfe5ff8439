#pragma once

#include <string>

#include "screens/ShopTabsView.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Ref;
class TextAtlas;
class TextBMFont;
}  // namespace engine

class NumberCount;

// The restaurant's upgrade screen after a level: [restaurant index (not read), stars won]. A navigation bar
// (achievements, level and experience, gold, diamonds), four tabs and the right panel the tab chooses: the
// chapter list, or the material panel of foods, machines or decorations. It leaves only by a scene change
// (Main, Next, a chapter). Sources by concern: GameShopMenu.cpp (building, the right panel, listeners,
// opening and closing), GameShopMenuNavigation.cpp, GameShopMenuChapters.cpp (the chapter list and leaving),
// GameShopMenuGuide.cpp (the tutorials' keys, run by the shared UpgradeGuide), GameShopMenuMaterial.cpp (the
// material panel, whose list, item states, panels and upgrades are the shared MaterialPanel's),
// GameShopMenuUpgrade.cpp (the level-up prompt). The tabs, the material panel's operations and the tutorial
// gates are ShopTabsView's.
class GameShopMenu : public ShopTabsView {
public:
    static constexpr const char* kLayout = "GameShopMenu/GameShopMenu.csb";
    static constexpr const char* kMaterialLayout = "GameShopMenu/GameMaterialMenu.csb";
    static constexpr const char* kChapterLayout = "ShopMenu/ChapterMenu/ChapterList.csb";
    static constexpr const char* kChapterGroupLayout = "ShopMenu/ChapterMenu/ChapterGroup.csb";

    // Null (nothing shown) when the save store's restaurant is not one of 1 to 12.
    static engine::Node* createWithVec(ViewArgs values);
    GameShopMenu();

    std::string getDescription() const override { return "GameShopMenu"; }

    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void registerEventDispatcher() override;
    void ShowCallback() override;
    void CloseCallBack() override;

    // ---- Navigation bar (GameShopMenuNavigation.cpp) ----
    void initNavigation();
    // The player's level, experience, gold and diamonds, the numbers rolling from what they show.
    void updateUserDataUI();
    // Rolls the counter to value (and its maximum to max when max is not 0) in about one second.
    void setNumCountData(NumberCount* counter, int value, int max);
    // The whole screen panel grows back, or shrinks away and hides.
    void actionMenuShow();
    void actionMenuHide();

    // ---- The right panel (GameShopMenu.cpp) ----
    void updateRightPanelPosition() override;

    // ---- Chapter list and leaving (GameShopMenuChapters.cpp) ----
    void initThemechapter();
    // The level after the current one, or the main map after the restaurant's last; the save store only.
    void generateNextChapterData();

    // ---- Tutorial gates of the shop-0 guides (GameShopMenuGuide.cpp) ----
    void setupGuide();
    void guideNextClicked();

    // ---- Material panel (GameShopMenuMaterial.cpp) ----
    void initThemeMaterial();

    // ---- Level-up prompt (GameShopMenuUpgrade.cpp) ----
    // level: the new player level minus one.
    void showUpgradeView(int level);

private:
    // The material panel's questions (GameShopMenuMaterial.cpp).
    int materialTheme() const override { return m_nthemeindex; }
    void selectTheme(int theme) override { m_nthemeindex = theme; }
    Tab materialTab(int theme) override;
    void materialWobble(engine::Node* mark) override { shakeBadge(mark); }
    void materialPaymentRefused() override { actionMenuHide(); }
    static MaterialPanelRules materialRules();
    static UpgradeGuideRules guideRules();

    void onChapterClicked(engine::Ref* sender);
    void onMainClicked();
    void onNextClicked();
    void onReplayClicked();
    // The tap sound, the screen shrunk away, and a view over it that grows it back when it closes.
    void openOverMenu(const char* path, const ViewArgs& values);
    void onAchieveStatus(int status);
    void onUserUpGrade(int level);
    void onGoChargeTip(int kind);
    // The short-of-money prompt posts nothing when dismissed without the shop: the screen watches it go.
    void watchMoneyPrompt(float dt);

    engine::Node* m_proot = nullptr;
    engine::Node* m_pmenupanel = nullptr;
    engine::Button* m_pnextbtn = nullptr;
    engine::ImageView* m_pbgimg = nullptr;
    engine::ImageView* m_pmiddlebgimg = nullptr;
    engine::ImageView* m_pmaskimg = nullptr;
    engine::Node* m_pchapterpanel = nullptr;
    engine::Node* m_pmaterialpanel = nullptr;
    int m_nselectfoodid = -1;
    int m_nselectinteriorid = -1;
    int m_nselectequipid = -1;
    int m_nthemeindex = 1;
    engine::ListView* m_pchapterlist = nullptr;
    engine::Button* m_ptrophybtn = nullptr;
    engine::ImageView* m_preddotimg = nullptr;
    engine::TextAtlas* m_punreclabel = nullptr;
    engine::Node* m_pexpnode = nullptr;
    engine::TextAtlas* m_pexplabel = nullptr;
    NumberCount* m_pexpcount = nullptr;
    engine::LoadingBar* m_pexpbar = nullptr;
    engine::TextAtlas* m_plvlabel = nullptr;
    engine::Node* m_pgoldnode = nullptr;
    engine::TextAtlas* m_pgoldlabel = nullptr;
    NumberCount* m_pgoldcount = nullptr;
    engine::Node* m_pdiamondnode = nullptr;
    engine::TextAtlas* m_pdiamondlabel = nullptr;
    NumberCount* m_pdiamondcount = nullptr;
    int m_nrecommendfoodid = -1;
    int m_nrecommendequipid = -1;
    int m_nrecommendinteriorid = -1;
    int m_nrecommendfoodpos = 0;
    int m_nrecommendequippos = 0;
    int m_nrecommendinteriorpos = 0;
};
