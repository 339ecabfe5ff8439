#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

// The quit confirmation the map opens when the host asks for it; it reads no values. Cancel and the back
// key close it; Confirm ends the application, leaving the dialog where it is.
class ExitPrompt : public CloseOnceView {
public:
    static constexpr const char* kLayout = "ExitPrompt/ExitPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "ExitPrompt"; }
    void setUpUIWithData() {}
    void ShowCallback() override {}
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
