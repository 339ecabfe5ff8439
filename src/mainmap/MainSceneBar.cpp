#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "mainmap/MainScene.h"
#include "screens/PlayerBar.h"
#include "state/GlobalData.h"
#include "ui/NumberCount.h"

using namespace engine;

// Read more leniently than the upgrade screen's and the lottery's bars (PlayerBar::readPlayer): a table row
// without "xp", or none at all, leaves a need of 0 in memory.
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

    PlayerBar::show({level, curexp, maxexp, gold, diamonds}, m_pexpbar, m_pexplabel, m_plvlabel, m_pgoldlabel,
                    m_pdiamondlabel);
    setNumCountData(m_pexpcount, curexp, maxexp);
    setNumCountData(m_pgoldcount, gold, 0);
    setNumCountData(m_pdiamondcount, diamonds, 0);
}

void MainScene::setNumCountData(NumberCount* counter, int value, int max) {
    if (counter) counter->rollTo(value, max);
}
