/*
 * Passes the end of the entering transition on to the base layer.
 */
#include "mainmap/MainScene.h"

using namespace engine;

// The arrival pop-ups.
void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
}
