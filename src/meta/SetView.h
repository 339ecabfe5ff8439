#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "screens/SoundRow.h"
#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Ref;
}  // namespace engine

// The settings of the map, opened with [0, false], which it does not read: the sound effects' and the
// music's rows (as the pause dialogs have them), the host's user centre, and the redeem-code dialog opened
// over it. Its close, by its button or the back key, flushes the settings store.
class SetView : public CloseOnceView {
public:
    static constexpr const char* kLayout = "SetView/SetView.csb";
    static constexpr const char* kRedeemLayout = "ExchangeCenter/ExchangeCenter.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "SetView"; }
    void ShowCallback() override {}
    void CloseCallBack() override;

    void EffectSliderEvent(engine::Ref* sender, engine::Slider::EventType type);
    void MusicSliderEvent(engine::Ref* sender, engine::Slider::EventType type);

private:
    engine::Node* m_prootnode = nullptr;
    SoundRow m_peffectrow;
    SoundRow m_pmusicrow;
};
