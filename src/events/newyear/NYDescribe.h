#pragma once

#include <string>

#include "events/newyear/NewYearView.h"
#include "ui/ViewArgs.h"

// The prizes a red-packet kind can give: [kind 1 to 3; any other lists kind 1's under the layout's own
// title]; an empty list raises the list's error. Eight slots show the first eight rows of the kind's table,
// each its gold when it has any, else its diamonds (the percents are not shown); slots past the table are
// hidden. Closed by its button or the back key; its close posts "Event_UICloseShowAd", then
// "Event_CloseNYDescribe".
class NYDescribe : public NewYearView {
public:
    static constexpr const char* kLayout = "NewYear/NYDescribe.csb";
    static constexpr int kSlots = 8;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "NYDescribe"; }

    void setUpUIWithData() {}
    void CloseCallBack() override;

private:
    void showSlot(int slot, int kind, const engine::VariantList* rows);
};
