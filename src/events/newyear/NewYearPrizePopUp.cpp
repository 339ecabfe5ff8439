/*
 * Gives the prize pop-ups their tap-to-close panel and looped animation; openPopUp has to run
 * first, because playRotate uses the root it stores.
 */
#include "events/newyear/NewYearPrizePopUp.h"

#include "engine/ui/Panel.h"
#include "meta/LoopedAnimation.h"
#include "ui/UiManager.h"

using namespace engine;

void NewYearPrizePopUp::openPopUp(Node* root, const std::string& layout) {
    m_prootnode = root;
    // A layout without the panel still opens, but has no tap to close it early.
    if (auto* panel = UiManager::GetWidgetByName<Panel>(root, "Clicked_Panel", layout))
        panel->addClickEventListener([this](Ref*) { askToClose(); });
}

void NewYearPrizePopUp::playRotate(const std::string& layout) {
    LoopedAnimation::play(m_prootnode, layout, "Rotate");
}
