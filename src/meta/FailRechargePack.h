#pragma once

#include <string>

#include "meta/PackBuyButton.h"
#include "meta/RechargePack.h"
#include "ui/ViewArgs.h"

// The offer after a failed level: one pack of diamonds in one of two layouts, [layout 0 or 1, opening
// source]; both values are required. Its tier follows the player's largest single purchase ("Maxrecharge",
// cents): layout 0 ("FailRechargePack1.csb") shows rows 3 to 5 of "FailRechargePack" (below 100, below 300,
// else) and sells pay indices 17 to 19, which grant the row's diamonds twice; layout 1
// ("FailRechargePack2.csb") rows 0 to 2 (below 2000, below 5000, else) for 14 to 16. The grant of the pay
// index it asked for disables its buy button. Its close asks for interstitial 7.
class FailRechargePack : public RechargePack {
public:
    static constexpr const char* kPath = "FailRechargePack/FailRechargePack.csb";
    static constexpr const char* kLayout1 = "FailRechargePack/FailRechargePack1.csb";
    static constexpr const char* kLayout2 = "FailRechargePack/FailRechargePack2.csb";
    static constexpr int kNoPayIndex = -1;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, int layout, int source);
    std::string getDescription() const override { return "FailRechargePack"; }
    void registerEventDispatcher() override;

    int getIndex() const { return m_nindex; }
    int getPayIndex() const { return m_npayindex; }

private:
    static const char* layoutOf(int layout) { return layout == 0 ? kLayout1 : kLayout2; }
    void showLayout1(const engine::VariantMap& row, int tier);
    void showLayout2(const engine::VariantMap& row, int tier);
    void sell(const engine::VariantMap& row, int payIndex);

    const char* m_playout = kLayout1;
    int m_nindex = 0;
    // The pay index the buy button asked for last; none before the first tap.
    int m_npayindex = kNoPayIndex;
    PackBuyButton m_pbuybutton;  // "Recharge_Button" and its "Dollar_Image"
};
