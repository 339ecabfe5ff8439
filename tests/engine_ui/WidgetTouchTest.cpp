/*
 * Checks which widget gets a touch and what it does with it. The fixture builds a small layout in
 * code, registers it, loads it back through the layout loader into the scene and counts the
 * button's clicks in a listener. The tests then change flags, sizes or parents and send touches at
 * fixed screen points, comparing the click counts of the widgets that compete for the touch.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// A screen with a button, and over part of it a panel that may take touches.
class WidgetTouchTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LayoutBuilder layout("PauseView/PauseView.csb");
        layout.size(1664, 768).anchor(0, 0);
        layout.button("Resume_Button").at(400, 300).size(200, 100);
        layout.panel("Cover_Panel").at(0, 0).size(450, 768);  // covers the button's left half
        auto clip = layout.panel("Clip_Panel").at(1000, 0).size(200, 200).clipping(true);
        clip.button("Clipped_Button").at(150, 100).size(200, 100);  // its right half lies outside the clip
        // The layout has to be registered before createNode below, which finds it by the same
        // path.
        layout.registerLayout();

        root = LayoutLoader::createNode("PauseView/PauseView.csb");
        scene()->addChild(root);
        button = find<Button>("Resume_Button");
        cover = find<Panel>("Cover_Panel");
        button->addClickEventListener([this](Ref* sender) {
            ++clicks;
            this->sender = sender;
        });
        // The button is placed by its centre and spans x 300 to 500, y 250 to 350. The cover ends
        // at x 450, so x 350 lies on both and x 480 on the button alone. Moving or resizing either
        // widget means choosing these points again.
        coverButtonPoint = Vec2(350, 300);  // on the button, under the cover
        freeButtonPoint = Vec2(480, 300);   // on the button, beside the cover
    }

    Node* root = nullptr;
    Button* button = nullptr;
    Panel* cover = nullptr;
    int clicks = 0;
    Ref* sender = nullptr;
    Vec2 coverButtonPoint, freeButtonPoint;
};

TEST_F(WidgetTouchTest, ClickFiresOnReleaseInsideWithTheButtonAsSender) {
    touchBegan(freeButtonPoint);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(clicks, 0) << "nothing on the press";
    touchEnded(freeButtonPoint);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, button);
    EXPECT_FALSE(button->isHighlighted());

    // Sliding off before the release cancels the click.
    touchBegan(freeButtonPoint);
    // This point is far outside the button, so the highlight must go during the move, before the
    // release.
    touchMoved(Vec2(900, 600));
    EXPECT_FALSE(button->isHighlighted());
    touchEnded(Vec2(900, 600));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, TouchEnabledPanelAboveAButtonSwallowsIt) {
    cover->setTouchEnabled(true);
    int panelClicks = 0;
    cover->addClickEventListener([&](Ref*) { ++panelClicks; });
    // Both widgets lie under this point. The panel takes the touch and the button must not see it,
    // hence one click against none.
    tap(coverButtonPoint);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(panelClicks, 1);
    tap(freeButtonPoint);  // beside the panel the button still works
    EXPECT_EQ(clicks, 1);

    // A panel without touches lets them through.
    cover->setTouchEnabled(false);
    tap(coverButtonPoint);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTouchTest, TouchEnabledAndEnabledAreSeparateFlags) {
    // The clicks member is the count expected for the case, not the fixture's running counter of
    // the same name.
    struct FlagCase {
        bool touchEnabled, enabled, visible;
        int clicks;
    };
    const FlagCase cases[] = {
        {true, true, true, 1},   {false, true, true, 0},  // not in touch dispatch at all
        {true, false, true, 0},                           // in dispatch, but refuses the touch
        {true, true, false, 0},                           // hidden
        {false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touchEnabled << c.enabled << c.visible);
        clicks = 0;
        // All three flags are set in every round, so nothing carries over from the previous case.
        // Reading two of them back afterwards shows that no setter changes another's flag, for
        // example that disabling the button leaves its touch flag on.
        button->setTouchEnabled(c.touchEnabled);
        button->setEnabled(c.enabled);
        button->setVisible(c.visible);
        EXPECT_EQ(button->isTouchEnabled(), c.touchEnabled);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        tap(freeButtonPoint);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(WidgetTouchTest, DisabledButtonShowsItsDisabledPictureAndLetsTheTouchThrough) {
    button->loadTextures("n.png", "p.png", "d.png");
    Panel* under = Panel::create();
    under->setContentSize(Size(1664, 768));
    under->setTouchEnabled(true);
    int underClicks = 0;
    under->addClickEventListener([&](Ref*) { ++underClicks; });
    // The negative order puts the panel behind the button, and its size fills the screen, so a
    // touch the button refuses has somewhere to land.
    root->addChild(under, -1);

    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture(), "d.png");
    tap(freeButtonPoint);
    EXPECT_EQ(clicks, 0);
    // A disabled button does not swallow the touch; it goes on to the panel behind. This differs
    // from a touch-enabled panel on top, which keeps it.
    EXPECT_EQ(underClicks, 1);

    button->setEnabled(true);
    EXPECT_EQ(button->getShownPicture(), "n.png");
    touchBegan(freeButtonPoint);
    EXPECT_EQ(button->getShownPicture(), "p.png");
    // While pressed, the picture is drawn at 1.1 times its size, though the test sets no zoom of
    // its own.
    EXPECT_FLOAT_EQ(button->getPictureScale(), 1.1f);
    touchEnded(freeButtonPoint);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, ChildOfADisabledWidgetTakesNoTouch) {
    cover->setEnabled(false);
    Button* inner = Button::create();
    inner->setContentSize(Size(100, 100));
    // The position is relative to the cover, but the cover and the root both sit at the origin, so
    // the same numbers serve as the screen point of the taps.
    inner->setPosition(Vec2(200, 200));
    int innerClicks = 0;
    inner->addClickEventListener([&](Ref*) { ++innerClicks; });
    cover->addChild(inner);
    tap(Vec2(200, 200));
    EXPECT_EQ(innerClicks, 0);
    // Only the parent's flag is switched back. The inner button was enabled throughout, so its
    // refusal came from its parent.
    cover->setEnabled(true);
    tap(Vec2(200, 200));
    EXPECT_EQ(innerClicks, 1);
}

TEST_F(WidgetTouchTest, ClippingPanelLimitsWhereItsChildrenTakeTouches) {
    auto* clipped = find<Button>("Clipped_Button");
    int clippedClicks = 0;
    clipped->addClickEventListener([&](Ref*) { ++clippedClicks; });
    // The panel spans x 1000 to 1200 and the button, centred at 1000 + 150, spans 1050 to 1250. So
    // 1100 lies in both, while 1230 is on the button but beyond the clip.
    tap(Vec2(1100, 100));  // inside the clip
    EXPECT_EQ(clippedClicks, 1);
    tap(Vec2(1230, 100));  // on the button, outside the clip
    EXPECT_EQ(clippedClicks, 1);
}

TEST_F(WidgetTouchTest, TapWidgetGoesThroughTheDispatcher) {
    tapWidget("Resume_Button");
    EXPECT_EQ(clicks, 1);
    cover->setTouchEnabled(true);
    // The cover is grown over the whole button, so the outcome does not depend on where in the
    // button tapWidget touches.
    cover->setContentSize(Size(1664, 768));
    tapWidget("Resume_Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, WidgetBackAfterARemovalWithCleanUpTakesTouchesAgain) {
    // Removal drops the parent's reference, which could be the last one. This extra reference
    // keeps the button alive until addChild has given it a parent again, and only then is it
    // released.
    button->retain();
    button->removeFromParent();
    root->addChild(button);
    button->release();
    tap(freeButtonPoint);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, SliderFollowsTheTouchAndReportsEachChange) {
    Slider* slider = Slider::create();
    slider->setContentSize(Size(200, 20));
    slider->setPosition(Vec2(832, 700));
    root->addChild(slider);
    std::vector<int> changes;
    int ups = 0;
    slider->addEventListener([&](Ref* s, Slider::EventType type) {
        if (type == Slider::EventType::PercentChanged)
            changes.push_back(static_cast<Slider*>(s)->getPercent());
        if (type == Slider::EventType::BallUp) ++ups;
    });
    // Starting from 60 makes the touch at 35 a real change.
    slider->setPercent(60);  // from code: no report
    EXPECT_TRUE(changes.empty());

    // The points are written as centre minus half the width plus an offset: the slider spans x 732
    // to 932, and 70 of 200 is 35 %.
    touchBegan(Vec2(832 - 100 + 70, 700));  // 35 % along
    touchMoved(Vec2(832 - 100 + 70, 705));  // same x: no change
    touchMoved(Vec2(832 - 100 - 30, 700));  // off the left end: 0
    touchEnded(Vec2(832 - 100 - 30, 700));
    // Three touch positions give two reports, since the vertical move left the percent as it was.
    // Going past the left end is clamped to 0 rather than reported as a negative value.
    EXPECT_EQ(changes, (std::vector<int>{35, 0}));
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(ups, 1);
}

}  // namespace
