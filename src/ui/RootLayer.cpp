/*
 * Names a scene's main layer on the way in, so that it can be found again by that name.
 */
#include "ui/RootLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene* sceneWithRootLayer(Layer* layer) {
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    // findRootLayer looks for this name among the scene's direct children.
    layer->setName(kRootLayerName);
    scene->addChild(layer);
    return scene;
}

Node* findRootLayer() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName(kRootLayerName) : nullptr;
}
