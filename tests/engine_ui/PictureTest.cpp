/*
 * Checks the way from picture bytes to something drawable: Image reads a size out of PNG or JPEG
 * headers, Texture2D takes its size from an Image, and TextureCache and SpriteFrameCache hand out
 * textures and frames by name. Async loads have two stages, which the tests drive by hand:
 * waitForAsyncLoads lets the loading finish, then step runs the completions on the test's own
 * thread. Failures are checked as closely as successes, since a caller sees them only as false,
 * null or a widget without a picture.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class PictureTest : public UiTest {};

struct HeaderCase {
    const char* what;
    std::string bytes;
    bool accepted;
    int width, height;
};

TEST_F(PictureTest, OnlyPngAndJpegHeadersGiveAPicture) {
    std::string png = pngBytes(640, 480);
    std::string jpeg = jpegBytes(320, 200);
    // A progressive JPEG carries its size in SOF2 after a quantisation table.
    std::string progressive = std::string(
        "\xFF\xD8\xFF\xDB\x00\x04\x00\x00\xFF\xC2\x00\x0B\x08\x00\x10\x00\x20"
        "\x01\x01\x11\x00",
        21);
    // Rows with zero bytes inside pass an explicit length, because a std::string made from a bare
    // literal ends at the first zero byte. The PNG cut to 20 bytes is a boundary case: signature,
    // chunk length, chunk type and width take 8 + 4 + 4 + 4 bytes, so the width is there but the
    // height is not.
    const HeaderCase cases[] = {
        {"png", png, true, 640, 480},
        {"jpeg", jpeg, true, 320, 200},
        {"progressive jpeg", progressive, true, 32, 16},
        {"png cut short", png.substr(0, 20), false, 0, 0},
        {"png with zero width", pngBytes(0, 10), false, 0, 0},
        {"jpeg whose scan starts before any size", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), false, 0, 0},
        {"gif", std::string("GIF89a\x10\x00\x10\x00", 10), false, 0, 0},
        {"text", "<html>not found</html>", false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Image for each row, so that no size can carry over from the row before.
        Image image;
        bool accepted =
            image.initWithImageData(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(accepted, c.accepted);
        // The size is checked for refused rows too: a failed parse must leave 0 by 0, not a width
        // read before the failure.
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
    }
}

TEST_F(PictureTest, TextureFromImageTakesItsSizeAndRefusesAnEmptyImage) {
    std::string bytes = jpegBytes(90, 60);
    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.getPixelsWide(), 90);
    EXPECT_EQ(texture.getPixelsHigh(), 60);

    Image empty;
    Texture2D refused;
    // Both an Image that never got data and a null pointer must come back as false instead of
    // crashing.
    EXPECT_FALSE(refused.initWithImage(&empty));
    EXPECT_FALSE(refused.initWithImage(nullptr));
}

TEST_F(PictureTest, AsyncLoadOfAMissingFileStillCallsBackOnTheEngineThread) {
    writeAsset("AllRes/Picture/Common/Common.png", pngBytes(1024, 512));
    std::vector<std::string> arrivals;
    std::vector<Texture2D*> textures;
    bool onEngineThread = true;
    // Makes one completion callback per request. The label is captured by copy because the
    // callback runs long after the argument string is gone; the vectors and the flag are captured
    // by reference and outlive the step that runs it.
    auto record = [&](const std::string& what) {
        return [&, what](Texture2D* texture) {
            arrivals.push_back(what);
            textures.push_back(texture);
            onEngineThread = onEngineThread && EngineThread::isEngineThread();
        };
    };
    TextureCache* cache = TextureCache::getInstance();
    cache->addImageAsync("AllRes/Picture/MainScene/MainScene.png", record("missing"));
    cache->addImageAsync("AllRes/Picture/Common/Common.png", record("present"));
    ASSERT_TRUE(cache->waitForAsyncLoads());
    EXPECT_TRUE(arrivals.empty()) << "completions wait for the engine thread's next frame";

    // One step delivers both completions, in the order of the requests, although the first load
    // failed.
    step();
    ASSERT_EQ(arrivals, (std::vector<std::string>{"missing", "present"}));
    EXPECT_TRUE(onEngineThread);
    EXPECT_EQ(textures[0], nullptr);
    ASSERT_NE(textures[1], nullptr);
    EXPECT_EQ(textures[1]->getPixelsWide(), 1024);
    // The callback gets the cache's own entry, stored under the path as requested, not a second
    // texture.
    EXPECT_EQ(cache->getTextureForKey("AllRes/Picture/Common/Common.png"), textures[1]);
}

TEST_F(PictureTest, AsyncCompletionRunsOnTheThreadThatStepsTheDirector) {
    // The loader thread never calls back itself, even when the engine thread is busy elsewhere.
    std::thread::id called;
    TextureCache::getInstance()->addImageAsync("nothing.png",
                                               [&](Texture2D*) { called = std::this_thread::get_id(); });
    ASSERT_TRUE(TextureCache::getInstance()->waitForAsyncLoads());
    // The load is done but undelivered: its one completion waits in the engine thread's queue
    // until the step below.
    EXPECT_EQ(EngineThread::pending(), 1u);
    step();
    EXPECT_EQ(called, std::this_thread::get_id());
}

TEST_F(PictureTest, SheetListGivesFramesWithTheirSizesOnOneSharedTexture) {
    // The list is stored with ".json" after the name that the calls below use.
    writeAsset("AllRes/Picture/Guide/Guide.plist.json", R"({
        "texture": "Guide.png", "size": [512, 256],
        "frames": [
            {"name": "AllRes/Picture/Guide/S197.png", "rect": [0, 0, 40, 90]},
            {"name": "AllRes/Picture/Guide/S198.png", "rect": [40, 0, 90, 40], "rotated": true}
        ]})");
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("AllRes/Picture/Guide/Guide.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("AllRes/Picture/Guide/Guide.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("AllRes/Picture/Guide/S197.png"));

    SpriteFrame* vertical = frames->getSpriteFrameByName("AllRes/Picture/Guide/S197.png");
    SpriteFrame* horizontal = frames->getSpriteFrameByName("AllRes/Picture/Guide/S198.png");
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(vertical->getOriginalSize(), Size(40, 90));
    EXPECT_TRUE(horizontal->isRotated());
    ASSERT_EQ(vertical->getTexture(), horizontal->getTexture());

    // A filter switch on one frame's texture is the sheet's: every frame of it shares it.
    Sprite* sprite = Sprite::createWithSpriteFrameName("AllRes/Picture/Guide/S198.png");
    ASSERT_NE(sprite, nullptr);
    // A rotated frame keeps the width and height its rect gives, 90 by 40; they are not swapped.
    EXPECT_EQ(sprite->getContentSize(), Size(90, 40));
    sprite->getTexture()->setAliasTexParameters();
    EXPECT_EQ(vertical->getTexture()->getFilter(), Texture2D::Filter::Nearest);
    // The switch was made through S198's sprite and is read through S197's frame, so a count of 1
    // shows a single shared texture.
    EXPECT_EQ(vertical->getTexture()->getFilterSwitchCount(), 1);

    frames->removeSpriteFramesFromFile("AllRes/Picture/Guide/Guide.plist");
    EXPECT_FALSE(frames->hasSpriteFrame("AllRes/Picture/Guide/S197.png"));
}

TEST_F(PictureTest, MissingFrameLogsAndNothingStops) {
    Log::startCapture();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("AllRes/Picture/Common/S999.png"), nullptr);
    // Unlike Sprite, which gives null, ImageView still gives a widget and remembers the name it
    // was asked for.
    ImageView* image = ImageView::create("AllRes/Picture/Common/S999.png");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->hasPicture());
    EXPECT_EQ(image->getPictureName(), "AllRes/Picture/Common/S999.png");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("AllRes/Picture/None/None.plist"));
    EXPECT_TRUE(Log::capturedContains("S999.png"));
    EXPECT_TRUE(Log::capturedContains("None.plist.json"));
    Log::stopCapture();
    // A failed lookup must not leave an entry behind under the missing name.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("AllRes/Picture/Common/S999.png"));
}

}  // namespace
