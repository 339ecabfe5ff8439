#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "events/CountBadge.h"
#include "events/EventExit.h"
#include "screens/SoundRow.h"
#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Ref;
}  // namespace engine

// What one event game's pause menu is made of: its game buttons (one or two), in their entrance order
// after "MainScene_Button", and whether the way to the main map clears the level selection.
struct EventPauseRules {
    struct Game {
        CountBadge::Look badge;
        int (*count)();   // null: the menu has no such button
        bool (*enter)();  // spends a try or coupon and chooses the next scene
    };
    const char* layout;
    const char* description;
    Game games[2];
    bool mainClearsSelection;
};

// The menu of a paused event game (plain layout, kind 0, whatever argument 0 holds; an empty argument list
// raises the list's error). It sets the sound effects and the music, resumes the game (its close posts
// "Event_ResumeGame" then "Event_UICloseShowAd"), or leaves the game for the main map or for one of its
// event games while a try or coupon of it is left. The main buttons and Close answer only once their
// entrance is over; the sound rows at once.
class EventPauseView : public CloseOnceView {
public:
    static constexpr const char* kCloseButton = "Close_Button";
    // The menu's kinds: plain, with the sound rows; with the host's advertisement over "Ad_Panel" instead
    // (no sound rows, main and resume 30 points nearer each other, Close answering at once, Resume and main
    // hiding the advertisement and sounding their tap last). No opener asks for the second; any other kind
    // builds nothing.
    static constexpr int kPlainMenu = 0;
    static constexpr int kAdMenu = 1;
    static constexpr float kAdRowShift = 30.0f;
    static constexpr int kNativePlace = 0;

    bool initwithType(engine::Node* root, int type);
    std::string getDescription() const override { return m_rules.description; }
    void ShowCallback() override;
    void CloseCallBack() override;

    void EffectSliderEvent(engine::Ref* sender, engine::Slider::EventType type);
    void MusicSliderEvent(engine::Ref* sender, engine::Slider::EventType type);

    int getType() const { return m_ntype; }
    const SoundRow& effectRow() const { return m_peffectrow; }
    const SoundRow& musicRow() const { return m_pmusicrow; }

protected:
    explicit EventPauseView(const EventPauseRules& rules) : m_rules(rules) {}

    template <class Menu>
    static engine::Node* create(const EventPauseRules& rules, const ViewArgs& values);

private:
    void resume(TapSound tap);
    void leave(EventExit::Tap tap, bool (*enter)());
    void toMainMap();

    const EventPauseRules& m_rules;
    int m_ntype = 0;
    engine::Node* m_prootnode = nullptr;
    engine::Node* m_padpanel = nullptr;  // the advertisement menu's "Ad_Panel"
    SoundRow m_peffectrow;
    SoundRow m_pmusicrow;
    EventExit m_exit;
};

#include "screens/ViewBuilder.h"

template <class Menu>
engine::Node* EventPauseView::create(const EventPauseRules& rules, const ViewArgs& values) {
    values.at(0).asInt();  // read, as the opener gives it; every kind builds the plain menu
    return ViewBuilder::build<Menu>(
        rules.layout, [](Menu& view, engine::Node* root) { return view.initwithType(root, 0); });
}
