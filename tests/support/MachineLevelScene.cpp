/*
 * Feeds touches on a list of stations into the base scene's drag and drop, adding only the choice
 * of stations, extra targets and a refused food. Stations are kept in the order added, and each
 * new touch is offered to them in that order.
 */
#include "support/MachineLevelScene.h"

#include "engine/events/Touch.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "support/MachineDouble.h"

namespace testing_support {

using namespace engine;

const Vec2 MachineLevelScene::kTrashAt(1500.0f, 120.0f);

Scene* MachineLevelScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<MachineLevelScene>(layoutPath);
}

void MachineLevelScene::setUpApparatus() {
    TestLevelScene::setUpApparatus();
    // Without an operation panel in the layout the scene simply has no trash.
    if (!m_poperationpanel) return;
    Panel* zone = Panel::create();
    zone->setName("TrashClicked_Panel");
    zone->setAnchorPoint(Vec2(0.5f, 0.5f));
    zone->setContentSize(Size(120.0f, 120.0f));
    zone->setPosition(kTrashAt);
    m_poperationpanel->addChild(zone);
    m_ptrashpanel = zone;
    ImageView* lid = ImageView::create();
    lid->setName("TrashCover_Image");
    // The lid's centre is at (1500, 180), on the upper edge of the 120-point zone.
    lid->setPosition(kTrashAt + Vec2(0.0f, 60.0f));
    m_poperationpanel->addChild(lid);
    m_ptrashimg = lid;
}

void MachineLevelScene::addStation(MachineDouble* machine, DragMaterialType type, bool keepOffset,
                                   const Vec2& anchor) {
    if (m_poperationpanel) m_poperationpanel->addChild(machine);
    registerMachine(type, machine);
    m_stations.push_back({machine, type, keepOffset, anchor});
}

// The machine is not given a parent here either, so the test places it in the scene itself.
void MachineLevelScene::addUnregisteredStation(MachineDouble* machine, DragMaterialType type) {
    m_stations.push_back({machine, type, true, Vec2(0.5f, 0.5f)});
}

bool MachineLevelScene::onTouchBegan(Touch* touch, Event* /*event*/) {
    // Built afresh for every touch, so stations added while the level runs count from the next
    // touch on.
    std::vector<StationTouch> stations;
    for (const Station& station : m_stations)
        stations.push_back(machineTouch(station.machine, station.type, station.keepOffset, station.anchor));
    return offerTouch(touch->getLocation(), stations);
}

void MachineLevelScene::onTouchMoved(Touch* touch, Event* /*event*/) {
    moveDraggedFood(touch->getLocation());
}

void MachineLevelScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    dropDraggedFood(touch->getLocation(), m_targets, m_visitorFirst);
}

bool MachineLevelScene::touchbegin(int foodId) {
    // The base is asked first, so its own gate still runs for the refused food.
    return TestLevelScene::touchbegin(foodId) && foodId != m_refused;
}

void MachineLevelScene::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    putdownFood();
}

}  // namespace testing_support
