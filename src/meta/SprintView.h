#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The sprint challenge, opened from the activity centre; it reads no values. While a sprint window is open,
// levels passed for the first time add to the sprint's progress; three tiers of rising targets each pay
// their own prize once. The view shows the window's countdown, the progress against the third target and
// the three chests, claims the reached tiers and otherwise leads to the first level not yet passed. Its
// close posts "Event_UICloseShowAd".
class SprintView : public CloseOnceView {
public:
    static constexpr const char* kLayout = "CommonActivity/SprintView.csb";
    static constexpr int kTiers = 3;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "SprintView"; }

    void setUpUIWithData() {}
    void updateUi();
    void updateTime();
    // Claims tier + 1 (tier 0, 1 or 2) when it is reached and not yet received; otherwise nothing.
    void prizeBtnClick(int tier);

    void registerEventDispatcher() override;
    void CloseCallBack() override;

private:
    void goToLevel();

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_picon = nullptr;
    engine::TextBMFont* m_pdescribelabel = nullptr;
    engine::TextAtlas* m_ptimelab = nullptr;
    engine::LoadingBar* m_pprocess = nullptr;
    engine::TextBMFont* m_pprocesslab = nullptr;
    engine::Button* m_pprizebutton[kTiers] = {};
    engine::TextBMFont* m_ptarget[kTiers] = {};
    engine::ImageView* m_pfinishimage[kTiers] = {};
    engine::Button* m_pokbutton = nullptr;
    engine::TextBMFont* m_poklabel = nullptr;
};
