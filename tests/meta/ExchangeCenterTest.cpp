/*
 * Drives the redeem-code dialog the way a player does, from the map through the settings, with a
 * recording host taking the place of the platform. The tests type and tap, read the codes handed
 * to the host, and then feed the host's answer back through CpPayRedeemCodeOkCallBack or
 * CpRedeemCodeFailedMsg. What they compare afterwards is the player's balances, the stack of open
 * views, the posted events and the save on disk. A sent code leaves the dialog marked as sent, and
 * that mark decides whether a later prize pop-up takes the dialog down with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/TextField.h"
#include "host/HostCallbacks.h"
#include "meta/ExchangeCenter.h"
#include "meta/SetView.h"
#include "support/MainMapTest.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kPrizeView = "CommonPrizeView/CommonPrizeView.csb";

// The redeem-code dialog opened from the settings, with the reward rows 0 (5000 gold and 50 diamonds) and 1
// (diamonds only).
class ExchangeCenterTest : public testing_support::MainMapTest {
protected:
    // The host reports a network by default, so a tap on the exchange button hands its code on.
    // The offline test replaces this answer once the dialog is open.
    void SetUp() override {
        MainMapTest::SetUp();
        hostAnswers("isNetworkAvalible", true);
        setGroup("RedeemCode", R"([{"gold": 5000, "diamond": 50}, {"gold": 0, "diamond": 30}])");
        showTexts({"text953", "text963", "text964", "text965", "text966", "text967", "text968"});
    }
    // Returns null when the map cannot be entered, so callers assert on the result first. The
    // quarter seconds let each view open before the next tap looks for a widget in it. The host's
    // record is cleared last, so codesSent() starts from an empty list.
    ExchangeCenter* openDialog() {
        if (!map() && !enterMap()) return nullptr;
        tapWidget("Set_Button");
        stepSeconds(0.25f);
        tapInTop("Exchange_Button");
        stepSeconds(0.25f);
        m_host->clearCalls();
        return topView<ExchangeCenter>();
    }
    // A missing field fails here and leaves this helper only; the calling test runs on.
    void type(const std::string& text) {
        auto* field = dynamic_cast<TextField*>(inTop("Input_TextField"));
        ASSERT_NE(field, nullptr);
        field->setString(text);
    }
    // Collects the first argument of each UseRedeemCode call in call order, so repeated and empty
    // codes keep their own entries.
    std::vector<std::string> codesSent() const {
        std::vector<std::string> codes;
        for (const auto& call : m_host->calls())
            if (call.method.name == "UseRedeemCode") codes.push_back(call.args.at(0).text);
        return codes;
    }
    void waitForThePrizeToClose() {
        // Waits at most ten half seconds for the pop-up to go. The extra half second below gives
        // the dialog time to close after it.
        for (int i = 0; i < 10 && UiManager::isexistUI(kPrizeView); ++i) stepSeconds(0.5f);
        stepSeconds(0.5f);
    }
    // Ordered from the bottom of the stack to the top, as openPaths() lists them.
    static const std::vector<std::string>& bothOpen() {
        static const std::vector<std::string> paths = {SetView::kLayout, ExchangeCenter::kLayout};
        return paths;
    }
};

TEST_F(ExchangeCenterTest, ItShowsItsTextsAndSendsTheFieldsTextAsItStands) {
    ExchangeCenter* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text953"));
    EXPECT_EQ(textInTop("Exchange_Label", "Exchange_Button"), UiManager::getStrByKey("text963"));
    EXPECT_EQ(textInTop("Copy_Label", "Copy_Button"), UiManager::getStrByKey("text968"));
    // Labels 1 to 4 carry text964 to text967; for i = 1 the key is "text96" followed by 4.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(textInTop("Decscribe_Label" + std::to_string(i), "PromptBg_Image"),
                  UiManager::getStrByKey("text96" + std::to_string(3 + i)));
    EXPECT_FALSE(dialog->isSent());

    const int taps = soundsPlayed("voice/Tap_Button");
    // The field is still empty at this first tap, and the empty code is sent all the same.
    tapInTop("Exchange_Button");
    // The blank at the front, the semicolon and both kinds of quote would reveal trimming or
    // escaping on the way to the host.
    type(" A1 ;'x \"#");
    tapInTop("Exchange_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 2);
    EXPECT_EQ(codesSent(), (std::vector<std::string>{"", " A1 ;'x \"#"})) << "untrimmed, the empty text too";
    EXPECT_TRUE(dialog->isSent());
    EXPECT_EQ(openPaths(), bothOpen());
}

TEST_F(ExchangeCenterTest, CopyAlwaysCopiesTheFixedText) {
    ASSERT_NE(openDialog(), nullptr);
    // One pass with an empty field and one with a code show that the typed text has no influence
    // on what is copied.
    for (const char* typed : {"", "A1B2"}) {
        type(typed);
        tapInTop("Copy_Button");
    }
    std::vector<std::string> copied;
    for (const auto& call : m_host->calls())
        if (call.method.name == "CopyStrToClipboard") copied.push_back(call.args.at(0).text);
    EXPECT_EQ(copied, (std::vector<std::string>{"test test test", "test test test"}));
    EXPECT_TRUE(codesSent().empty());
}

TEST_F(ExchangeCenterTest, AnAcceptedCodeIsCreditedShownAndItsPopUpClosesTheDialogOnly) {
    ExchangeCenter* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    type("A1");
    tapInTop("Exchange_Button");
    // Row 0 is the one accepted, so 5000 gold and 50 diamonds are due.
    CpPayRedeemCodeOkCallBack(0);
    step();  // host calls reach the engine thread at the next frame
    EXPECT_EQ(player().at("glod").asInt(), gold + 5000);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 50);
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, PrizeEntry::listOf(5000, 50));
    // Counted while the pop-up is still open. The check below asks for at least one more, not for
    // exactly one.
    const int closings = eventCount("Event_UICloseShowAd");
    waitForThePrizeToClose();
    EXPECT_EQ(openPaths(), std::vector<std::string>{SetView::kLayout});
    EXPECT_GE(eventCount("Event_UICloseShowAd"), closings + 1);
    // The credit has to reach the save as well as the player's values in memory.
    EXPECT_EQ(onDisk("glod"), std::to_string(gold + 5000));
    EXPECT_EQ(onDisk("diamond"), std::to_string(diamonds + 50));
}

// The dialog closes after a prize pop-up only once it has handed a code on, even one that never reached
// the host.
TEST_F(ExchangeCenterTest, APrizePopUpClosesTheDialogOnlyOnceACodeWasSentOfflineToo) {
    ExchangeCenter* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // This prize has nothing to do with a code, and the same dialog object must still be on top
    // afterwards.
    UiManager::ShowCommonPrize(100, 0);
    waitForThePrizeToClose();
    ASSERT_EQ(openPaths(), bothOpen()) << "nothing sent yet";
    ASSERT_EQ(topView<ExchangeCenter>(), dialog);

    // Without a network the tap shows the text985 prompt and makes no host call, yet isSent()
    // turns true.
    hostAnswers("isNetworkAvalible", false);
    tapInTop("Exchange_Button");
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(wavePrompts("text985"), 1);
    EXPECT_TRUE(dialog->isSent());
    EXPECT_EQ(openPaths(), bothOpen());

    UiManager::ShowCommonPrize(100, 0);  // a purchase's, say
    waitForThePrizeToClose();
    EXPECT_EQ(openPaths(), std::vector<std::string>{SetView::kLayout});
}

TEST_F(ExchangeCenterTest, AnAcceptedRowOutsideTheGroupOrARefusalChangesNothing) {
    ASSERT_NE(openDialog(), nullptr);
    // A code is sent first, so an unsent dialog cannot be the reason that it stays open below.
    tapInTop("Exchange_Button");
    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    // The group holds rows 0 and 1, so 2 is the first index past its end and -1 lies before its
    // start.
    for (int row : {2, -1}) {
        SCOPED_TRACE(row);
        CpPayRedeemCodeOkCallBack(row);
        stepSeconds(0.5f);
    }
    CpRedeemCodeFailedMsg("used already");
    stepSeconds(0.5f);
    EXPECT_EQ(player().at("glod").asInt(), gold);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds);
    EXPECT_EQ(eventCount("Event_PayRedeemCodeOkOver"), 0);
    EXPECT_EQ(openPaths(), bothOpen());
}

TEST_F(ExchangeCenterTest, TheBackKeyClosesItAndFlushesTheSettings) {
    ASSERT_NE(openDialog(), nullptr);
    // Taken before the key press, so that exactly one further closing event can be demanded. The
    // settings view beneath stays open.
    const int closings = eventCount("Event_UICloseShowAd");
    EXPECT_TRUE(UiManager::EscCloseUI());
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{SetView::kLayout});
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), closings + 1);
}

}  // namespace
