#pragma once

#include <string>

#include "events/CountBadge.h"
#include "events/EventExit.h"
#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

// What one event's start prompt is made of.
struct EventStartPromptRules {
    const char* layout;
    const char* description;
    const char* titleKey;
    const char* describeKey;
    CountBadge::Look badge;  // on "Start_Button"
    int (*count)();          // tries or coupons left
    bool (*enter)();         // spends one and chooses the next scene
    bool backButton;         // "MainScene_Button", a second way to close
};

// The prompt on the main map that explains an event game, shows the tries (or coupons) left and starts a
// game while one is left. Its arguments are not read. Close (tap sound first) and, where the prompt has it,
// "MainScene_Button" (tap sound after the close has begun) close it, as does the back key; its close posts
// "Event_UICloseShowAd". Start leaves the map without closing it.
class EventStartPrompt : public CloseOnceView {
public:
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return m_rules.description; }
    void ShowCallback() override {}
    void CloseCallBack() override;

protected:
    explicit EventStartPrompt(const EventStartPromptRules& rules) : m_rules(rules) {}

    template <class Prompt>
    static engine::Node* create(const EventStartPromptRules& rules, ViewArgs values);

private:
    const EventStartPromptRules& m_rules;
    engine::Node* m_prootnode = nullptr;
    EventExit m_exit;
};

#include "screens/ViewBuilder.h"

template <class Prompt>
engine::Node* EventStartPrompt::create(const EventStartPromptRules& rules, ViewArgs values) {
    return ViewBuilder::build<Prompt>(rules.layout, [&values](Prompt& view, engine::Node* root) {
        return view.initwithWithVec(root, values);
    });
}
