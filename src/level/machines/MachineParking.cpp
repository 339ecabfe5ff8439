/*
 * Only sets positions; the caller must note a node's home before parking it.
 */
#include "level/machines/MachineParking.h"

#include "engine/scene/Node.h"

void MachineParking::park(engine::Node* node) {
    node->setPosition(parkingPoint());
}

void MachineParking::goHome(engine::Node* node, const engine::Vec2& home) {
    node->setPosition(home);
}
