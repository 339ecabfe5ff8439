#include <cstdio>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "screens/GameShopMenuWidgets.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;
using game_shop_menu::widget;

namespace {

constexpr float kBlinkPause = 1.0f;

// A navigation icon's endless blink, from the top bar's own layout.
void blink(Node* icon, const char* file, const char* animation) {
    if (icon) UiManager::PlayAnimation(icon, file, animation, kBlinkPause, -1);
}

void setDigits(TextAtlas* label, const char* text) {
    if (label) label->setString(text);
}

}  // namespace

void GameShopMenu::initNavigation() {
    Node* navigation = widget<Node>(m_proot, "NavigationNode");

    Node* trophy = widget<Node>(navigation, "TrophyNavigation");
    m_ptrophybtn = widget<Button>(trophy, "Trophy_Button");
    if (m_ptrophybtn)
        m_ptrophybtn->addClickEventListener([this](Ref*) { openOverMenu("Achieve/AchieveView.csb", {}); });
    blink(widget<Node>(trophy, "Trophy"), "MTopNavigation/TrophyBlink.csb", "TrophyBlink");
    m_preddotimg = widget<ImageView>(trophy, "RedDot_Image");
    m_punreclabel = widget<TextAtlas>(m_preddotimg, "UnRec_Label");

    m_pexpnode = widget<Node>(navigation, "ExpNode");
    m_pexpbar = widget<LoadingBar>(m_pexpnode, "Exp_LoadingBar");
    m_pexplabel = widget<TextAtlas>(m_pexpnode, "Exp_Label");
    m_plvlabel = widget<TextAtlas>(m_pexpnode, "LV_Label");

    m_pgoldnode = widget<Node>(navigation, "ChargeNode1");
    if (auto* add = widget<Button>(m_pgoldnode, "Add_Button"))
        add->addClickEventListener(
            [this](Ref*) { openOverMenu("ChargeShop/ChargeShopView.csb", {Variant(0)}); });
    blink(widget<Node>(m_pgoldnode, "Gold"), "MTopNavigation/GlodBlink.csb", "GlodBlink");
    m_pgoldlabel = widget<TextAtlas>(m_pgoldnode, "Gold_Label");

    m_pdiamondnode = widget<Node>(navigation, "ChargeNode2");
    if (auto* add = widget<Button>(m_pdiamondnode, "Add_Button"))
        add->addClickEventListener(
            [this](Ref*) { openOverMenu("ChargeShop/ChargeShopView.csb", {Variant(1)}); });
    blink(widget<Node>(m_pdiamondnode, "Diamond"), "MTopNavigation/DiamondBlink.csb", "DiamondBlink");
    m_pdiamondlabel = widget<TextAtlas>(m_pdiamondnode, "Diamond_Label");

    m_pexpcount = NumberCount::createOn(this, m_pexplabel);
    m_pgoldcount = NumberCount::createOn(this, m_pgoldlabel);
    m_pdiamondcount = NumberCount::createOn(this, m_pdiamondlabel);
}

void GameShopMenu::openOverMenu(const char* path, const ViewArgs& values) {
    playTapSound();
    actionMenuHide();
    UiManager::ShowUI(path, values, CloseType::Code, 2.0f);
}

void GameShopMenu::updateUserDataUI() {
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int level = ConfigValue::require(player, "level", "userdata").asInt();
    const int experience = ConfigValue::require(player, "curexp", "userdata").asInt();
    int needed = ConfigValue::require(player, "maxexp", "userdata").asInt();
    const int gold = ConfigValue::require(player, "glod", "userdata").asInt();
    const int diamonds = ConfigValue::require(player, "diamond", "userdata").asInt();
    if (needed < 1) {
        // Kept in memory only: the next save of the player row writes it.
        if (const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(level - 1)) {
            needed = ConfigValue::require(*row, "xp", "confinglv").asInt();
            player["maxexp"] = needed;
        }
    }

    // A need still below 1 shows an empty bar rather than a division by zero.
    if (m_pexpbar)
        m_pexpbar->setPercent(needed > 0 ? experience * 100.0f / static_cast<float>(needed) : 0.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", experience, needed);
    setDigits(m_pexplabel, text);
    setNumCountData(m_pexpcount, experience, needed);
    setDigits(m_plvlabel, std::to_string(level).c_str());
    setDigits(m_pgoldlabel, std::to_string(gold).c_str());
    setDigits(m_pdiamondlabel, std::to_string(diamonds).c_str());
    setNumCountData(m_pgoldcount, gold, 0);
    setNumCountData(m_pdiamondcount, diamonds, 0);
}

void GameShopMenu::setNumCountData(NumberCount* counter, int value, int max) {
    if (counter) counter->rollTo(value, max);
}

void GameShopMenu::actionMenuShow() {
    if (!m_pmenupanel) return;
    m_pmenupanel->setVisible(true);
    UiManager::PlayActionCombination(m_pmenupanel, kActionGrow);
}

void GameShopMenu::actionMenuHide() {
    if (!m_pmenupanel) return;
    UiManager::PlayActionCombination(m_pmenupanel, kActionShrink,
                                     CallFuncN::create([](Node* panel) { panel->setVisible(false); }));
}
