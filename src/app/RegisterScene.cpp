/*
 * Assembles the title screen in one pass: create leads to init, init runs registerUI, and
 * createScene puts the finished layer inside a scene. From then on only the click callbacks act,
 * either showing and hiding the age panel or handing the Director a loading scene that replaces
 * this one.
 */
#include "app/RegisterScene.h"

#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Widget.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {
// A null node, or one that is not a widget, is passed over, so a button missing from the layout
// costs only its own click.
void onClick(Node* node, Widget::ClickCallback callback) {
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->addClickEventListener(std::move(callback));
}

void playTap() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}
}  // namespace

Scene* RegisterScene::createScene() {
    return sceneWithRootLayer(create());
}

RegisterScene* RegisterScene::create() {
    return createAndInit<RegisterScene>();
}

bool RegisterScene::init() {
    if (!Layer::init()) return false;
    registerUI();
    return true;
}

void RegisterScene::registerUI() {
    m_rootNode = LayoutLoader::createNode("RegisterScene.csb");
    if (!m_rootNode) return;
    addChild(m_rootNode);
    m_playButton = UiManager::GetChildByName(m_rootNode, "Play_Button");
    m_agePanel = UiManager::GetChildByName(m_rootNode, "AgePanel");
    onClick(m_playButton, [](Ref*) {
        playTap();
        Scene* loading = LoadingScene::createSceneWithType(kLoadingFirstStart);
        // When no loading could be made, the title screen stays and the button can be pressed
        // again.
        if (loading) Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, loading));
    });
    onClick(UiManager::GetChildByName(m_rootNode, "Age_Button"), [this](Ref*) {
        playTap();
        if (m_agePanel) m_agePanel->setVisible(true);
    });
    onClick(UiManager::GetChildByName(m_rootNode, "Close_Button"), [this](Ref*) {
        playTap();
        if (m_agePanel) m_agePanel->setVisible(false);
    });
    if (m_agePanel) m_agePanel->setVisible(false);
}
