#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

// The video offer of an event restaurant's settlement; it reads no values. Confirm asks for a rewarded
// video under the tag "settle" and posts "Event_ShowInterstitialAd" (the settlement's video button is
// spent), then closes, whether a video is ready or not; Cancel only closes. Its close posts nothing, and the
// back key leaves it open.
class ShowInterstitialPrompt : public BaseView {
public:
    static constexpr const char* kLayout = "SettlementView/ShowInterstitialPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "ShowInterstitialPrompt"; }

    void ShowCallback() override {}
    void CloseCallBack() override {}

private:
    // Each button acts once: tapped again while the view shrinks it does nothing.
    void cancel();
    void confirm();

    engine::Node* m_prootnode = nullptr;
    bool m_bclosing = false;
};
