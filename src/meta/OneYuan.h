#pragma once

#include <string>

#include "meta/OfferView.h"
#include "ui/ViewArgs.h"

// The small-price offer, pay index 49; it reads no values. It only asks the host to buy: the purchase grant
// credits the first "yiyuan" row and records the offer as bought ("YiYuanRec"), and the map shows the prize.
// Once the grant of what it asked for has arrived, the closing of that prize pop-up closes it too. The
// amounts on show are its layout's own.
class OneYuan : public OfferView {
public:
    static constexpr const char* kLayout = "OneYuan/OneYuan.csb";
    static constexpr int kPayIndex = 49;
    static constexpr int kNoPayIndex = -1;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root);
    std::string getDescription() const override { return "OneYuan"; }
    void setUpUIWithData() {}
    void registerEventDispatcher() override;
    void CloseCallBack() override;

    int getPayIndex() const { return m_npayid; }
    bool isBought() const { return m_bbought; }

private:
    // The pay index asked for; none before the first tap, so no other grant is taken for this one.
    int m_npayid = kNoPayIndex;
    bool m_bbought = false;
};
