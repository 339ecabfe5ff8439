#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "meta/OneArmBandit.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kBlinkPause = 1.0f;

template <typename T>
T* widget(Node* parent, const std::string& name) {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, OneArmBandit::kLayout) : nullptr;
}

void blink(Node* icon, const char* file, const char* animation) {
    if (icon) UiManager::PlayAnimation(icon, file, animation, kBlinkPause, -1);
}

void setText(TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

int playerValue(const VariantMap& player, const char* column) {
    return ConfigValue::require(player, column, "userdata").asInt();
}

}  // namespace

void OneArmBandit::initNavigation() {
    Node* navigation = widget<Node>(m_prootnode, "TiggerNavigation");
    m_pexpnode = widget<Node>(navigation, "ExpNode");
    m_pexpbar = widget<LoadingBar>(m_pexpnode, "Exp_LoadingBar");
    m_pexplabel = widget<TextAtlas>(m_pexpnode, "Exp_Label");
    m_plvlabel = widget<TextAtlas>(m_pexpnode, "LV_Label");

    m_pgoldnode = widget<Node>(navigation, "ChargeNode1");
    if (auto* add = widget<Button>(m_pgoldnode, "Add_Button"))
        add->addClickEventListener([this](Ref*) { tapAdd(0); });
    blink(widget<Node>(m_pgoldnode, "Gold"), "MTopNavigation/GlodBlink.csb", "GlodBlink");
    m_pgoldlabel = widget<TextAtlas>(m_pgoldnode, "Gold_Label");

    m_pdiamondnode = widget<Node>(navigation, "ChargeNode2");
    if (auto* add = widget<Button>(m_pdiamondnode, "Add_Button"))
        add->addClickEventListener([this](Ref*) { tapAdd(1); });
    blink(widget<Node>(m_pdiamondnode, "Diamond"), "MTopNavigation/DiamondBlink.csb", "DiamondBlink");
    m_pdiamondlabel = widget<TextAtlas>(m_pdiamondnode, "Diamond_Label");

    m_pexpcounter = NumberCount::createOn(this, m_pexplabel);
    m_pgoldcounter = NumberCount::createOn(this, m_pgoldlabel);
    m_pdiamondcounter = NumberCount::createOn(this, m_pdiamondlabel);
    showNumbers(false);
}

void OneArmBandit::updateUserDataUI() {
    showNumbers(true);
}

// The bar's numbers shown at once; the counters then roll to them from what they showed, or with roll false
// show them at once too.
void OneArmBandit::showNumbers(bool roll) {
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int level = playerValue(player, "level");
    const int curexp = playerValue(player, "curexp");
    int maxexp = playerValue(player, "maxexp");
    const int glod = playerValue(player, "glod");
    const int diamond = playerValue(player, "diamond");
    if (maxexp < 1) {
        // Kept in memory only: the next save of the player row writes it.
        if (const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(level - 1)) {
            maxexp = ConfigValue::require(*row, "xp", "confinglv").asInt();
            player["maxexp"] = maxexp;
        }
    }

    // A need still below 1 (the table's too) shows an empty bar rather than a division by zero.
    if (m_pexpbar) m_pexpbar->setPercent(maxexp > 0 ? static_cast<float>(curexp * 100.0 / maxexp) : 0.0f);
    setText(m_pexplabel, std::to_string(curexp) + "/" + std::to_string(maxexp));
    setText(m_plvlabel, std::to_string(level));
    setText(m_pgoldlabel, std::to_string(glod));
    setText(m_pdiamondlabel, std::to_string(diamond));
    if (roll) {
        setNumCountData(m_pexpcounter, curexp, maxexp);
        setNumCountData(m_pgoldcounter, glod, 0);
        setNumCountData(m_pdiamondcounter, diamond, 0);
        return;
    }
    auto showAtOnce = [](NumberCount* counter, int value, int max) {
        if (counter) counter->setNumber(value, max, false);
    };
    showAtOnce(m_pexpcounter, curexp, maxexp);
    showAtOnce(m_pgoldcounter, glod, 0);
    showAtOnce(m_pdiamondcounter, diamond, 0);
}

void OneArmBandit::setNumCountData(NumberCount* counter, int value, int max) {
    if (counter) counter->rollTo(value, max);
}
