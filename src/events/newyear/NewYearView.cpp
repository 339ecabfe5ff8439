/*
 * Provides the close button and lantern that New Year views share.
 */
#include "events/newyear/NewYearView.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "ui/UiManager.h"

using namespace engine;

// Searches below m_prootnode, so the view must have stored its root before calling this.
void NewYearView::bindCloseButton(const std::string& layout) {
    if (auto* close = UiManager::GetWidgetByName<Button>(m_prootnode, "Close_Button", layout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
}

// Static and given its root, so it does not depend on m_prootnode and serves views outside this
// class.
void NewYearView::showLantern(Node* root, const std::string& layout) {
    Node* place = UiManager::GetWidgetByName<Node>(root, "Lantern_Node", layout);
    if (!place) return;
    const std::string file(kLantern);
    // The skeleton's reader logs a file it cannot read.
    SkeletonAnimation* lantern = SkeletonAnimation::createWithJsonFile(file + ".json", file + ".atlas", 1.0f);
    // The lantern is decoration: without it the view simply goes on.
    if (!lantern) return;
    lantern->setAnimation(0, "play", true);
    place->addChild(lantern);
}
