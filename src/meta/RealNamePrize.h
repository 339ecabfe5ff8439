#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextBMFont;
}  // namespace engine

// The reward for the host's real-name registration, opened by the map's button; it reads no values. Its
// button starts the host's registration (or shows the tip, on the host channel that has no registration of
// its own) until the host reports the player registered; then it closes the view and pays the reward, once:
// after that ("RealNameState" 1) the button does nothing.
class RealNamePrize : public CloseOnceView {
public:
    static constexpr const char* kLayout = "RealNamePrize/RealNamePrize.csb";
    static constexpr const char* kTipLayout = "RealNameTip/RealNameTip.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "RealNamePrize"; }
    void registerEventDispatcher() override;
    void ShowCallback() override {}
    void CloseCallBack() override;

    // The button's label by the host's registration state.
    void updateUI();
    // Pays the reward and shows it.
    void recPrize();

private:
    void charge();

    engine::Node* m_prootnode = nullptr;
    engine::TextBMFont* m_pchargelabel = nullptr;
};
