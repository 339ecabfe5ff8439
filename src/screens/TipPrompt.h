#pragma once

#include <string>

#include "ui/BaseView.h"

namespace engine {
class TextBMFont;
}

// A one-line notice: [text key]. It closes by itself.
class TipPrompt : public BaseView {
public:
    static constexpr const char* kLayoutPath = "TipPrompt/TipPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // Hides the host's native advertisement first; an empty list raises the list's range error. A key the
    // language table lacks leaves the label as the layout has it.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void setUpUIWithData() {}
    std::string getDescription() const override { return "TipPrompt"; }

    // Posts "Event_UICloseShowAd".
    void CloseCallBack() override;

private:
    engine::Node* m_proot = nullptr;
    engine::TextBMFont* m_plabel = nullptr;  // "Decri_Label"; null when the layout has none
};
