/*
 * Runs the tables a restaurant has filled in: the set-up makes the machines in row order, the
 * closing of the target prompt starts the self-running ones, and material, pause and resume calls
 * walk tables of their own. The machine rows have to run before anything uses the members they
 * fill. Where an override calls the base, the base goes first.
 */
#include "level/StationScene.h"

#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/DragMaterialType.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

bool StationScene::initwithfile(std::string layoutPath) {
    return BaseGameScene::initwithfile(std::move(layoutPath));
}

void StationScene::setUpApparatus() {
    AudioManager::shareManager()->PlayBackgroundmusic(m_tables.music);
    m_pdragimg = nullptr;
    m_ptrashimg = dynamic_cast<ImageView*>(UiManager::GetChildByName(m_poperationpanel, "TrashCover_Image"));
    m_ptrashpanel = UiManager::GetChildByName(m_poperationpanel, "TrashClicked_Panel");
    if (!m_ptrashimg || !m_ptrashpanel)
        Log::error("Assets", "%s: the layout has no %s; nothing can be thrown away", getDescription().c_str(),
                   m_ptrashimg ? "TrashClicked_Panel" : "TrashCover_Image");
    if (m_ptrashimg && m_tables.lid.unifySize) m_ptrashimg->setUnifySizeEnabled(true);
    // Without the lift the base's picks and every move put the picture where the finger puts it.
    if (!m_tables.pickLift) m_picklift = Vec2::ZERO;
    Node* operateBg = UiManager::GetChildByName(m_prootnode, "OperateBg_Panel");
    for (const Machine& row : m_tables.machines) createMachine(row, operateBg);
}

// Each early return after the set-up branch and before keep leaves the scene's member untouched,
// which is how an absent machine stays null.
void StationScene::createMachine(const Machine& row, Node* operateBg) {
    // A set-up row ends here: its equipment, node and keep are not looked at, so any ownership
    // test is up to the function itself.
    if (row.setUp) {
        row.setUp();
        return;
    }
    if (row.equipment != 0 && !owned(row.equipment)) return;
    Node* panel = row.panel ? operateBg : m_poperationpanel;
    const char* node = row.node ? row.node : "Operation_Panel";
    Node* place = row.node ? UiManager::GetChildByName(panel, row.node) : m_poperationpanel;
    // A machine with nowhere to stand would be out of sight yet still take foods: it is left out.
    if (!place) {
        Log::error("Assets", "%s: the layout has no %s%s%s; the machine is left out",
                   getDescription().c_str(), row.panel ? row.panel : "", row.panel ? "/" : "", node);
        return;
    }
    Node* made = row.create();
    if (!made) {
        Log::error("Level", "%s: the machine of %s cannot be built; it is left out", getDescription().c_str(),
                   node);
        return;
    }
    // A layout node already gives the place, so the row's position and z-order count only on the
    // operation panel.
    if (row.node) {
        place->addChild(made);
    } else {
        made->setPosition(row.position);
        place->addChild(made, row.zOrder);
    }
    // Done once the parent holds the node. A machine that then fails the map's type check still
    // stands in the scene and in its member, only without a map entry.
    row.keep(made);
    if (row.mapKind < 0) return;
    auto* machine = dynamic_cast<BaseMachine*>(made);
    if (!machine) {
        Log::error("Level", "%s: the machine of %s is no machine of the map; it is not registered",
                   getDescription().c_str(), row.node);
        return;
    }
    registerMachine(static_cast<DragMaterialType>(row.mapKind), machine);
}

StationScene::Machine StationScene::setUpRow(std::function<void()> setUp) {
    Machine row;
    row.setUp = std::move(setUp);
    return row;
}

bool StationScene::owned(int equipmentId) const {
    const VariantMap* row = GlobalData::shareGlobalData()->getEquipmentDatabyid(m_nshopid, equipmentId);
    // Level 0 already counts as owned; a negative level or a missing row does not.
    return row && ConfigValue::require(*row, "materiallv", "equipmentdata").asInt() >= 0;
}

void StationScene::registerEventDispatcher() {
    BaseGameScene::registerEventDispatcher();
    listen("Event_TargetPromptClose", [this](EventCustom*) { onTargetPromptClose(); });
}

void StationScene::onTargetPromptClose() {
    // The self-running machines are handed over as a callback, not started here, so that startPlay
    // can run them at its own point in the start of play.
    startPlay(
        [this] {
            for (const auto& start : m_tables.selfRunning) start();
        },
        m_tables.tutorialChapter);
}

void StationScene::registerGuideEventDispatcher() {
    BaseGameScene::registerGuideEventDispatcher();
}

void StationScene::registerGameSceneSystemKeyBoard() {
    BaseGameScene::registerGameSceneSystemKeyBoard();
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { GameSceneonKeyPressed(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void StationScene::GameSceneonKeyPressed(KeyCode /*key*/, Event* /*event*/) {}

void StationScene::MachineAddMaterial(int equipmentId, int foodId) {
    BaseGameScene::MachineAddMaterial(equipmentId, foodId);
    // The first row with the equipment id takes the food and ends the search, so a second row for
    // the same id would never be reached. An id without a row gets only the base's handling.
    for (const Route& route : m_tables.routes) {
        if (route.equipment != equipmentId) continue;
        route.add(foodId);
        return;
    }
}

void StationScene::pauseMachine() {
    BaseGameScene::pauseMachine();
    // Entries are called in table order without a check, so each must hold a function: an empty
    // std::function would throw and the rest would not be paused.
    for (const auto& pause : m_tables.pause) pause();
}

void StationScene::resumeMachine() {
    BaseGameScene::resumeMachine();
    for (const auto& resume : m_tables.resume) resume();
}

std::vector<Node*> StationScene::one(Node* item) {
    return item ? std::vector<Node*>{item} : std::vector<Node*>{};
}
