#include "level/BaseGameScene.h"

using namespace engine;

// The base's versions of the operations that each restaurant scene gives its own.
void BaseGameScene::setUpApparatus() {}
void BaseGameScene::MachineAddMaterial(int /*equipmentId*/, int /*foodId*/) {}

// Until play, the customer waves and the settlement are written, their states wait.
void BaseGameScene::ChristmasManStateUpdate(float /*dt*/) {}
void BaseGameScene::PlayingStateUpdate(float /*dt*/) {}
void BaseGameScene::FinishStateUpdate(float /*dt*/) {}

// Until the machine interface and the drag protocol are written: no machine, no drag.
void BaseGameScene::pauseMachine() {}
void BaseGameScene::resumeMachine() {}
bool BaseGameScene::touchMachineBegin(const Vec2& /*point*/, BaseMachine* /*machine*/,
                                      DragMaterialType /*type*/, bool /*keepOffset*/,
                                      const Vec2& /*anchor*/) {
    return false;
}
void BaseGameScene::putdownFood() {}
float BaseGameScene::getfoodpickscale(int /*shopId*/, int /*foodId*/) {
    return 1.0f;
}
std::string BaseGameScene::getTrashImageopenName() {
    return "";
}
std::string BaseGameScene::getTrashImagecloseName() {
    return "";
}
bool BaseGameScene::touchmovecheckTrash(const Vec2& /*point*/, ImageView* /*image*/) {
    return false;
}
bool BaseGameScene::touchendcheckTrash(const Vec2& /*point*/, ImageView* /*image*/) {
    return false;
}
bool BaseGameScene::touchendcheckChristmasMan(const Vec2& /*point*/, ImageView* /*image*/) {
    return false;
}
bool BaseGameScene::touchendcheckCustomer(const Vec2& /*point*/, ImageView* /*image*/) {
    return false;
}
void BaseGameScene::touchimgremove() {}
void BaseGameScene::touchimgfalling() {}
bool BaseGameScene::touchbegin(int /*foodId*/) {
    return true;
}
bool BaseGameScene::touchmoveTrash(int /*foodId*/) {
    return true;
}
bool BaseGameScene::touchToTrash(int /*foodId*/) {
    return true;
}
