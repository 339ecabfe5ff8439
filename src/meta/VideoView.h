#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

// The main map's rewarded-video prompt: [a value it requires and does not use]. Nothing in the game opens
// it. "Watch_Button" asks for a video under the tag "mainvideo" and the prompt stays open; the back key
// closes it, and its close posts "Event_UICloseShowAd".
class VideoView : public BaseView {
public:
    static constexpr const char* kLayout = "VideoView/VideoView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // An empty list raises the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "VideoView"; }

    void watchvideo(int unused);
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
