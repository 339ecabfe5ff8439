#pragma once

#include <string>

#include "events/newyear/NewYearView.h"
#include "ui/ViewArgs.h"

// The rules of the New Year event, three texts; it reads no values. Closed by its button only (the back key
// leaves it open); its close posts "Event_UICloseShowAd".
class NYGameDescribe : public NewYearView {
public:
    static constexpr const char* kLayout = "NewYear/NYGameDescribe.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYGameDescribe"; }

    void setUpUIWithData() {}
    void CloseCallBack() override;
};
