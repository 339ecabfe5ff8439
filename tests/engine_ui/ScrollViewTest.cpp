/*
 * Drives ScrollView and ListView with simulated touches and fixed frame steps, then compares
 * positions with values worked out by hand. The content hangs in an inner container whose y
 * position says what is shown: view height minus content height shows the top, and 0 shows the
 * bottom. Glides, bounces and timed scrolls advance with step and call scrollViewDidScroll after
 * each move, while jumps and drags move the content without that call. ListView builds on the same
 * container, filling it with copies of a model item and sizing it to fit them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// Counts the hook and remembers where the content stood at each call.
class CountingScrollView : public ScrollView {
public:
    // A static create is not virtual, so the subclass needs its own to produce a view that counts.
    static CountingScrollView* create() { return createAndInit<CountingScrollView>(); }
    void scrollViewDidScroll() override { positions.push_back(getInnerContainerPosition()); }
    std::vector<Vec2> positions;
};

class ScrollViewTest : public UiTest {
protected:
    // The base SetUp comes first because the view is added to its scene. The tests' numbers follow
    // from this geometry: a window 300 high at world (100, 100) onto content 1200 high, so content
    // y runs from 300 - 1200 = -900 at the top to 0 at the bottom.
    void SetUp() override {
        UiTest::SetUp();
        view = CountingScrollView::create();
        view->setContentSize(Size(400, 300));
        view->setPosition(Vec2(100, 100));
        view->setInnerContainerSize(Size(400, 1200));
        scene()->addChild(view);
    }

    float contentY() const { return view->getInnerContainerPosition().y; }

    CountingScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheViewAndStartsAtTheTop) {
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 1200));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 300 - 1200));
    // A request smaller than the view is raised to the view's size on each axis, here 400 by 300.
    // Top and bottom positions then coincide at 0.
    view->setInnerContainerSize(Size(100, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 300));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, JumpsPlaceTheContentByPercentWithoutTheHook) {
    view->jumpToPercentVertical(100);
    EXPECT_EQ(contentY(), 0.0f);
    // Percent counts from the top: -900 + 50% of 900 = -450.
    view->jumpToPercentVertical(50);
    EXPECT_EQ(contentY(), -450.0f);
    view->jumpToTop();
    EXPECT_EQ(contentY(), -900.0f);
    EXPECT_TRUE(view->positions.empty());
}

TEST_F(ScrollViewTest, GlideAfterAReleaseCallsTheHookAfterEachStep) {
    // A drag up by 100 points over five frames, then a release: the content glides on, slowing down.
    touchBegan(Vec2(300, 150));
    // The steps between the moves give the drag a duration, 20 points a frame, from which the
    // release can take a speed.
    for (int i = 1; i <= 5; ++i) {
        step();
        touchMoved(Vec2(300, 150 + 20.0f * i));
    }
    EXPECT_EQ(contentY(), -800.0f) << "the drag moves the content with the finger";
    EXPECT_TRUE(view->positions.empty()) << "drags do not call the hook";
    touchEnded(Vec2(300, 250));
    ASSERT_TRUE(view->isAutoScrolling());

    step(10);
    // One hook call for each of the ten frames, and none from the release itself.
    ASSERT_EQ(view->positions.size(), 10u);
    for (size_t i = 1; i < view->positions.size(); ++i) {
        float before = view->positions[i - 1].y, now = view->positions[i].y;
        EXPECT_GT(now, before) << "still moving up at step " << i;
    }
    EXPECT_EQ(view->positions.back(), view->getInnerContainerPosition());
    // Strides are differences of neighbouring positions, so the first one compares the first two
    // calls. A smaller last stride shows the glide slowing down.
    float firstStride = view->positions[1].y - view->positions[0].y;
    float lastStride = view->positions[9].y - view->positions[8].y;
    EXPECT_LT(lastStride, firstStride);

    // Three seconds are enough for this glide to run out; the call count taken afterwards must
    // then stay still.
    stepSeconds(3);
    EXPECT_FALSE(view->isAutoScrolling());
    size_t calls = view->positions.size();
    step(10);
    EXPECT_EQ(view->positions.size(), calls) << "no hook once the glide has stopped";
}

TEST_F(ScrollViewTest, ContentPulledBeyondAnEdgeBouncesBackWithTheHookAtEachStep) {
    view->jumpToTop();
    touchBegan(Vec2(300, 300));
    touchMoved(Vec2(300, 240));  // pulls the top edge 60 points down into the view
    // The content follows the finger past its edge at full rate: -900 - 60 = -960.
    EXPECT_EQ(contentY(), -960.0f);
    step(30);  // the finger rests: no glide on release
    touchEnded(Vec2(300, 240));
    // Stepping exactly the bounce time must end the bounce on the edge itself, which is why the
    // position is compared for equality.
    stepSeconds(ScrollView::kBounceTime);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(contentY(), -900.0f);
    ASSERT_FALSE(view->positions.empty());
    EXPECT_EQ(view->positions.back().y, -900.0f);
    // More than ten calls show a bounce spread over many frames, not one jump back to the edge.
    EXPECT_GT(view->positions.size(), 10u);
}

TEST_F(ScrollViewTest, ScrollToPercentMovesOverTimeCallingTheHook) {
    view->scrollToPercentVertical(100, 0.5f, false);
    // Half a second is 30 frames. After 15 of them the content is halfway, at about -450, and the
    // last 15 bring it to exactly 0 with one hook call per frame.
    step(15);
    EXPECT_NEAR(contentY(), -450.0f, 1.0f);
    step(15);
    EXPECT_EQ(contentY(), 0.0f);
    EXPECT_EQ(view->positions.size(), 30u);
}

TEST_F(ScrollViewTest, WithoutADirectionDragsMoveNothing) {
    // With no direction set, neither the drag nor a glide after its release may move the content.
    view->setDirection(ScrollDirection::None);
    drag(Vec2(300, 150), Vec2(300, 350));
    step(30);
    EXPECT_EQ(contentY(), -900.0f);
    EXPECT_TRUE(view->positions.empty());
}

TEST_F(ScrollViewTest, DragThatStartsOnAButtonScrollsAndDoesNotClick) {
    Button* item = Button::create();
    item->setContentSize(Size(300, 100));
    item->setPosition(Vec2(200, 1100));  // inner space; shown at world (300, 300)
    int clicks = 0;
    item->addClickEventListener([&](Ref*) { ++clicks; });
    view->addChild(item);
    // addChild on the view puts the child into the inner container, so its position is in content
    // space and it moves with the scrolling.
    EXPECT_EQ(item->getParent(), view->getInnerContainer());

    tap(Vec2(300, 300));
    EXPECT_EQ(clicks, 1);

    touchBegan(Vec2(300, 300));
    touchMoved(Vec2(300, 305));  // within the take-over distance: still a press
    EXPECT_TRUE(item->isHighlighted());
    // This move goes beyond the take-over distance: the view claims the touch, the button loses
    // its highlight, and the release below is no click.
    touchMoved(Vec2(300, 330));
    EXPECT_FALSE(item->isHighlighted());
    touchEnded(Vec2(300, 330));
    EXPECT_EQ(clicks, 1);
    // Only the move that took over scrolls, from 305 to 330: -900 + 25 = -875. The 5 points moved
    // while it was still a press are not made up.
    EXPECT_EQ(contentY(), -875.0f);
}

TEST_F(ScrollViewTest, ChildrenOutsideTheViewTakeNoTouch) {
    Button* below = Button::create();
    below->setContentSize(Size(300, 100));
    below->setPosition(Vec2(200, 100));  // inner y 100 is 900 points below the view's top: out of sight
    int clicks = 0;
    below->addClickEventListener([&](Ref*) { ++clicks; });
    view->addChild(below);
    // The tap aims at the middle of the button's own area, far below the view. The button would be
    // hit there if the view did not cut off touches outside its bounds.
    tap(below->convertToWorldSpace(Vec2(150, 50)));
    EXPECT_EQ(clicks, 0);
}

class ListViewTest : public UiTest {
protected:
    // The model gets a name, a tag, a user object and two children, so that the copy test can
    // check each kind of property. It is never added to the scene; the list holds it through
    // setItemModel.
    void SetUp() override {
        UiTest::SetUp();
        list = ListView::create();
        list->setContentSize(Size(400, 300));
        scene()->addChild(list);

        // An item of a panel holding a label and a picture, as the task list's.
        model = Panel::create();
        model->setContentSize(Size(400, 100));
        model->setName("Item_Panel");
        model->setTag(5);
        TextBMFont* title = TextBMFont::create("title", "title.fnt");
        title->setName("Title_Label");
        model->addChild(title);
        ImageView* prize = ImageView::create();
        prize->setName("Prize_Image");
        prize->setUserObject(12);
        model->addChild(prize);
        list->setItemModel(model);
    }

    ListView* list = nullptr;
    Panel* model = nullptr;
};

TEST_F(ListViewTest, DefaultItemIsADeepCopyOfTheModel) {
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItems().size(), 2u);
    Widget* first = list->getItem(0);
    Widget* second = list->getItem(1);
    ASSERT_NE(first, model);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->getName(), "Item_Panel");
    EXPECT_EQ(first->getTag(), 5);
    // Items are copies put into the list, so the model itself never gains a parent.
    EXPECT_EQ(model->getParent(), nullptr) << "the model is kept, not shown";

    auto* firstTitle = find<TextBMFont>("Title_Label", first);
    auto* secondTitle = find<TextBMFont>("Title_Label", second);
    auto* modelTitle = find<TextBMFont>("Title_Label", model);
    ASSERT_NE(firstTitle, nullptr);
    ASSERT_NE(firstTitle, secondTitle);
    ASSERT_NE(firstTitle, modelTitle);
    EXPECT_EQ(firstTitle->getFntFile(), "title.fnt");
    EXPECT_EQ(find<ImageView>("Prize_Image", second)->getUserObject(), 12);

    // Changing one copy changes neither the model nor the other copy, and the model's later changes
    // reach only the items made after them.
    firstTitle->setString("changed");
    EXPECT_EQ(secondTitle->getString(), "title");
    EXPECT_EQ(modelTitle->getString(), "title");
    // The list keeps the model itself, not a snapshot taken in setItemModel. A change made now
    // therefore shows in the third item but not in the first two.
    modelTitle->setString("new model");
    list->pushBackDefaultItem();
    EXPECT_EQ(secondTitle->getString(), "title");
    EXPECT_EQ(find<TextBMFont>("Title_Label", list->getItem(2))->getString(), "new model");
}

TEST_F(ListViewTest, ItemsStandFromTheTopWithTheMargin) {
    list->setItemsMargin(12);
    for (int i = 0; i < 4; ++i) list->pushBackDefaultItem();
    // 4 items of 100 and 3 margins of 12.
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 436));
    // Each position is an item's lower edge, counted from the bottom of the content: 436 - 100 =
    // 336 for the first, then 100 + 12 less for each next one, down to 0 for the last.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 336));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 224));
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);

    list->jumpToPercentVertical(100);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));

    list->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 3u);
    // Three items need 3 * 100 + 2 * 12 = 324, so the item that is now first stands at 324 - 100 =
    // 224.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 224));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getItem(0), nullptr);
    // With no items the container falls back to the view's size, and asking for an item gives
    // null.
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 300));
}

TEST_F(ListViewTest, ItemTakenOutBehindTheListsBackLeavesTheList) {
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    Widget* first = list->getItem(0);
    // This bypasses removeItem, so the list has to notice that a child left its container and drop
    // it from its items. Otherwise getItems would still hold a pointer to it.
    first->removeFromParent();
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_NE(list->getItem(0), first);
}

TEST_F(ListViewTest, ListWithoutAModelAddsNothing) {
    list->setItemModel(nullptr);
    // Without a model there is nothing to copy; the call does nothing instead of adding an empty
    // item.
    list->pushBackDefaultItem();
    EXPECT_TRUE(list->getItems().empty());
}

}  // namespace
