/*
 * Builds the bar at the top of the upgrade screen and keeps its numbers current. initNavigation
 * finds the widgets, hooks up the buttons and attaches a rolling counter to three labels;
 * updateUserDataUI then feeds those counters from one reading of the player. The buttons go
 * through openOverMenu, which shrinks the screen panel before it shows another view.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "screens/GameShopMenuWidgets.h"
#include "screens/PlayerBar.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;
using game_shop_menu::widget;

void GameShopMenu::initNavigation() {
    Node* navigation = widget<Node>(m_proot, "NavigationNode");

    Node* trophy = widget<Node>(navigation, "TrophyNavigation");
    m_ptrophybtn = widget<Button>(trophy, "Trophy_Button");
    // A missing button only loses its listener, and the rest of the bar is still built.
    if (m_ptrophybtn)
        m_ptrophybtn->addClickEventListener([this](Ref*) { openOverMenu("Achieve/AchieveView.csb", {}); });
    PlayerBar::blink(widget<Node>(trophy, "Trophy"), "MTopNavigation/TrophyBlink.csb", "TrophyBlink");
    m_preddotimg = widget<ImageView>(trophy, "RedDot_Image");
    m_punreclabel = widget<TextAtlas>(m_preddotimg, "UnRec_Label");

    m_pexpnode = widget<Node>(navigation, "ExpNode");
    m_pexpbar = widget<LoadingBar>(m_pexpnode, "Exp_LoadingBar");
    m_pexplabel = widget<TextAtlas>(m_pexpnode, "Exp_Label");
    m_plvlabel = widget<TextAtlas>(m_pexpnode, "LV_Label");

    m_pgoldnode = widget<Node>(navigation, "ChargeNode1");
    // The gold and diamond buttons open the same shop view and differ only in the argument, 0 here
    // and 1 for diamonds. The button needs no field, since nothing else in this bar uses it.
    if (auto* add = widget<Button>(m_pgoldnode, "Add_Button"))
        add->addClickEventListener(
            [this](Ref*) { openOverMenu("ChargeShop/ChargeShopView.csb", {Variant(0)}); });
    PlayerBar::blink(widget<Node>(m_pgoldnode, "Gold"), "MTopNavigation/GlodBlink.csb", "GlodBlink");
    m_pgoldlabel = widget<TextAtlas>(m_pgoldnode, "Gold_Label");

    m_pdiamondnode = widget<Node>(navigation, "ChargeNode2");
    if (auto* add = widget<Button>(m_pdiamondnode, "Add_Button"))
        add->addClickEventListener(
            [this](Ref*) { openOverMenu("ChargeShop/ChargeShopView.csb", {Variant(1)}); });
    PlayerBar::blink(widget<Node>(m_pdiamondnode, "Diamond"), "MTopNavigation/DiamondBlink.csb",
                     "DiamondBlink");
    m_pdiamondlabel = widget<TextAtlas>(m_pdiamondnode, "Diamond_Label");

    // The counters wrap the labels found above, so they are created last.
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
    // One snapshot serves both the direct display and the counters, so the two can't disagree
    // within an update.
    const PlayerBar::Numbers numbers = PlayerBar::readPlayer();
    PlayerBar::show(numbers, m_pexpbar, m_pexplabel, m_plvlabel, m_pgoldlabel, m_pdiamondlabel);
    // Experience is the only number with a maximum, the amount needed; gold and diamonds pass 0
    // for none.
    setNumCountData(m_pexpcount, numbers.experience, numbers.needed);
    setNumCountData(m_pgoldcount, numbers.gold, 0);
    setNumCountData(m_pdiamondcount, numbers.diamonds, 0);
}

void GameShopMenu::setNumCountData(NumberCount* counter, int value, int max) {
    // The counter fields are null until initNavigation has run, and an update before that skips
    // the rolling.
    if (counter) counter->rollTo(value, max);
}

void GameShopMenu::actionMenuShow() {
    UiManager::ShowAndGrow(m_pmenupanel);
}

void GameShopMenu::actionMenuHide() {
    UiManager::ShrinkAndHide(m_pmenupanel);
}
