/*
 * Checks the state that widgets hold on their own, with no touch involved: the size taken from a
 * picture, clamped percentages, placement relative to the parent, atlas cells and clones. Each
 * test builds its widgets through their create functions, changes them with setters or loads, and
 * reads the result back through getters. The fixture registers two picture frames first, because
 * the widgets look their pictures up by these paths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class WidgetStateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The two frames differ in both width and height, so a content size read back tells which
        // picture it came from.
        addFrame("AllRes/Picture/Common/S121.png", 60, 50);
        addFrame("AllRes/Picture/Common/S123.png", 80, 70);
    }
};

TEST_F(WidgetStateTest, UnifiedSizeFollowsEachNewPicture) {
    ImageView* icon = ImageView::create("AllRes/Picture/Common/S121.png");
    EXPECT_EQ(icon->getContentSize(), Size(60, 50)) << "made in code, it takes its picture's size";

    icon->setUnifySizeEnabled(false);
    icon->setContentSize(Size(30, 30));
    // The picture is 80x70, so a size still at 30x30 shows that the load left the explicit size
    // alone.
    icon->loadTexture("AllRes/Picture/Common/S123.png");
    EXPECT_EQ(icon->getContentSize(), Size(30, 30));

    icon->setUnifySizeEnabled(true);
    // The result can only come from this load: the picture in place when the flag went on was the
    // 80x70 one.
    icon->loadTexture("AllRes/Picture/Common/S121.png");
    EXPECT_EQ(icon->getContentSize(), Size(60, 50));

    // Nine-slice scaling keeps the size it is given (the dim picture of the view stack).
    ImageView* veil = ImageView::create("AllRes/Picture/Common/S123.png");
    veil->setScale9Enabled(true);
    veil->setCapInsets(Rect(2, 2, 1, 1));
    veil->setContentSize(Size(1664, 1664));
    // The veil started at 80x70 and this picture is 60x50, so a load that resized it or reset its
    // insets would show up in both checks below.
    veil->loadTexture("AllRes/Picture/Common/S121.png");
    EXPECT_EQ(veil->getContentSize(), Size(1664, 1664));
    EXPECT_EQ(veil->getCapInsets(), Rect(2, 2, 1, 1));
}

TEST_F(WidgetStateTest, DownloadedTextureReplacesAnImagesPicture) {
    std::string bytes = pngBytes(256, 128);
    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    // The new object starts with one reference owned by the test. It must be released only after
    // loadTexture, when the image view has taken a reference too; the pointer is then still good
    // for the comparison below.
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(&image));
    ImageView* ad = ImageView::create("AllRes/Picture/Common/S121.png");
    ad->loadTexture(texture);
    texture->release();  // the image keeps its own reference
    EXPECT_EQ(static_cast<Sprite*>(ad->getVirtualRenderer())->getTexture(), texture);
    // The size moves from the frame's 60x50 to the texture's 256x128 without any call to
    // setUnifySizeEnabled.
    EXPECT_EQ(ad->getContentSize(), Size(256, 128));
}

TEST_F(WidgetStateTest, LoadingBarKeepsItsPercentBetweenZeroAndAHundred) {
    LoadingBar* bar = LoadingBar::create("AllRes/Picture/Common/S121.png");
    // Each pair is the value set and the value expected back, so 250 comes back as 100 and -3 as
    // 0. NaN has its own case because every ordered comparison with it is false, which lets it
    // slip through a clamp made only of such comparisons.
    const float cases[][2] = {{35.5f, 35.5f}, {100.0f, 100.0f}, {250.0f, 100.0f}, {-3.0f, 0.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        bar->setPercent(c[0]);
        EXPECT_FLOAT_EQ(bar->getPercent(), c[1]);
    }
    // The bar's picture carries the texture whose filter the machines switch.
    auto* renderer = static_cast<Sprite*>(bar->getVirtualRenderer());
    renderer->getTexture()->setAntiAliasTexParameters();
    EXPECT_TRUE(renderer->getTexture()->isAntiAlias());
    // One call must count as exactly one filter switch on this texture.
    EXPECT_EQ(renderer->getTexture()->getFilterSwitchCount(), 1);
}

TEST_F(WidgetStateTest, PercentPlacementFollowsTheParentsSize) {
    Panel* parent = Panel::create();
    parent->setContentSize(Size(500, 300));
    Button* unlock = Button::create();
    parent->addChild(unlock);
    unlock->setPositionPercent(Vec2(0.5f, 0.16f));
    // 0.5 * 500 gives 250 and 0.16 * 300 gives 48.
    EXPECT_EQ(unlock->getPosition(), Vec2(250, 48));
    // Resizing the parent has to move the child by itself, with no new call on the button: x
    // becomes 0.5 * 1000 while y stays, as the height is unchanged.
    parent->setContentSize(Size(1000, 300));
    EXPECT_EQ(unlock->getPosition(), Vec2(500, 48));
    unlock->setPositionPercent(Vec2(0.3f, 0.16f));
    EXPECT_EQ(unlock->getPosition(), Vec2(300, 48));
}

TEST_F(WidgetStateTest, AtlasTextMapsCharactersToCellsFromTheFirstCharacter) {
    // The number prompt's sheet starts at "+": the minus sign is the third cell, the digits follow "/".
    TextAtlas* number = TextAtlas::create("-5", "Number/figure5.png", 22, 25, "+");
    // A cell index is the character's code minus that of the sheet's first character: '-' is 45 -
    // 43 = 2 and '5' is 53 - 43 = 10.
    EXPECT_EQ(number->getGlyphIndices(), (std::vector<int>{2, 10}));
    EXPECT_EQ(number->getContentSize(), Size(44, 25));
    number->setString("+120");
    // The width is the number of characters times the cell width, here 4 * 22, and the height is
    // that of one cell.
    EXPECT_EQ(number->getContentSize(), Size(88, 25));
    // Bytes above 127 index as 128..255 on every processor, though char is signed on x86-64 and unsigned
    // on arm64: one past "+" in the sheet, or a sheet whose first character is one of them.
    number->setString("\xFF");
    EXPECT_EQ(number->getGlyphIndices(), (std::vector<int>{255 - '+'}));
    // The literal is split before "A" because a hex escape takes in every hex digit that follows;
    // written together, \xC0A would be read as a single escape.
    TextAtlas* high = TextAtlas::create(
        "\xC3\xC0"
        "A",
        "Number/figure5.png", 22, 25, "\xC0");
    EXPECT_EQ(high->getGlyphIndices(), (std::vector<int>{3, 0, -1}));  // "A" comes before the sheet
}

TEST_F(WidgetStateTest, CloneCopiesPicturesAndFlagsNotTheCallbacksTarget) {
    Button* model = Button::create("AllRes/Picture/Common/S121.png", "AllRes/Picture/Common/S123.png");
    model->setZoomScale(-0.1f);
    model->setTag(2004);
    model->setEnabled(false);
    auto* copy = static_cast<Button*>(model->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, model);
    EXPECT_EQ(copy->getTag(), 2004);
    EXPECT_FLOAT_EQ(copy->getZoomScale(), -0.1f);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->getPressedPicture(), "AllRes/Picture/Common/S123.png");
    EXPECT_EQ(copy->getContentSize(), Size(60, 50));
    // Touch handling stays on in the copy although it is disabled, because the two flags are
    // independent.
    EXPECT_TRUE(copy->isTouchEnabled());
}

}  // namespace
