#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "meta/CommonPrizeView.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kPath = CommonPrizeView::kLayout;
constexpr const char* kClosed = "Event_CloseCommonPrizeView";

// The pop-up opened as its openers open it (CloseType 0) over the fixture's scene.
class CommonPrizeViewTest : public MetaViewTest {
protected:
    Node* open(const ViewArgs& prizes) {
        m_root = UiManager::ShowUI(kPath, prizes, CloseType::Code, 2.0f);
        return m_root;
    }
    // The pop-up opened by the helper most openers use.
    Node* openFor(int gold, int diamonds) {
        UiManager::ShowCommonPrize(gold, diamonds);
        m_root = UiManager::isexistUI(kPath) ? rootLayer()->getChildren().back()->getChildByName("rootNode")
                                             : nullptr;
        return m_root;
    }
    ImageView* picture() const { return find<ImageView>("Prize_Image", m_root); }
    std::string amount() const { return find<TextAtlas>("Num_Label", m_root)->getString(); }

    Node* m_root = nullptr;
};

TEST_F(CommonPrizeViewTest, OneEntryClosesASecondAfterTheOpeningAndPostsItsEventAfterTheShrink) {
    ASSERT_NE(open({PrizeEntry{PrizeEntry::kGold, 250}.toVariant()}), nullptr);
    EXPECT_EQ(picture()->getPictureName(), CommonPrizeView::kGoldPicture);
    EXPECT_EQ(amount(), "+250");
    KeepAlive keep(m_root);
    step(71);  // opened at 0.2 s; 1.1833 s
    EXPECT_FLOAT_EQ(m_root->getScale(), 1.0f);
    step(2);  // 1.2 s: the close starts its shrink (the ease swells a little first)
    EXPECT_NE(m_root->getScale(), 1.0f);
    step(10);  // 1.3833 s
    EXPECT_EQ(eventCount(kClosed), 0);
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    const size_t before = events().size();
    step(1);  // 1.4 s
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    // Its close posts only its own event.
    EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
              std::vector<std::string>{kClosed});
    stepSeconds(2.0f);
    EXPECT_EQ(eventCount(kClosed), 1);
}

TEST_F(CommonPrizeViewTest, GoldAndDiamondsShowASecondEachAndCreditNothing) {
    const int goldBefore = gold();
    const int diamondsBefore = diamonds();
    ASSERT_NE(openFor(100, 5), nullptr);
    KeepAlive keep(m_root);
    struct Moment {
        float at;
        const char* amount;
        const char* picture;
    };
    // The swap shrinks the gold for 0.3 s, brings the diamonds in halfway, grows them back for 0.3 s.
    const Moment moments[] = {
        {0.0f, "+100", CommonPrizeView::kGoldPicture},   {1.15f, "+100", CommonPrizeView::kGoldPicture},
        {1.45f, "+100", CommonPrizeView::kGoldPicture},  {1.55f, "+5", CommonPrizeView::kDiamondPicture},
        {2.15f, "+5", CommonPrizeView::kDiamondPicture},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        stepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(amount(), m.amount);
        EXPECT_EQ(picture()->getPictureName(), m.picture);
        EXPECT_TRUE(UiManager::isexistUI(kPath));
    }
    EXPECT_NEAR(picture()->getScale(), 1.0f, 1e-4f);  // grown back by 1.8 s
    stepSeconds(0.3f);                                // 2.45 s: closed at 2.2 s, gone 0.2 s later
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(eventCount(kClosed), 1);
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(diamonds(), diamondsBefore);
    drain();
    EXPECT_EQ(saveValue("select glod || ' ' || diamond from userdata"),
              std::to_string(goldBefore) + " " + std::to_string(diamondsBefore));
}

TEST_F(CommonPrizeViewTest, AnotherTypeShowsItsAmountWithThePictureAlreadyShown) {
    struct KeepCase {
        const char* name;
        ViewArgs prizes;
        const char* lastPicture;  // empty: the layout's own
        const char* lastAmount;
    };
    const KeepCase cases[] = {
        {"first", {PrizeEntry{2, 7}.toVariant()}, "", "+7"},
        {"after diamonds",
         {PrizeEntry{1, 5}.toVariant(), PrizeEntry{2, 9}.toVariant()},
         CommonPrizeView::kDiamondPicture,
         "+9"},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.prizes), nullptr);
        stepSeconds(0.2f + static_cast<float>(c.prizes.size() - 1) + 0.6f);  // the last one grown in
        EXPECT_EQ(picture()->getPictureName(), c.lastPicture);
        EXPECT_EQ(amount(), c.lastAmount);
        stepSeconds(1.0f);
        EXPECT_FALSE(UiManager::isexistUI(kPath));
    }
}

TEST_F(CommonPrizeViewTest, TapsAndTheBackKeyNeverShortenIt) {
    ASSERT_NE(UiManager::ShowUI("SetView/SetView.csb", {}, CloseType::Code, 2.0f), nullptr);
    ASSERT_NE(openFor(100, 5), nullptr);
    KeepAlive keep(m_root);
    for (float at : {0.5f, 1.0f, 1.7f}) {
        SCOPED_TRACE(at);
        stepSeconds(at == 0.5f ? 0.5f : at == 1.0f ? 0.5f : 0.7f);
        tapWidget("Clicked_Panel");
        EXPECT_FALSE(UiManager::EscCloseUI());
        step();
        EXPECT_FLOAT_EQ(m_root->getScale(), 1.0f);
        EXPECT_EQ(eventCount(kClosed), 0);
    }
    stepSeconds(0.5f);  // 2.2 s: it closes; taps on it while it shrinks start nothing more
    tapWidget("Clicked_Panel");
    step(3);
    tapWidget("Clicked_Panel");
    stepSeconds(1.0f);
    EXPECT_EQ(eventCount(kClosed), 1);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_TRUE(UiManager::isexistUI("SetView/SetView.csb")) << "the view below stays";
}

// Mended: a direct opening with no entry shows no amount and closes by itself as soon as it has opened,
// instead of reading an entry that is not there.
TEST_F(CommonPrizeViewTest, AnEmptyListShowsNothingIsLoggedAndClosesByItself) {
    Log::startCapture();
    ASSERT_NE(open({}), nullptr);
    const std::vector<std::string> lines = Log::stopCapture();
    EXPECT_EQ(linesWith(lines, "opened without a prize"), 1);
    EXPECT_FALSE(picture()->isVisible());
    EXPECT_FALSE(find<TextAtlas>("Num_Label", m_root)->isVisible());
    step(23);
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    step(1);  // 0.4 s: opened at 0.2 s, then the shrink
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(eventCount(kClosed), 1);
}

TEST_F(CommonPrizeViewTest, AnEntryWithoutBothKeysIsTheStrictLookUpsError) {
    const ViewArgs cases[] = {
        {Variant(VariantMap{{"type", Variant(0)}})},
        {Variant(VariantMap{{"num", Variant(5)}})},
        {Variant(5)},
    };
    for (const ViewArgs& prizes : cases) {
        EXPECT_THROW(UiManager::createUi(kPath, prizes), KeyNotFound);
    }
}

}  // namespace
