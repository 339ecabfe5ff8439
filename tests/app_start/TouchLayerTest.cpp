/*
 * Sends touches through the fixture's scene and checks who hears them. One group lays a touch
 * layer over a button and counts the layer's callbacks and the button's clicks separately, so that
 * a swallowed or doubled touch shows up in one of the counters. The last test uses the plain
 * fixture and reads the shapes that a draw layer holds after each phase of a touch.
 */
#include "StartTest.h"
#include "app/DrawLayer.h"
#include "app/TouchLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace app_start {
namespace {

using namespace engine;

// A button under a touch layer, as the main map lays its touch layer over its own widgets.
class TouchLayerTest : public StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        m_button = Button::create();
        m_button->setContentSize(Size(200, 100));
        m_button->setPosition(Vec2(400, 300));
        m_button->addClickEventListener([this](Ref*) { ++m_clicks; });
        scene()->addChild(m_button);
        // Added after the button, so it lies above it and a tap on the button has to get past the
        // layer.
        m_layer = TouchLayer::create();
        scene()->addChild(m_layer);
    }

    Button* m_button = nullptr;
    TouchLayer* m_layer = nullptr;
    int m_clicks = 0;
    int m_touches = 0;
};

TEST_F(TouchLayerTest, ATouchReachesTheLayersCallbackAndTheWidgetsBelowAlike) {
    m_layer->settouchcallback([this] { ++m_touches; });
    tap(Vec2(400, 300));
    EXPECT_EQ(m_touches, 1);
    EXPECT_EQ(m_clicks, 1);
    drag(Vec2(1000, 600), Vec2(1100, 650));  // away from the button: only the layer hears it, once
    EXPECT_EQ(m_touches, 2);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(TouchLayerTest, WithoutACallbackOrAfterClearingItATouchOnlyReachesTheWidgets) {
    tap(Vec2(400, 300));
    EXPECT_EQ(m_clicks, 1);

    m_layer->settouchcallback([this] { ++m_touches; });
    // Drops the callback set just before: the next tap leaves m_touches at 0 while the button's
    // clicks go from 1 to 2.
    m_layer->setUpUIWithData();
    tap(Vec2(400, 300));
    EXPECT_EQ(m_touches, 0);
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(StartTest, TheDrawLayerKeepsOnlyTheLastTouchsPointAndSpan) {
    DrawLayer* layer = DrawLayer::create();
    scene()->addChild(layer);
    const Color4F green(0, 1, 0, 1), yellow(1, 1, 0, 1);

    touchBegan(Vec2(100, 100));
    ASSERT_NE(layer->getDrawNode(), nullptr);
    EXPECT_EQ(layer->getDrawNode()->getLineWidth(), 2.0f);
    ASSERT_EQ(layer->getDrawNode()->getShapes().size(), 1u);
    // Refers into the node's own shape list, so it is good only until the next touch changes that
    // list; the loop below fetches its shape anew each time.
    const DrawNode::Shape& point = layer->getDrawNode()->getShapes()[0];
    EXPECT_EQ(point.kind, DrawNode::ShapeKind::Point);
    EXPECT_EQ(point.size, 10.0f);
    EXPECT_EQ(point.points[0], Vec2(100, 100));
    EXPECT_EQ(point.fillColor, green);

    struct SpanCase {
        bool ended;
        Vec2 to;
        Color4F color;
    };
    // One touch goes on through both cases: a move to (150, 180) gives a yellow rectangle, then
    // the end at (300, 220) a green one. The first corner stays at (100, 100), where the touch
    // began, and the opposite corner, index 2, follows the finger.
    for (const SpanCase& c :
         {SpanCase{false, Vec2(150, 180), yellow}, SpanCase{true, Vec2(300, 220), green}}) {
        if (c.ended)
            touchEnded(c.to);
        else
            touchMoved(c.to);
        ASSERT_EQ(layer->getDrawNode()->getShapes().size(), 1u);
        const DrawNode::Shape& span = layer->getDrawNode()->getShapes()[0];
        EXPECT_EQ(span.kind, DrawNode::ShapeKind::Rect);
        EXPECT_EQ(span.points[0], Vec2(100, 100));
        EXPECT_EQ(span.points[2], c.to);
        EXPECT_EQ(span.lineColor, c.color);
    }

    touchBegan(Vec2(500, 500));
    // A second touch must not pile up draw nodes or shapes: there is still one child, and its one
    // shape is a point again.
    EXPECT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getDrawNode()->getShapes().size(), 1u);
    EXPECT_EQ(layer->getDrawNode()->getShapes()[0].kind, DrawNode::ShapeKind::Point);
}

}  // namespace
}  // namespace app_start
