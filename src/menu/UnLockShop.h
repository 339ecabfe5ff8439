#pragma once

#include <string>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

// The restaurant unlock dialog: [restaurant index in the "shops" group, its ShopStatus] (both required,
// the status not read further). It shows the restaurant's preview, the level it needs and its price, and
// unlocks it when the player can pay: the price is spent, the experience added, the restaurant saved open
// and "Event_UnLockShop" posted with its index. It then closes itself, or, when the unlock brought a new
// level, once the level-up prompt above it has closed. The back key leaves it open.
class UnLockShop : public BaseView {
public:
    static constexpr const char* kLayout = "UnLockShop/UnLockShop.csb";
    static constexpr int kPreviews = 12;

    static engine::Node* createWithVec(ViewArgs values);
    // The preview picture file of a restaurant index; "" for an index without one.
    static std::string previewFor(int index);
    std::string getDescription() const override { return "UnLockShop"; }

    // Fewer than two values, or an index outside the group, raise the list's range error.
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    void setUpUIWithData() { m_bisupgrade = false; }
    void registerEventDispatcher() override;
    // False when the payment is refused (the save store then offers the charge shop); the dialog stays.
    bool UnlockShop(int index);
    void CloseCallBack() override {}

    int getShopIndex() const { return m_nshopindex; }
    bool isWaitingForLevelUp() const { return m_bisupgrade; }

private:
    void showPrices(int index);

    engine::Node* m_prootnode = nullptr;
    bool m_bisupgrade = false;
    int m_nshopindex = 0;
};
