/*
 * Opens the Christmas prize view through the UI manager and steps the clock through its timeline,
 * checking what shows at each stage. The fixture supplies the skeleton data and a running scene,
 * and keeps the opened root so that lookups stay inside that view. The steps within the long test
 * add up, so changing one wait moves every later check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/KeyCode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextAtlas.h"
#include "events/christmas/ChristmasPrizeView.h"
#include "support/LevelTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kPath = ChristmasPrizeView::kLayout;

// The prize view opened as the level opens it (timed, 2 s) over a scene with a "rootlayer", with its reward
// skeleton ("chuxian" 0.8 s, "daiji").
class ChristmasPrizeViewTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        writeAsset("jiangli/jiangli.json",
                   R"({"bounds": [-100, -100, 200, 200], "animations": [{"name": "chuxian", "duration": 0.8},
                       {"name": "daiji", "duration": 1.5}]})");
        startGame();
        Layer* rootLayer = Layer::create();
        rootLayer->setName("rootlayer");
        scene()->addChild(rootLayer);
    }
    Node* open(int diamonds) {
        m_root = UiManager::ShowUI(kPath, {Variant(diamonds)}, CloseType::Timed, 2.0f);
        return m_root;
    }
    // Gives null before a view is opened, or when the node holds no child or more than one, so a
    // reward attached twice fails the test too.
    SkeletonAnimation* skeleton() const {
        Node* place = findNode("Animation_Node", m_root);
        return place && place->getChildrenCount() == 1
                   ? dynamic_cast<SkeletonAnimation*>(place->getChildren()[0])
                   : nullptr;
    }
    Node* m_root = nullptr;
};

TEST_F(ChristmasPrizeViewTest, ShowsTheDiamondsWonASecondAfterItHasGrownInAndClosesByItself) {
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(find<TextAtlas>("DiamondNum_Label", m_root)->getString(), "+5");
    SkeletonAnimation* reward = skeleton();
    ASSERT_NE(reward, nullptr);
    Node* diamonds = findNode("Daimond_Node", m_root);
    auto* particle = find<ParticleSystem>("Show_Particle", m_root);
    EXPECT_FALSE(reward->isVisible());
    EXPECT_FALSE(diamonds->isVisible());
    EXPECT_FALSE(particle->isVisible());

    stepSeconds(0.2f + kFrame);  // grown in
    EXPECT_TRUE(reward->isVisible());
    ASSERT_NE(reward->getCurrent(0), nullptr);
    EXPECT_EQ(reward->getCurrent(0)->getAnimationName(), "chuxian");
    stepSeconds(0.8f);
    EXPECT_EQ(reward->getCurrent(0)->getAnimationName(), "daiji");
    EXPECT_FALSE(diamonds->isVisible());

    // With the 0.8 s already stepped this makes one second; the two extra frames land just inside
    // the scaling, so the scale is still below 1.
    stepSeconds(0.2f + 2 * kFrame);  // a second after growing in
    EXPECT_TRUE(diamonds->isVisible());
    EXPECT_LT(diamonds->getScale(), 1.0f);
    EXPECT_TRUE(particle->isVisible());
    EXPECT_EQ(particle->getResetCount(), 1);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(diamonds->getScale(), 1.0f);
    EXPECT_EQ(reward->getOpacity(), 0);

    // The back key leaves it; its timer closes it and the level hears of it once.
    pressKey(KeyCode::KEY_BACK);
    EXPECT_FALSE(UiManager::EscCloseUI());
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    // About 1.4 s have been stepped so far, short of the 2 s timer; another 1.5 s brings the total
    // to about 2.9 s, past the closing.
    stepSeconds(1.5f);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(eventCount("Event_ChristmasPrizeViewClose"), 1);
}

TEST_F(ChristmasPrizeViewTest, WithoutItsAmountItIsNotMade) {
    // An empty argument list makes the exception pass out of ShowUI to its caller rather than give
    // a null root.
    EXPECT_THROW(UiManager::ShowUI(kPath, {}, CloseType::Timed, 2.0f), std::out_of_range);
}

}  // namespace
