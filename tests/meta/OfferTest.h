#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/MainMapTest.h"

namespace engine {
class Node;
}  // namespace engine

namespace meta_test {

// The real-money offers on the main map, opened as the map opens them, with the network there:
// - "dorbuygold": gold k = 1 to 7 gives 100, 200, 300, 400, 450, 480, 500 for 0.99, 1.99, ... 6.99; the
//   seventh's rebate lasts 3600 s ("time") and adds 50 ("extra"). "dorbuydiamond": diamonds k gives 10 k for
//   the same prices, the seventh 3600 s and 7. "goldprivilege" and "diamondprivilege": a pause of 7200 s,
//   odds of 100 percent (setPrivilege() changes them before the game starts).
// - "FailRechargePack": row r gives 10 (r + 1) diamonds for r + 0.5, formerly 2 r + 1, with a discount of
//   30 + r percent.
// - The texts the offers show are bitmap-font texts that read as their keys ("text980" shows "text980"); the
//   piggy bank's format texts read as in kFormatTexts.
class OfferTest : public testing_support::MainMapTest {
protected:
    static constexpr std::pair<const char*, const char*> kFormatTexts[] = {
        {"text997", "holds %d"}, {"text1003", "lost %d"}, {"text1007", "break for %.2f"}};
    static constexpr const char* kShop = "ChargeShop/ChargeShopView.csb";
    static constexpr const char* kPrompt = "GoChargeShopPrompt/GoChargeShopPrompt.csb";
    static constexpr const char* kFailPack = "FailRechargePack/FailRechargePack.csb";
    static constexpr const char* kPrizeView = "CommonPrizeView/CommonPrizeView.csb";
    static constexpr int kRebateLength = 3600;
    static constexpr int kRebatePause = 7200;

    void SetUp() override;

    void setPrivilege(const char* group, int pause, int odds);
    // The map entered, then the view opened by the map's own listener for the event ("Event_GoChargeTip",
    // "Event_UserDataMoneyLack") and grown in.
    void openByEvent(const char* event, int value);
    // The scripted draws left just after the last view opened, before any frame: the map's stars and cars
    // draw too while frames run.
    size_t drawsLeftAtOpening() const { return m_drawsLeftAtOpening; }

    // Until the prize pop-up on show has closed by itself, and half a second on.
    void waitForThePrizeToClose();

    enum class CloseBy { Button, BackKey };
    // A recharge pack's closing from either opener: open(source) opens it on top (false: it did not open);
    // closed by its button (with the tap sound) or the back key, it leaves the stack, asks for the
    // interstitial place (none: -1) and posts "Event_UICloseShowAd", and opened by the arrival chain (1)
    // "Event_ShowShopMenu".
    void expectPackClosing(const std::function<bool(int source)>& open, CloseBy by, int interstitial);

    // A moment of the countdown row, as the save keeps it.
    void setRebate(const char* flagColumn, int flag, const char* timeColumn, int64_t start);
    int64_t now() const;

    size_t m_drawsLeftAtOpening = 0;
};

}  // namespace meta_test
