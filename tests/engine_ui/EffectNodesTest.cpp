/*
 * Exercises particle effects, the radial timer, the inverted clip and gray rendering through their
 * state, without comparing drawn pixels. Time moves only when a test calls step() or
 * stepSeconds(), so the particle tests control exactly how long an effect has run. Pictures and
 * particle files are supplied by the tests themselves through addFrame() and writeAsset() before
 * the nodes that name them are created.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class EffectNodesTest : public UiTest {};

// The boundary is tested from both sides: a duration of 0.5 is still running after 29 steps in the
// scene and over after the 30th, which puts one step at 1/60 of a second.
TEST_F(EffectNodesTest, FiniteParticleEffectEndsByItselfOnlyWhileInTheScene) {
    writeAsset("bomb_01.plist.json", R"({"duration": 0.5})");
    ParticleSystem* burst = ParticleSystem::create("bomb_01.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_TRUE(burst->isActive());
    // The test holds its own reference while no parent does, so the effect survives the steps
    // below; it is released only after addChild() has handed it to the scene.
    burst->retain();
    // These steps would cover the 0.5 seconds twice over if the effect were counting.
    step(60);
    EXPECT_TRUE(burst->isActive()) << "outside the scene no time passes for it";

    scene()->addChild(burst);
    burst->release();
    step(29);
    EXPECT_TRUE(burst->isActive());
    step();
    EXPECT_FALSE(burst->isActive());

    // A reset starts the full duration again, so another 30 steps are needed to end it.
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getResetCount(), 1);
    step(30);
    EXPECT_FALSE(burst->isActive());
}

TEST_F(EffectNodesTest, EndlessParticleEffectRunsUntilStopped) {
    ParticleSystem* smoke = ParticleSystem::create();
    scene()->addChild(smoke);
    stepSeconds(10);
    EXPECT_TRUE(smoke->isActive());
    smoke->stopSystem();
    EXPECT_FALSE(smoke->isActive());

    // No asset is written for bomb_09, so creation gives null and logs the file name with .json
    // appended to the requested one.
    Log::startCapture();
    EXPECT_EQ(ParticleSystem::create("bomb_09.plist"), nullptr);
    EXPECT_TRUE(Log::capturedContains("bomb_09.plist.json"));
    Log::stopCapture();
}

TEST_F(EffectNodesTest, RadialTimerKeepsItsPercentageAndDirection) {
    addFrame("AllRes/Picture/Common/S288.png", 90, 90);
    ProgressTimer* ring =
        ProgressTimer::create(Sprite::createWithSpriteFrameName("AllRes/Picture/Common/S288.png"));
    ASSERT_NE(ring, nullptr);
    ring->setType(ProgressTimer::Type::Radial);
    ring->setReverseDirection(true);
    ring->setPercentage(100);
    EXPECT_TRUE(ring->isReverseDirection());
    EXPECT_EQ(ring->getContentSize(), Size(90, 90));
    // Percentages are held within 0 to 100: 137 reads back as 100 and -1 as 0.
    ring->setPercentage(137);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 100);
    ring->setPercentage(-1);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 0);
}

TEST_F(EffectNodesTest, InvertedClipOfADrawnRectangleOverAColourLayer) {
    // The tutorial's dark mask, cut open over the rectangle the player must tap.
    LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, 150));
    // No size was passed to create(), so this is the size the layer takes by default; the opacity
    // comes from the colour's alpha of 150.
    EXPECT_EQ(mask->getContentSize(), Size(1664, 768));
    EXPECT_EQ(mask->getOpacity(), 150);
    DrawNode* stencil = DrawNode::create();
    stencil->drawPolygon({Vec2(600, 300), Vec2(600, 400), Vec2(800, 400), Vec2(800, 300)},
                         Color4F(1, 1, 1, 1), 0, Color4F(0, 0, 0, 0));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->addChild(mask);
    scene()->addChild(clip);

    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_EQ(stencil->getParent(), nullptr) << "the stencil is kept, not shown";
    // An assertion that stops the test, because the next lines index the first shape.
    ASSERT_EQ(stencil->getShapes().size(), 1u);
    EXPECT_EQ(stencil->getShapes()[0].kind, DrawNode::ShapeKind::Polygon);
    EXPECT_EQ(stencil->getShapes()[0].points.size(), 4u);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0);
    stencil->clear();
    EXPECT_TRUE(stencil->getShapes().empty());
}

TEST_F(EffectNodesTest, GrayStateBelongsToTheImagesPicture) {
    addFrame("AllRes/Picture/Common/S46.png", 40, 40);
    ImageView* star = ImageView::create("AllRes/Picture/Common/S46.png");
    // The cast is not checked at run time: it relies on an ImageView's virtual renderer being a
    // Sprite.
    auto* picture = static_cast<Sprite*>(star->getVirtualRenderer());
    picture->setGrayRendering(true);
    EXPECT_TRUE(picture->isGrayRendering());
    picture->setGrayRendering(false);
    EXPECT_FALSE(picture->isGrayRendering());
}

}  // namespace
