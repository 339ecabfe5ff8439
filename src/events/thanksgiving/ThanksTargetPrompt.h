#pragma once

#include <string>

#include "ui/BaseView.h"

// The start prompt of the event games: [title text key, description text key]. It closes by itself; its
// closing starts the game that opened it.
class ThanksTargetPrompt : public BaseView {
public:
    static constexpr const char* kLayoutPath = "ThanksTargetPrompt/ThanksTargetPrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    // Fewer than two values raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "ThanksTargetPrompt"; }

    // Posts "Event_TargetPromptClose".
    void CloseCallBack() override;

private:
    engine::Node* m_proot = nullptr;
};
