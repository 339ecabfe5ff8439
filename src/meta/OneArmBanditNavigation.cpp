/*
 * Binds the machine's own top bar and keeps its experience, level, gold and diamonds in step with
 * the player's data. initNavigation finds the labels, puts a counter on three of them and shows
 * the current numbers without motion; later refreshes go through updateUserDataUI, which rolls the
 * counters.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "meta/OneArmBandit.h"
#include "screens/PlayerBar.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

template <typename T>
T* widget(Node* parent, const std::string& name) {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, OneArmBandit::kLayout) : nullptr;
}

}  // namespace

void OneArmBandit::initNavigation() {
    Node* navigation = widget<Node>(m_prootnode, "TiggerNavigation");
    m_pexpnode = widget<Node>(navigation, "ExpNode");
    m_pexpbar = widget<LoadingBar>(m_pexpnode, "Exp_LoadingBar");
    m_pexplabel = widget<TextAtlas>(m_pexpnode, "Exp_Label");
    m_plvlabel = widget<TextAtlas>(m_pexpnode, "LV_Label");

    m_pgoldnode = widget<Node>(navigation, "ChargeNode1");
    // The argument is the charge shop's tab: 0 here, 1 for the diamond button below.
    if (auto* add = widget<Button>(m_pgoldnode, "Add_Button"))
        add->addClickEventListener([this](Ref*) { tapAdd(0); });
    PlayerBar::blink(widget<Node>(m_pgoldnode, "Gold"), "MTopNavigation/GlodBlink.csb", "GlodBlink");
    m_pgoldlabel = widget<TextAtlas>(m_pgoldnode, "Gold_Label");

    m_pdiamondnode = widget<Node>(navigation, "ChargeNode2");
    if (auto* add = widget<Button>(m_pdiamondnode, "Add_Button"))
        add->addClickEventListener([this](Ref*) { tapAdd(1); });
    PlayerBar::blink(widget<Node>(m_pdiamondnode, "Diamond"), "MTopNavigation/DiamondBlink.csb",
                     "DiamondBlink");
    m_pdiamondlabel = widget<TextAtlas>(m_pdiamondnode, "Diamond_Label");

    // The counters need the labels found above. The level label has none, so its number changes at
    // once.
    m_pexpcounter = NumberCount::createOn(this, m_pexplabel);
    m_pgoldcounter = NumberCount::createOn(this, m_pgoldlabel);
    m_pdiamondcounter = NumberCount::createOn(this, m_pdiamondlabel);
    // Gives the counters their starting values, so the rolling refresh that setUpUIWithData makes
    // next starts from the player's real numbers.
    showNumbers(false);
}

void OneArmBandit::updateUserDataUI() {
    showNumbers(true);
}

// The bar's numbers shown at once; the counters then roll to them from what they showed, or with roll false
// show them at once too.
void OneArmBandit::showNumbers(bool roll) {
    // Read once, so the bar, the labels and the counters all show the same state.
    const PlayerBar::Numbers numbers = PlayerBar::readPlayer();
    PlayerBar::show(numbers, m_pexpbar, m_pexplabel, m_plvlabel, m_pgoldlabel, m_pdiamondlabel);
    if (roll) {
        // Only experience has a maximum, the amount needed; gold and diamonds pass 0, which means
        // none.
        setNumCountData(m_pexpcounter, numbers.experience, numbers.needed);
        setNumCountData(m_pgoldcounter, numbers.gold, 0);
        setNumCountData(m_pdiamondcounter, numbers.diamonds, 0);
        return;
    }
    // The same values and maximums as the rolling branch, set without motion; a null counter is
    // skipped.
    auto showAtOnce = [](NumberCount* counter, int value, int max) {
        if (counter) counter->setNumber(value, max, false);
    };
    showAtOnce(m_pexpcounter, numbers.experience, numbers.needed);
    showAtOnce(m_pgoldcounter, numbers.gold, 0);
    showAtOnce(m_pdiamondcounter, numbers.diamonds, 0);
}

void OneArmBandit::setNumCountData(NumberCount* counter, int value, int max) {
    // A null counter is passed over, so callers need not test for it.
    if (counter) counter->rollTo(value, max);
}
