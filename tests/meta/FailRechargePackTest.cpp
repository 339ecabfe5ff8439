/*
 * Checks a purchase offer whose reward row depends on the layout and on the player's largest
 * purchase so far. openPack() writes that purchase, opens the pack and returns it, and the tests
 * read its widgets, its reports to the host and the pay index that a tap asks for. Grants are
 * played back through CpPayOkCallBack, and the pack must react to the one matching its own
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/HostCallbacks.h"
#include "meta/FailRechargePack.h"
#include "meta/PackBuyButton.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::OfferTest;
using Calls = std::vector<std::vector<int>>;

// Indexed by the pay index minus the first one of the layout, 17 for layout 0 and 14 for layout 1.
// Pay index 18 in layout 0 therefore gives entry 1, S35.png.
const char* const kTiers[] = {"AllRes/Picture/Common/S34.png", "AllRes/Picture/Common/S35.png",
                              "AllRes/Picture/Common/S36.png"};

class FailRechargePackTest : public OfferTest {
protected:
    // The pack on the map, as its openers open it, for a player whose largest purchase was that many cents.
    FailRechargePack* openPack(int layout, int source, int largestPurchase) {
        if (!map() && !enterMap()) return nullptr;
        // Written before the view opens, because the row is expected to follow this value at the
        // opening.
        setColumn("userdata", "Maxrecharge", Variant(largestPurchase));
        m_host->clearCalls();
        UiManager::ShowUI(kFailPack, {Variant(layout), Variant(source)}, CloseType::Code, 2.0f);
        stepSeconds(0.25f);
        return topView<FailRechargePack>();
    }
    // The pack's own widgets, also under the prize pop-up that follows a grant.
    static std::string priceImageOf(FailRechargePack* pack) {
        auto* image = dynamic_cast<ImageView*>(UiManager::GetChildByName(pack->getParent(), "Dollar_Image"));
        // A missing widget gives a marker text in place of a null access.
        return image ? image->getPictureName() : "<no image>";
    }
    static Button* buyButtonOf(FailRechargePack* pack) {
        return dynamic_cast<Button*>(UiManager::GetChildByName(pack->getParent(), "Recharge_Button"));
    }
};

TEST_F(FailRechargePackTest, ItsTierFollowsTheLargestPurchaseInEachLayout) {
    struct TierCase {
        int layout;
        int largestPurchase;
        int row;
        int payIndex;
    };
    // The cases sit on the edges of the tiers: in layout 0 the row changes at 100 and has changed
    // again at 300, in layout 1 it changes at 2000 and has changed again at 5000. The pay index is
    // the row plus 14 throughout, so row 3 asks for 17.
    const TierCase cases[] = {
        {0, 99, 3, 17},   {0, 100, 4, 18},  {0, 300, 5, 19},
        {1, 1999, 0, 14}, {1, 2000, 1, 15}, {1, 5000, 2, 16},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.largestPurchase);
        FailRechargePack* pack = openPack(c.layout, 1, c.largestPurchase);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->getIndex(), c.row);
        ASSERT_NE(
            findNode(c.layout == 0 ? FailRechargePack::kLayout1 : FailRechargePack::kLayout2, topRoot()),
            nullptr);
        // Row 3 shows 10 x (3 + 1) = 40 diamonds and, further down, a price of 3.50.
        const std::string diamonds = std::to_string(10 * (c.row + 1));
        const char* tier = kTiers[c.payIndex - (c.layout == 0 ? 17 : 14)];
        // Layout 0 shows the amount and the picture twice, layout 1 once beneath Show_Image.
        if (c.layout == 0) {
            for (const char* n : {"1", "2"}) {
                EXPECT_EQ(textInTop(std::string("Num_Label") + n), diamonds);
                EXPECT_EQ(pictureInTop(std::string("Diamond_Image") + n), tier);
            }
        } else {
            EXPECT_EQ(textInTop("Num_Label", "Show_Image"), diamonds);
            EXPECT_EQ(pictureInTop("Diamond_Image", "Show_Image"), tier);
        }
        EXPECT_EQ(textInTop("DollarNum_Label"), std::to_string(c.row) + ".50");
        // One report per opening, since openPack() cleared the record; its middle value is the
        // row.
        EXPECT_EQ(hostInts("ActivityEvent"), (Calls{{1, c.row, 1}}));
        const int taps = soundsPlayed("voice/Tap_Button");
        tapInTop("Recharge_Button");
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(purchasesAsked().back(), c.payIndex);
        EXPECT_EQ(pack->getPayIndex(), c.payIndex);
        // The next case opens a pack of its own, so this one must not stay on the stack.
        closeViews();
    }
}

TEST_F(FailRechargePackTest, EachLayoutShowsItsOwnPictures) {
    ASSERT_NE(openPack(0, 0, 0), nullptr);
    EXPECT_EQ(pictureInTop("Give_Image"), "AllRes/Picture/GiftsActivities/gift16.png");  // language index 0
    closeViews();
    // Row 1: 31 percent off a former 3.00.
    ASSERT_NE(openPack(1, 0, 2000), nullptr);
    // Each digit of 31 has its own picture: gift43 is the 3 and gift41 the 1.
    EXPECT_EQ(pictureInTop("Num_Image1"), "AllRes/Picture/GiftsActivities/gift43.png");
    EXPECT_EQ(pictureInTop("Num_Image2"), "AllRes/Picture/GiftsActivities/gift41.png");
    // The label is text435 with the former price 3.00 directly behind it.
    EXPECT_EQ(textInTop("Price_Label"), "text4353.00");
}

TEST_F(FailRechargePackTest, OnlyTheGrantOfWhatItAskedForDisablesItsBuyButton) {
    FailRechargePack* pack = openPack(0, 0, 0);  // row 3, pay index 17
    ASSERT_NE(pack, nullptr);
    const std::string price = priceImageOf(pack);
    // Before its first tap it has asked for nothing, not for pay index 0 (whose grant the map then shows).
    post("Event_PaySuccessOver", 0);
    EXPECT_TRUE(buyButtonOf(pack)->isEnabled());
    // Gives the grant's pop-up time to go, so that the pack is on top again and can be tapped.
    stepSeconds(2.0f);
    ASSERT_EQ(topView<FailRechargePack>(), pack);
    tapInTop("Recharge_Button");
    ASSERT_EQ(pack->getPayIndex(), 17);
    const int diamonds = player().at("diamond").asInt();
    // Pay index 14 is credited with its 10 diamonds although the pack asked for 17, and the pack's
    // button has to stay usable.
    CpPayOkCallBack(14);
    tick();
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 10);
    EXPECT_TRUE(buyButtonOf(pack)->isEnabled());
    EXPECT_EQ(priceImageOf(pack), price);

    CpPayOkCallBack(17);
    tick();
    // The 10 diamonds of the first grant are still included. Row 3's 40 then count twice, in line
    // with the two amounts that layout 0 shows: 10 + 80 = 90 more than at the start.
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 10 + 2 * 40);
    EXPECT_FALSE(buyButtonOf(pack)->isEnabled());
    EXPECT_EQ(priceImageOf(pack), PackBuyButton::kSoldOutPicture);
}

TEST_F(FailRechargePackTest, ClosingAsksForItsInterstitialAndLetsTheArrivalChainGoOn) {
    // The shared check supplies the source; the layout and a player without purchases are set
    // here. A pack that did not open is passed on as false.
    expectPackClosing([this](int source) { return openPack(1, source, 0) != nullptr; }, CloseBy::Button, 7);
}

}  // namespace
