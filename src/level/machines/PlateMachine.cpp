/*
 * Forwards the machine interface to the plate operations of PlateStation, using the machine's item
 * index as the plate.
 */
#include "level/machines/PlateMachine.h"

#include <utility>

#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

PlateMachine::PlateMachine(PlateRules rules) : PlateStation(std::move(rules)) {}

bool PlateMachine::handOutPanels(bool built) {
    if (!built) return false;
    // A list of Panel pointers cannot be handed out as one of Node pointers, hence the copy. It
    // takes no references of its own and replaces an earlier copy.
    m_vcollision.assign(m_voperatepanel.begin(), m_voperatepanel.end());
    return true;
}

bool PlateMachine::addMaterial(int shopId, int foodId, int index) {
    return addOtherMaterial(shopId, foodId, index);
}

void PlateMachine::touchMaterial(int index) {
    liftDish(index);
}

void PlateMachine::removeMaterial(int index) {
    restartPlate(index);
}

void PlateMachine::fallingToMachine(engine::ImageView* image, int index) {
    // fallingToPlate uses the picture without a null test.
    if (image) fallingToPlate(image, index);
}

const std::vector<engine::ImageView*>* PlateMachine::getOperateMaterialImgVec() {
    return &m_voperateimg;
}

const std::vector<engine::Node*>* PlateMachine::getCollisionVec() {
    return &m_vcollision;
}
