#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

// The one-text explanation shown instead of the host's real-name registration on the host channel that has
// none; it reads no values.
class RealNameTip : public CloseOnceView {
public:
    static constexpr const char* kLayout = "RealNameTip/RealNameTip.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "RealNameTip"; }
    void ShowCallback() override {}
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
