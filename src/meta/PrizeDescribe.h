#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

// The lottery rules: a title and the scrolling rules text of the layout; it reads no values. The close
// button and the back key close it. Its close posts "Event_UICloseShowAd", then "Event_ClosePrizeDescribe"
// (the lottery shows its machine again).
class PrizeDescribe : public BaseView {
public:
    static constexpr const char* kLayout = "OneArmBandit/PrizeDescribe.csb";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "PrizeDescribe"; }

    void registerEventDispatcher() override {}
    void CloseCallBack() override;

private:
    engine::Node* m_prootnode = nullptr;
};
