#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

// The new-food notice a level shows before it starts: [shop id, food id], both required. The food's
// animated picture, a title and the food's description; the level opens it to close by itself, and its
// closing lets the level go on.
class UnlockView : public BaseView {
public:
    static constexpr const char* kLayout = "UnlockView/UnlockView.csb";

    static engine::Node* createWithVec(ViewArgs values);
    std::string getDescription() const override { return "UnlockView"; }

    // Fewer than two values raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void setUpUIWithData() {}
    void CloseCallBack() override;

    // The picture layout of a food: "<shop>/<food>/1.csb".
    static std::string pictureLayoutOf(int shopId, int foodId);

private:
    engine::Node* m_prootnode = nullptr;
};
