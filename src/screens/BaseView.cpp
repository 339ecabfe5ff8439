#include "screens/BaseView.h"

#include "app/AudioManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"

using namespace engine;

void BaseView::postEvent(const std::string& name, void* userData) {
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->dispatchCustomEvent(name, userData);
}

void BaseView::playTapSound() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}

// The loader logs a missing layout; the view is then not shown rather than built on nothing.
Node* BaseView::loadLayoutRoot(const std::string& layoutFile) {
    return LayoutLoader::createNode(layoutFile);
}

bool BaseView::adopt(BaseView* view) {
    if (!view->init()) {
        delete view;
        return false;
    }
    view->autorelease();
    return true;
}

void BaseView::attach(Node* root, BaseView* view, const char* name) {
    view->setName(name);
    root->addChild(view);
}
