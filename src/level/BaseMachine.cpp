/*
 * Gives every station operation a body, so a station that overrides only some can still be created
 * and called for the rest; null, unlike an empty list, tells the caller to try the next kind of
 * list.
 */
#include "level/BaseMachine.h"

void BaseMachine::touchMaterial(int /*index*/) {}

void BaseMachine::removeMaterial(int /*index*/) {}

void BaseMachine::fallingToMachine(engine::ImageView* /*image*/, int /*index*/) {}

const std::vector<engine::Node*>* BaseMachine::getOperateMaterialVec() {
    return nullptr;
}

const std::vector<engine::ImageView*>* BaseMachine::getOperateMaterialImgVec() {
    return nullptr;
}

const std::vector<engine::SkeletonAnimation*>* BaseMachine::getOperateAnivec() {
    return nullptr;
}

const std::vector<engine::Node*>* BaseMachine::getCollisionVec() {
    return nullptr;
}

engine::Node* BaseMachine::getCollision() {
    return nullptr;
}

void BaseMachine::pauseMachine() {}

void BaseMachine::resumeMachine() {}
