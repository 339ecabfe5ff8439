#pragma once

#include <string>

#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

// The rating prompt, opened with [diamonds promised] by the level after a won level and by the map's rating
// button. It only hands the player to the host's rating flow: the opener pays when the host reports the
// rating done, and closes the prompt. The back key leaves it open; its close posts "Event_EvaluteClose".
class Evalute : public CloseOnceView {
public:
    static constexpr const char* kLayout = "Evaluate/Evaluate.csb";

    // An empty list raises the list's out-of-range error.
    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, int diamonds);
    std::string getDescription() const override { return "Evalute"; }
    void setUpUIWithData() {}
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
