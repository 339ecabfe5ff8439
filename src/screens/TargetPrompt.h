#pragma once

#include <string>

#include "ui/BaseView.h"

// The level's target, shown when play is about to start: [position of the level in its restaurant from 1,
// gold to earn]. It closes by itself; its closing starts play.
class TargetPrompt : public BaseView {
public:
    static constexpr const char* kLayoutPath = "TargetPrompt/TargetPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // Fewer than two values raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void setUpUIWithData() {}
    std::string getDescription() const override { return "TargetPrompt"; }

    // Posts "Event_TargetPromptClose".
    void CloseCallBack() override;

private:
    engine::Node* m_proot = nullptr;
};
