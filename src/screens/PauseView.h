#pragma once

#include "engine/ui/Slider.h"
#include "screens/NativeAdArea.h"
#include "screens/SoundRow.h"
#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class Ref;
class TextBMFont;
}  // namespace engine

enum PauseViewType : int {
    kPauseViewPlain = 0,  // "PauseView/PauseView.csb", with the sound controls
    kPauseViewAd = 1,     // "PauseView/PauseView_Ad.csb", whose ad area the host covers with its native ad
};

// The level's pause dialog, opened by the level's paused state with [1 when a native ad is ready else 0,
// true, the level's bills and tips so far] and closed only by its own buttons or the back key. It sets the
// sound effects and the music (plain layout), continues the level (its close posts "Event_ResumeGame"),
// or leaves the level for the main map or for the same level again.
class PauseView : public BaseView {
public:
    static constexpr const char* kLayout = "PauseView/PauseView.csb";
    static constexpr const char* kAdLayout = "PauseView/PauseView_Ad.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // flag: any gold earned so far, for the leave and restart reports.
    bool initwithType(engine::Node* root, PauseViewType type, bool flag);
    std::string getDescription() const override { return "PauseView"; }

    void registerEventDispatcher() override {}
    void ShowCallback() override;
    void CloseCallBack() override;
    void setUpUIWithData(PauseViewType /*type*/) {}

    void EffectSliderEvent(engine::Ref* sender, engine::Slider::EventType type);
    void MusicSliderEvent(engine::Ref* sender, engine::Slider::EventType type);

    PauseViewType getType() const { return m_ntype; }

private:
    const char* layoutKey() const;
    void playEntrance();
    void continueLevel();
    // Main map (1) or the same level again (replay): the level is left without closing the view.
    void leaveLevel(bool replay, bool flag);

    PauseViewType m_ntype = kPauseViewPlain;
    engine::Node* m_proot = nullptr;
    NativeAdArea m_padarea;
    SoundRow m_peffectrow;
    SoundRow m_pmusicrow;
};
