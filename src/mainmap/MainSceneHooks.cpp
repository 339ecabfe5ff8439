#include "mainmap/MainScene.h"

using namespace engine;

// The wheel's tap on an open or locked restaurant.
void MainScene::ShopClicked(Node* /*building*/) {}

// The arrival pop-ups.
void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
}
