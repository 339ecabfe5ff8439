#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class TextField;
}  // namespace engine

// The redeem-code dialog, opened over the settings; it reads no values. It does not check codes: Exchange
// hands the field's text as it stands to the host, whose accepted code is credited by the save store and
// shown by the map in the prize pop-up; once a code has been sent, the closing of a prize pop-up closes the
// dialog too. A refused code leaves it open. Copy puts a fixed text on the clipboard.
class ExchangeCenter : public CloseOnceView {
public:
    static constexpr const char* kLayout = "ExchangeCenter/ExchangeCenter.csb";
    static constexpr const char* kCopiedText = "test test test";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ExchangeCenter"; }
    void setUpUIWithData() {}
    void registerEventDispatcher() override;
    void ShowCallback() override {}
    void CloseCallBack() override;

    bool isSent() const { return m_bsent; }

private:
    void redeem(engine::TextField* field);

    engine::Node* m_prootnode = nullptr;
    bool m_bsent = false;
};
