/*
 * Fills an event's start prompt from its EventStartPromptRules and wires the buttons to two ways
 * out: askToClose, or m_exit, which is given the rules' enter function. Both kinds of
 * advertisement are hidden first, and the close only posts an event. A widget missing from the
 * layout is skipped, and init still succeeds.
 */
#include "events/EventStartPrompt.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "ui/UiManager.h"

using namespace engine;

bool EventStartPrompt::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    SDKManager::hideNative();
    SDKManager::hideBanner();
    m_prootnode = root;
    const char* layout = m_rules.layout;
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", layout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    if (auto* title = UiManager::GetWidgetByName<TextBMFont>(root, "Title_Label", layout))
        UiManager::setBMFontValue(title, m_rules.titleKey);
    if (auto* describe = UiManager::GetWidgetByName<TextBMFont>(root, "Describe_Label", layout))
        UiManager::setBMFontValue(describe, m_rules.describeKey);
    if (m_rules.backButton) {
        if (auto* back = UiManager::GetWidgetByName<Button>(root, "MainScene_Button", layout))
            back->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    }
    // The count is read once here, so the badge does not follow later changes. The tap reads enter
    // through the m_rules reference, so the rules table must outlive the view.
    if (Button* start =
            CountBadge::show(root, m_rules.badge, m_rules.count(), CountBadge::Style::Prompt, layout))
        start->addClickEventListener([this](Ref*) {
            // Not while closing: the map below would be left with the prompt's close half done.
            if (!isClosing()) m_exit.leave(EventExit::Tap::BeforeEntry, m_rules.enter);
        });
    return true;
}

void EventStartPrompt::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
