#pragma once

#include <string>

#include "events/newyear/NewYearView.h"
#include "ui/ViewArgs.h"

// The red packet found at the end of a won level: [packet kind, 1 or 2]; an empty list raises the list's
// error. The level has already booked the packet; this shows that kind's picture and the number 1, moved
// toward the middle, with its sound. It has no button: the level opens it to close by itself, and its close
// posts "Event_NYPrizePromptClose", on which the level goes on. The back key leaves it open.
class NYPrizePrompt : public NewYearView {
public:
    static constexpr const char* kLayout = "NYPrizePrompt/NYPrizePrompt.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYPrizePrompt"; }

    void setUpUIWithData() {}
    void CloseCallBack() override;
};
