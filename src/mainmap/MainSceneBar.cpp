#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"

using namespace engine;

namespace {

void show(TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

void MainScene::updateUserDataUI() {
    VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    const int level = player.at("level").asInt();
    const int curexp = player.at("curexp").asInt();
    int maxexp = player.at("maxexp").asInt();
    const int gold = player.at("glod").asInt();
    const int diamonds = player.at("diamond").asInt();

    if (maxexp <= 0) {
        // A new player's row holds 0: the level's need comes from the experience table, kept in memory.
        const VariantMap* row = DataManager::shareDataManager()->getExpDataByLevel(level - 1);
        maxexp = row ? ConfigValue::read(*row, "xp").asInt() : 0;
        player["maxexp"] = maxexp;
    }

    // A need of 0 in the table too shows an empty bar, not the quotient's NaN.
    if (m_pexpbar) m_pexpbar->setPercent(maxexp > 0 ? static_cast<float>(curexp * 100.0 / maxexp) : 0.0f);
    show(m_pexplabel, std::to_string(curexp) + "/" + std::to_string(maxexp));
    setNumCountData(m_pexpcount, curexp, maxexp);
    show(m_plvlabel, std::to_string(level));
    show(m_pgoldlabel, std::to_string(gold));
    setNumCountData(m_pgoldcount, gold, 0);
    show(m_pdiamondlabel, std::to_string(diamonds));
    setNumCountData(m_pdiamondcount, diamonds, 0);
}

void MainScene::setNumCountData(NumberCount* counter, int value, int max) {
    if (counter) counter->rollTo(value, max);
}
