/*
 * Checks the short-lived things UiManager puts on screen: the prize pop-up, the reward tips, the
 * floating prompt and the guide overlay. The fixture registers small tip layouts under the file
 * names UiManager loads, so the length of their animations decides when a tip ends. Pop-ups and
 * tips are looked up under the root layer, prompts and guide overlays directly under the scene.
 * Each test makes the call, steps frames and then reads what is left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "data/DataManager.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "meta/CommonPrizeView.h"
#include "screens/GuideLayer.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kGold = "AllRes/Picture/Common/S121.png";
const char* const kDiamond = "AllRes/Picture/Common/S123.png";
// The picture the layouts start with. It differs from the gold and diamond pictures, so a test can
// tell an icon that was set from one that was left alone.
const char* const kLayoutIcon = "AllRes/Picture/Common/S999.png";

class UiManagerPromptsTest : public ViewTest {
protected:
    // The base set-up comes first, then the frame for the icon, which the layouts name. The
    // animations are called "tip" in both layouts but last 30 and 45 frames; the tests below step
    // exactly these counts.
    void SetUp() override {
        ViewTest::SetUp();
        addFrame(kLayoutIcon, 30.0f, 30.0f);
        LayoutBuilder tip("SettlementView/AddRewardTip.csb");
        tip.size(300.0f, 120.0f);
        tip.image("Icon_Image", kLayoutIcon).at(60.0f, 60.0f);
        tip.atlas("Num_Label", "+0", "Number/figure5.png", 22, 25, "+").at(180.0f, 60.0f);
        tip.animation("tip", 0, 30);
        tip.track("Num_Label", TimelineProperty::Position).key(0, 180.0f, 60.0f).key(30, 180.0f, 140.0f);
        tip.registerLayout();
        LayoutBuilder multi("SettlementView/AddRewardTipMulti.csb");
        multi.image("Icon_Image", kLayoutIcon);
        multi.image("Diamond_Image", kLayoutIcon);
        multi.atlas("Num_Label1", "+0", "Number/figure5.png", 22, 25, "+");
        multi.atlas("Num_Label2", "+0", "Number/figure5.png", 22, 25, "+");
        multi.animation("tip", 0, 45);
        multi.registerLayout();
    }

    // Guide rows: step 0 with a dialogue and a locked click, step 1 with one drag.
    void loadGuides() {
        // The file is written before its folder joins the search path, and the rows are read
        // before their keys are set up. The table's "mainstep" starts at 1, whereas the steps
        // passed to UiManager start at 0, so step 0 is the row with mainstep 1.
        writeAsset("res/AllRes/Data/guide.json",
                   R"([{"mainstep": 1, "substep": [{"type": 0, "event": "Gt1"}, {"type": 1, "lock": 1}]},
                       {"mainstep": 2, "substep": [{"type": 2, "lock": 0}]}])");
        FileUtils::getInstance()->addSearchPath("res/AllRes/Data");
        DataManager* data = DataManager::shareDataManager();
        data->readDataFromFile("guide");
        data->initTableDataKey("guide");
    }
    // Looks at the scene's direct children only and adds each comparison as 0 or 1. Counting, not
    // just finding, is what reveals an old overlay left under a new one.
    int guideLayers() const {
        int count = 0;
        for (Node* child : scene()->getChildren()) count += child->getName() == "guidelayer";
        return count;
    }
};

TEST_F(UiManagerPromptsTest, ThePrizePopUpListsTheAmountsOfOneOrMoreGoldFirst) {
    struct PrizeCase {
        int gold;
        int diamonds;
        std::vector<std::pair<int, int>> entries;  // {type, num}
    };
    // An amount below one, zero or negative, makes no entry, and with no entry at all the pop-up
    // is not opened. Gold is type 0 and diamonds type 1, in that order.
    const PrizeCase cases[] = {
        {100, 0, {{0, 100}}}, {0, 5, {{1, 5}}}, {100, 5, {{0, 100}, {1, 5}}}, {0, 0, {}}, {-3, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        UiManager::ShowCommonPrize(c.gold, c.diamonds);
        EXPECT_EQ(UiManager::isexistUI("CommonPrizeView/CommonPrizeView.csb"), !c.entries.empty());
        if (!c.entries.empty()) {
            // The newest child of the root layer is this case's pop-up, as the layer is emptied
            // after every case.
            Node* root = rootLayer()->getChildren().back()->getChildByName("rootNode");
            auto* view = root->getChildByName<CommonPrizeView*>(BaseView::kViewName);
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(view->getPrizeList().size(), c.entries.size());
            for (size_t i = 0; i < c.entries.size(); ++i) {
                EXPECT_EQ(view->getPrizeList()[i].asMap().at("type").asInt(), c.entries[i].first);
                EXPECT_EQ(view->getPrizeList()[i].asMap().at("num").asInt(), c.entries[i].second);
            }
            step(12);
            EXPECT_FALSE(UiManager::EscCloseUI());  // it closes by itself only
        }
        // Both are needed between cases: the first empties UiManager's own record, which isexistUI
        // asks, and the second the nodes on the layer.
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
    }
}

TEST_F(UiManagerPromptsTest, ARewardTipShowsTheAmountAndIconThenRemovesItself) {
    struct TipCase {
        int kind;
        const char* icon;
    };
    // Only kinds 0 and 1 choose a picture. Any other kind, such as 2, keeps the one from the
    // layout, and the amount is shown all the same.
    const TipCase cases[] = {{0, kGold}, {1, kDiamond}, {2, kLayoutIcon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* tip = UiManager::ShowAddRewardTip(20, c.kind);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getParent(), rootLayer());
        EXPECT_EQ(tip->getLocalZOrder(), 100);
        EXPECT_EQ(tip->getPosition(), Vec2(832.0f, 384.0f));
        EXPECT_EQ(find<TextAtlas>("Num_Label")->getString(), "+20");
        EXPECT_EQ(find<ImageView>("Icon_Image")->getPictureName(), c.icon);
        // A tip is not counted among the open views, so it does not stand in the way of closing
        // one.
        EXPECT_EQ(UiManager::getUiCount(), 0);
        step(29);
        EXPECT_EQ(tip->getParent(), rootLayer());
        step(1);  // the "tip" animation is 30 frames long
        EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
    }
}

// The callback runs while the tip still hangs on the root layer, so it may read the tip's parent
// or place. The removal follows in the same frame, which means a caller must not keep the pointer
// for later.
TEST_F(UiManagerPromptsTest, TheTipsCallBackGetsTheTipBeforeItGoes) {
    Node* seen = nullptr;
    Node* parentSeen = nullptr;
    Node* tip = UiManager::ShowAddRewardTip(5, 0, [&](Node* node) {
        seen = node;
        parentSeen = node->getParent();
    });
    step(30);
    EXPECT_EQ(seen, tip);
    EXPECT_EQ(parentSeen, rootLayer());
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
}

TEST_F(UiManagerPromptsTest, TheTwoAmountTipShowsGoldAndDiamonds) {
    int calls = 0;
    UiManager::ShowAddRewardTipMulti(7, 3, [&calls](Node*) { ++calls; });
    EXPECT_EQ(find<TextAtlas>("Num_Label1")->getString(), "+7");
    EXPECT_EQ(find<TextAtlas>("Num_Label2")->getString(), "+3");
    EXPECT_EQ(find<ImageView>("Icon_Image")->getPictureName(), kGold);
    EXPECT_EQ(find<ImageView>("Diamond_Image")->getPictureName(), kDiamond);
    step(45);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
}

// Registering the same file names again replaces the layouts of the set-up with ones that have
// neither an animation nor number labels. Such a tip has no animation end to wait for, yet it must
// not stay for ever, nor end inside the call: the caller first gets its node back, and the
// callback comes with the next frame.
TEST_F(UiManagerPromptsTest, ATipWhoseLayoutHasNoAnimationEndsInTheNextFrame) {
    for (const char* file : {"SettlementView/AddRewardTip.csb", "SettlementView/AddRewardTipMulti.csb"}) {
        LayoutBuilder still(file);
        still.image("Icon_Image", kLayoutIcon);
        still.registerLayout();
    }
    std::vector<Node*> seen;
    const UiManager::NodeCallback callBack = [&seen](Node* node) { seen.push_back(node); };
    Node* tip = UiManager::ShowAddRewardTip(20, 0, callBack);
    Node* multi = UiManager::ShowAddRewardTipMulti(7, 3, callBack);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 2u);
    EXPECT_TRUE(seen.empty());
    step(1);
    EXPECT_EQ(seen, (std::vector<Node*>{tip, multi}));
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0u);
    // More frames must not call back a second time.
    step(5);
    EXPECT_EQ(seen.size(), 2u);
}

// With nowhere to hang the tip, the caller gets null and has to expect it.
TEST_F(UiManagerPromptsTest, NoRewardTipWithoutARootLayer) {
    rootLayer()->removeFromParent();
    EXPECT_EQ(UiManager::ShowAddRewardTip(20, 1), nullptr);
}

TEST_F(UiManagerPromptsTest, TheFloatingPromptShowsTheTextOfAnyTypeAndGoesAfterTwoSeconds) {
    // One row, so only "text1" exists. Its type is one for which setBMFontValue would not set the
    // text, but the prompt shows it. The unknown and the empty key add no label, which leaves one
    // of the three calls visible.
    loadTexts({{"提示", "button"}});
    UiManager::ShowWavePrompt("text1");
    UiManager::ShowWavePrompt("text99");
    UiManager::ShowWavePrompt("");
    std::vector<Label*> labels;
    for (Node* child : scene()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "提示");
    EXPECT_EQ(labels[0]->getPosition(), Vec2(832.0f, 384.0f));
    stepSeconds(2.0f);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);  // the root layer only
}

TEST_F(UiManagerPromptsTest, TheGuideOverlayReplacesTheOneBeforeIt) {
    loadGuides();
    GlobalData* data = GlobalData::shareGlobalData();
    // A -1 in either argument of ShowGuidebyStep stands for the value saved here. Step 0 with
    // sub-step 1 is the locked click, hence type 1.
    data->guideStep = 0;
    data->guideSubStep = 1;

    UiManager::ShowGuidebyStep(-1, -1);
    UiManager::ShowGuidebyStep(-1, -1);
    EXPECT_EQ(guideLayers(), 1);
    auto* overlay = scene()->getChildByName<GuideLayer*>("guidelayer");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), scene());
    EXPECT_EQ(overlay->getType(), 1);
    EXPECT_TRUE(overlay->isLocked());

    // The old overlay is taken away before the new one is looked up, so a pair that is not in the
    // table leaves the screen without any overlay.
    UiManager::ShowGuidebyStep(1, -1);  // the saved sub-step 1 is not a sub-step of step 1
    EXPECT_EQ(guideLayers(), 0);
    UiManager::ShowGuidebyStep(1, 0);
    EXPECT_EQ(scene()->getChildByName<GuideLayer*>("guidelayer")->getType(), 2);

    data->guideStep = 5;  // beyond the table: the overlay goes, none comes
    UiManager::ShowGuidebyStep(-1, -1);
    EXPECT_EQ(guideLayers(), 0);

    UiManager::ShowGuidebyStep(0, 0);
    UiManager::CloseGuide();
    EXPECT_EQ(guideLayers(), 0);
    // Closing with no overlay present is allowed and changes nothing.
    UiManager::CloseGuide();
    EXPECT_EQ(guideLayers(), 0);
}

}  // namespace
