// Floating prompts, debug outlines, the rounded clip and the small text helper.
#include <cmath>

#include "HostTest.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

namespace host_test {
namespace {

using namespace engine;

class CommonMethodPromptsTest : public HostTest {
protected:
    // Looks at direct children only, keeps the parent's order and also accepts classes derived
    // from T. Tests that index the result rely on that order.
    template <typename T>
    std::vector<T*> childrenOf(Node* parent) const {
        std::vector<T*> found;
        for (Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
};

TEST_F(CommonMethodPromptsTest, ATextPromptRisesFromTheCentreFadesAndGoes) {
    loadGame();
    // The prompt's text is looked up in the current language, so the language is fixed before the
    // exact string is compared.
    GlobalData::shareGlobalData()->setcurLanguage("Chinese");
    // An empty key and a key without a text add no label at all, rather than a blank one that
    // would float up unseen.
    CommonMethod::ShowWavePrompt("");
    CommonMethod::ShowWavePrompt("text99999");
    EXPECT_TRUE(childrenOf<Label>(scene()).empty());

    CommonMethod::ShowWavePrompt("text985");
    const auto labels = childrenOf<Label>(scene());
    ASSERT_EQ(labels.size(), 1u);
    Label* prompt = labels[0];
    EXPECT_EQ(prompt->getString(), "网络未连接，请检查网络设置");
    EXPECT_EQ(prompt->getFontName(), "Font_Common.fnt");
    // The centre of the 1664 by 768 screen: 1664 / 2 = 832 and 768 / 2 = 384.
    EXPECT_EQ(prompt->getPosition(), Vec2(832, 384));

    // The prompt removes itself from the scene at the end of its run, which could free it; this
    // reference keeps it readable for the last checks and is given back by the release below.
    prompt->retain();
    stepSeconds(0.9f);
    EXPECT_EQ(prompt->getOpacity(), 255) << "no fading in the first second";
    stepSeconds(0.1f);
    // It climbs 100 points in each of its two seconds: 384 + 100 = 484 here, and 584 at the end.
    EXPECT_NEAR(prompt->getPosition().y, 484.0f, 0.01f);
    stepSeconds(0.5f);
    EXPECT_LT(prompt->getOpacity(), 255) << "fading in the second second";
    // The steps add up to 0.9 + 0.1 + 0.5 + 0.55 = 2.05 s, just past the two seconds the prompt
    // lives.
    stepSeconds(0.55f);
    EXPECT_NEAR(prompt->getPosition().y, 584.0f, 0.01f);
    EXPECT_EQ(prompt->getParent(), nullptr);
    prompt->release();
}

TEST_F(CommonMethodPromptsTest, ANumberPromptShowsItsGlyphsAtThePointAndLastsFourFifthsOfASecond) {
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 50));
    scene()->addChild(parent);
    CommonMethod::ShowWaveNumPrompt("-5", parent, Vec2(300, 250), 0);
    CommonMethod::ShowWaveNumPrompt("+12", parent, Vec2(300, 250), 7);
    const auto prompts = childrenOf<LabelAtlas>(parent);
    ASSERT_EQ(prompts.size(), 2u);
    LabelAtlas* minus = prompts[0];
    // '+' is the first cell: '-' the third, then '5' ten cells on from the plus.
    EXPECT_EQ(minus->getGlyphIndices(), (std::vector<int>{2, 10}));
    EXPECT_EQ(minus->getCharMapFile(), "Number/figure5.png");
    EXPECT_EQ(minus->getItemWidth(), 22);
    EXPECT_EQ(minus->getItemHeight(), 25);
    // The point is given in world coordinates and converted to the parent's: (300, 250) less the
    // parent's (100, 50) is (200, 200). The last argument of the call becomes the draw order among
    // the parent's children.
    EXPECT_EQ(minus->getPosition(), Vec2(200, 200));
    EXPECT_FLOAT_EQ(minus->getScale(), 0.8f);
    EXPECT_EQ(minus->getLocalZOrder(), 0);
    EXPECT_EQ(prompts[1]->getLocalZOrder(), 7);

    // In the first half second it rises 75 points, from 200 to 275, and grows from 0.8 to full
    // size.
    stepSeconds(0.5f);
    EXPECT_NEAR(minus->getPosition().y, 275.0f, 0.01f);
    EXPECT_FLOAT_EQ(minus->getScale(), 1.0f);
    // 0.85 s have now passed, just beyond the prompt's 0.8 s, so both labels must have removed
    // themselves.
    stepSeconds(0.35f);
    EXPECT_TRUE(childrenOf<LabelAtlas>(parent).empty());
}

TEST_F(CommonMethodPromptsTest, TheCentreTextStandsOnItsLineForAMinute) {
    // The lines stand 50 points apart around the middle: 384 + 50 = 434, then 384, then 334. A
    // number other than 0 or 1, such as -3, falls on the lowest line just as 2 does.
    const std::pair<int, float> lines[] = {{0, 434.0f}, {1, 384.0f}, {2, 334.0f}, {-3, 334.0f}};
    for (const auto& [line, y] : lines) CommonMethod::ShowWavePromptAtCenter("tick", line);
    const auto labels = childrenOf<Label>(scene());
    ASSERT_EQ(labels.size(), 4u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->getPosition(), Vec2(832, lines[i].second));
        EXPECT_EQ(labels[i]->getFontName(), "Arial");
        EXPECT_EQ(labels[i]->getColor(), Color3B(255, 0, 0));
    }
    // 59.9 s and then 60.1 s lie on either side of the full minute.
    stepSeconds(59.9f);
    EXPECT_EQ(childrenOf<Label>(scene()).size(), 4u);
    stepSeconds(0.2f);
    EXPECT_TRUE(childrenOf<Label>(scene()).empty());
}

TEST_F(CommonMethodPromptsTest, TheShieldTakesTouchesMeantForWhatIsUnderIt) {
    Button* button = Button::create();
    button->setContentSize(Size(200, 100));
    button->setPosition(Vec2(400, 300));
    int taps = 0;
    button->addClickEventListener([&taps](Ref*) { ++taps; });
    scene()->addChild(button);
    // Shows that the button does react to a tap at this point; without it, an unchanged count
    // under the shield would prove nothing.
    tap(worldCenterOf(button));
    ASSERT_EQ(taps, 1);

    CommonMethod::showShieldLayer(scene());
    tap(worldCenterOf(button));
    EXPECT_EQ(taps, 1);
    const auto panels = childrenOf<Panel>(scene());
    ASSERT_EQ(panels.size(), 1u);
    // The panel covers the whole screen, so it stops touches everywhere and not only over the
    // button.
    EXPECT_EQ(panels[0]->getContentSize(), Size(1664, 768));
}

TEST_F(CommonMethodPromptsTest, DebugOutlinesGoOnEveryNodeChildrenFirst) {
    Node* root = Node::create();
    root->setContentSize(Size(100, 40));
    Node* child = Node::create();
    child->setContentSize(Size(30, 20));
    root->addChild(child);
    scene()->addChild(root);
    CommonMethod::drawDebugAll(root);

    const auto rootOutlines = childrenOf<DrawNode>(root);
    const auto childOutlines = childrenOf<DrawNode>(child);
    // One outline for each node. An outline is itself a child of the node it frames, so handling
    // the children before adding it keeps the walk from meeting outlines it has just made.
    ASSERT_EQ(rootOutlines.size(), 1u);
    ASSERT_EQ(childOutlines.size(), 1u);
    // Corners are in the node's own coordinates, from the origin up the left side and round
    // clockwise. The third point is therefore the far corner and equals the content size, which is
    // how the root's outline is checked below.
    const DrawNode::Shape& box = childOutlines[0]->getShapes().at(0);
    EXPECT_EQ(box.points, (std::vector<Vec2>{Vec2(0, 0), Vec2(0, 20), Vec2(30, 20), Vec2(30, 0)}));
    EXPECT_EQ(box.lineColor, Color4F(0, 1, 0, 1));
    // A fill with no opacity leaves the node visible inside its green frame.
    EXPECT_EQ(box.fillColor.a, 0.0f);
    EXPECT_EQ(rootOutlines[0]->getShapes().at(0).points[2], Vec2(100, 40));

    CommonMethod::drawDebugCircle(child, 12.0f);
    // The child already holds its box outline, so the circle is the last one in the list.
    const DrawNode::Shape& circle = childrenOf<DrawNode>(child).back()->getShapes().at(0);
    EXPECT_EQ(circle.kind, DrawNode::ShapeKind::Circle);
    EXPECT_EQ(circle.size, 12.0f);
    EXPECT_EQ(circle.segments, 30u);
    EXPECT_FALSE(circle.lineToCenter);
}

TEST_F(CommonMethodPromptsTest, ARoundedClipWithOneSegmentPerCornerIsAnOctagon) {
    Sprite* picture = Sprite::create();
    picture->setContentSize(Size(100, 60));
    picture->setPosition(Vec2(10, 20));
    ClippingNode* clip = CommonMethod::drawRoundRect(picture, 8.0f, 1);
    ASSERT_NE(clip, nullptr);
    // The picture is moved into the clipping node, so it is the returned node that belongs in the
    // scene, not the picture.
    EXPECT_EQ(picture->getParent(), clip);
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    EXPECT_EQ(clip->getContentSize(), Size(100, 60));
    EXPECT_FALSE(clip->isInverted());
    // The radius of 8 cuts each corner: 80 - 8 = 72 on the left edge, 10 + 8 = 18 on the top edge.
    // With one segment a corner has two points, which makes eight in all.
    auto* stencil = dynamic_cast<DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    // Left 10, right 110, bottom 20, top 80; clockwise from the left edge.
    EXPECT_EQ(stencil->getShapes().at(0).points,
              (std::vector<Vec2>{Vec2(10, 72), Vec2(18, 80), Vec2(102, 80), Vec2(110, 72), Vec2(110, 28),
                                 Vec2(102, 20), Vec2(18, 20), Vec2(10, 28)}));

    for (unsigned int segments : {0u, 4u}) {
        SCOPED_TRACE(segments);
        Sprite* other = Sprite::create();
        other->setContentSize(Size(50, 50));
        ClippingNode* round = CommonMethod::drawRoundRect(other, 10.0f, segments);
        const auto& points = dynamic_cast<DrawNode*>(round->getStencil())->getShapes().at(0).points;
        // A corner of n segments has n + 1 points, and 0 counts as 1: 0 segments give 4 * 2 = 8
        // points, 4 segments give 4 * 5 = 20.
        EXPECT_EQ(points.size(), 4u * (std::max(segments, 1u) + 1));
    }
}

TEST_F(CommonMethodPromptsTest, ReplacingSearchesOnAfterWhatItPutIn) {
    struct Case {
        const char *text, *from, *to, *expected;
    };
    // In "aabb" the match at index 1 becomes "a", giving "aab"; the new "ab" this forms is left
    // alone, where a fresh search from the start would shorten it to "aa". Replacing "a" by "aa"
    // would never end with such a search. An empty search text changes nothing.
    const Case cases[] = {
        {"aabb", "ab", "a", "aab"},   {"line\\nline\\n", "\\n", "\n", "line\nline\n"},
        {"aaa", "a", "aa", "aaaaaa"}, {"none here", "x", "y", "none here"},
        {"kept", "", "z", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The string is edited in place and returned by reference, so the result must be the very
        // same object.
        EXPECT_EQ(&CommonMethod::replaceEnter(text, c.from, c.to), &text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(CommonMethodPromptsTest, GrayAndNormalSwitchThePicture) {
    Sprite* sprite = Sprite::create();
    CommonMethod::convSpriteGray(sprite);
    EXPECT_TRUE(sprite->isGrayRendering());
    CommonMethod::convSpriteNormal(sprite);
    EXPECT_FALSE(sprite->isGrayRendering());

    ImageView* image = ImageView::create();
    CommonMethod::convImageViewGray(image);
    // An image view passes the setting to the sprite that draws it, so the flag is read from that
    // sprite and not from the widget.
    EXPECT_TRUE(dynamic_cast<Sprite*>(image->getVirtualRenderer())->isGrayRendering());
    CommonMethod::convImageViewNormal(image);
    EXPECT_FALSE(dynamic_cast<Sprite*>(image->getVirtualRenderer())->isGrayRendering());
}

}  // namespace
}  // namespace host_test
