#include "level/BaseGameScene.h"

using namespace engine;

// The base's versions of the operations that each restaurant scene gives its own.
void BaseGameScene::setUpApparatus() {}
void BaseGameScene::MachineAddMaterial(int /*equipmentId*/, int /*foodId*/) {}
