#include "level/BaseGameScene.h"

using namespace engine;

// The base's versions of the operations that each restaurant scene gives its own.
void BaseGameScene::setUpApparatus() {}
void BaseGameScene::MachineAddMaterial(int /*equipmentId*/, int /*foodId*/) {}

// Until play and the customer waves are written, their states wait.
void BaseGameScene::ChristmasManStateUpdate(float /*dt*/) {}
void BaseGameScene::PlayingStateUpdate(float /*dt*/) {}
