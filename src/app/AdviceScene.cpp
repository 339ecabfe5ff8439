/*
 * Puts up the advice layout and, in the same init, queues the timed switch to RegisterScene, so
 * nothing outside has to drive the splash. If the layout cannot be loaded the layer stays empty,
 * but the switch still runs.
 */
#include "app/AdviceScene.h"

#include "app/RegisterScene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "ui/RootLayer.h"

using namespace engine;

Scene* AdviceScene::createScene() {
    return sceneWithRootLayer(create());
}

AdviceScene* AdviceScene::create() {
    return createAndInit<AdviceScene>();
}

bool AdviceScene::init() {
    if (!Layer::init()) return false;
    if (Node* root = LayoutLoader::createNode("AdviceScene.csb")) addChild(root);
    // The callback captures nothing, so it needs no member of this layer. When no title scene
    // comes back, the splash simply stays.
    runAction(Sequence::create(DelayTime::create(kShowSeconds), CallFunc::create([] {
                                   Scene* title = RegisterScene::createScene();
                                   if (title)
                                       Director::getInstance()->replaceScene(
                                           TransitionFade::create(kFadeSeconds, title));
                               })));
    return true;
}
