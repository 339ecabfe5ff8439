#include "mainmap/MainScene.h"

#include "app/RootLayer.h"
#include "app/TouchLayer.h"
#include "engine/scene/Scene.h"
#include "state/GlobalData.h"

using namespace engine;

Scene* MainScene::createScene() {
    // The common activities are brought up to date each time the map is built, before it shows them.
    GlobalData::shareGlobalData()->updateComActData();
    MainScene* layer = create();
    Scene* scene = sceneWithRootLayer(layer);
    if (scene) layer->setuptouchlayer(scene);
    return scene;
}

void MainScene::setuptouchlayer(Scene* scene) {
    TouchLayer* touchLayer = TouchLayer::create();
    if (!touchLayer) return;
    // Added after "rootlayer", so it is drawn above the map and every view opened on it.
    scene->addChild(touchLayer);
    touchLayer->setName("touchlayer");
    touchLayer->settouchcallback([this] { touchlayercallback(); });
}
