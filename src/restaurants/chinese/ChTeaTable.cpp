/*
 * Fills a row of cups one after another, with each cup's state going from 0 to 1 to 2 and back to
 * 0 once it is used. activeMachine picks the next cup and calls pourOn; pourStarting and cupFull
 * record the progress, and cupFull calls activeMachine again. m_bpouring keeps a second pour from
 * starting meanwhile.
 */
#include "restaurants/chinese/ChTeaTable.h"

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

PourTapRules teaRules() {
    PourTapRules rules;
    rules.layout = "Scene/ChineseFood/ChTeaTable/ChTeaTable%d.csb";
    rules.foodId = 1220;
    rules.skeleton = "ChTea/chahu%d";
    rules.guideKey = "Gt10_1_1";
    rules.pourSound = "voice/Infused_red_wine";
    rules.pickSound = "voice/Cup_pickUp";
    rules.flowNode.clear();
    rules.hiddenPicture = "TeaCupImage%d";
    rules.emptyAtBuild = true;
    rules.settleBeforeMeasure = true;
    rules.pourAnimation = "daocha";
    rules.fullAnimation = "man";
    rules.emptyAnimation = "kong";
    rules.streamAnimation = "chahu";
    return rules;
}

}  // namespace

ChTeaTable* ChTeaTable::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<ChTeaTable>(
        [=](ChTeaTable& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

ChTeaTable::ChTeaTable() : PourTaps(teaRules()) {}

bool ChTeaTable::init(int shopId, int chapterId, int equipmentId) {
    m_bpouring = false;
    if (!initTaps(shopId, chapterId, equipmentId)) return false;
    m_pteapotimg = StationLayout::find<ImageView>(layoutRoot(), "TeaPotImage");
    if (!m_pteapotimg) return false;
    // Needs the cups that initTaps has built; an entry for each lets getFreeCup find it.
    for (size_t index = 0; index < m_vcupani.size(); ++index) m_mapcupstate[static_cast<int>(index)] = 0;
    if (!m_vcupdata.empty()) m_fpourtime = m_vcupdata.front().asMap().at("animationtime").asFloat();
    return true;
}

int ChTeaTable::getFreeCup() const {
    // The map runs in index order, so the first hit is the lowest: states 2, 0, 0 give cup 1.
    for (const auto& [index, state] : m_mapcupstate)
        if (state == 0) return index;
    return -1;
}

void ChTeaTable::activeMachine() {
    // A cup returned during a pour is only shown empty here; cupFull's call picks it up later.
    if (m_bpouring) {
        for (const auto& [index, state] : m_mapcupstate) {
            if (state != 0) continue;
            SkeletonAnimation* cup = m_vcupani[static_cast<size_t>(index)];
            cup->setVisible(true);
            cup->setTag(m_nfoodid);
            cup->setAnimation(0, "kong", false);
        }
        return;
    }
    const int free = getFreeCup();
    if (free == -1) {
        m_pteapotimg->setVisible(true);
        return;
    }
    m_pteapotimg->setVisible(false);
    pourOn(free);
}

void ChTeaTable::pourStarting(int index) {
    m_bpouring = true;
    m_mapcupstate[index] = 1;
}

void ChTeaTable::cupFull(int index) {
    // Cleared before activeMachine runs, or that call would take the pouring branch and no further
    // cup would start.
    m_bpouring = false;
    m_mapcupstate[index] = 2;
    activeMachine();
}

void ChTeaTable::removeMaterial(int index) {
    // Keeps out an index without a cup, for which the map would otherwise gain a new state-0 entry
    // that getFreeCup could return.
    if (!holdsTap(index, "removeMaterial")) return;
    m_mapcupstate[index] = 0;
    const size_t at = static_cast<size_t>(index);
    MachineParking::goHome(m_vcollision[at], m_vcollisionpos[at]);
    activeMachine();
}
