// Pictures of native advertisements: downloaded into memory, decoded, handed to the callback waiting under
// their id, never to a screen that has closed.
#include "HostTest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/UrlManager.h"
#include "support/FakeDownloadTransport.h"

namespace host_test {
namespace {

using namespace engine;
using testing_support::FakeDownloadTransport;

class UrlManagerTest : public HostTest {
protected:
    // The two pictures differ in size, so the size alone tells which one a callback received. The
    // other answers cover a download that is no picture and one that fails; an address not listed
    // here has no answer prepared at all.
    void SetUp() override {
        HostTest::SetUp();
        m_net = FakeDownloadTransport::install();
        m_net->answer("http://ads/icon.png", pngBytes(64, 48));
        m_net->answer("http://ads/logo.jpg", jpegBytes(20, 10));
        m_net->answer("http://ads/page.html", std::string("<html>an advertisement</html>"));
        m_net->fail("http://ads/gone.png", -2, 7, "could not connect");
    }
    // The answers arrive on the engine thread's next frame.
    void arrive() {
        // Releasing ends the downloads, but the callbacks run only in the step after it. Without
        // that step a test would find nothing delivered.
        m_net->releaseAll();
        step();
    }
    // A callback that remembers the size of what it got.
    UrlManager::TextureCallback collect(std::vector<std::string>& into, const std::string& who) {
        // The list is captured by reference and must outlive the request; the label is copied, so
        // a temporary string will do.
        return [&into, who](Texture2D* texture) {
            into.push_back(who + ":" + std::to_string(texture->getPixelsWide()) + "x" +
                           std::to_string(texture->getPixelsHigh()));
        };
    }
    std::shared_ptr<FakeDownloadTransport> m_net;
    std::vector<std::string> m_got;
};

// Each id has its own callback, and both are served in the order of their requests. The count of
// waiting ids falls from 2 to 0, so delivery also frees the id.
TEST_F(UrlManagerTest, APictureReachesTheCallbackOfItsIdAndFreesTheId) {
    UrlManager* urls = UrlManager::shareUrlManager();
    urls->startTexturetask("http://ads/icon.png", "loadingicon", collect(m_got, "icon"));
    urls->startTexturetask("http://ads/logo.jpg", "loadinglogo", collect(m_got, "logo"));
    EXPECT_TRUE(m_got.empty()) << "nothing before the downloads end";
    EXPECT_EQ(urls->waitingCount(), 2u);
    arrive();
    EXPECT_EQ(m_got, (std::vector<std::string>{"icon:64x48", "logo:20x10"}));
    EXPECT_EQ(urls->waitingCount(), 0u);
    EXPECT_EQ(UrlManager::shareUrlManager(), urls);
}

TEST_F(UrlManagerTest, AnAnswerThatIsNoPictureOrAFailedDownloadCallsNothingAndFreesTheId) {
    UrlManager* urls = UrlManager::shareUrlManager();
    // Three ways to get no picture: bytes that cannot be decoded, a failed download and an address
    // without an answer.
    for (const char* url : {"http://ads/page.html", "http://ads/gone.png", "http://ads/unknown.png"}) {
        SCOPED_TRACE(url);
        m_got.clear();
        urls->startTexturetask(url, "pauseimg", collect(m_got, "first"));
        arrive();
        EXPECT_TRUE(m_got.empty());
        EXPECT_FALSE(urls->isWaiting("pauseimg"));
        // A later request under the same id waits with its own callback.
        urls->startTexturetask("http://ads/icon.png", "pauseimg", collect(m_got, "later"));
        arrive();
        EXPECT_EQ(m_got, std::vector<std::string>{"later:64x48"});
    }
}

// The id stays with the callback that came first. The second request is downloaded all the same,
// but its callback is dropped, and the logo finds nobody waiting once the icon has been delivered.
TEST_F(UrlManagerTest, TwoRequestsUnderOneIdFeedTheFirstCallbackOnce) {
    UrlManager* urls = UrlManager::shareUrlManager();
    urls->startTexturetask("http://ads/icon.png", "endicon", collect(m_got, "first"));
    urls->startTexturetask("http://ads/logo.jpg", "endicon", collect(m_got, "second"));
    EXPECT_EQ(m_net->requestedUrls().size(), 2u) << "both are downloaded";
    arrive();
    EXPECT_EQ(m_got, std::vector<std::string>{"first:64x48"});
    EXPECT_FALSE(urls->isWaiting("endicon"));
}

// A failure may free the id only if it belongs to the request that holds it. Matching by id alone
// would let the second request's failure remove the first callback, and the icon would then reach
// nobody.
TEST_F(UrlManagerTest, ASecondRequestThatFailsFirstDoesNotTakeThePictureOfTheFirst) {
    UrlManager* urls = UrlManager::shareUrlManager();
    urls->startTexturetask("http://ads/icon.png", "containerimg", collect(m_got, "first"));
    urls->startTexturetask("not an address", "containerimg", collect(m_got, "second"));
    step();  // the second fails while the first is still on its way
    EXPECT_TRUE(urls->isWaiting("containerimg"));
    arrive();
    EXPECT_EQ(m_got, std::vector<std::string>{"first:64x48"});
    EXPECT_FALSE(urls->isWaiting("containerimg"));
}

// A callback that wants the texture beyond its call must retain it. The count goes from 1 to 2 in
// the callback and back to 1 when the manager lets go, so the release at the end of the test gives
// up the last reference.
TEST_F(UrlManagerTest, ATextureNotKeptByItsCallbackIsFreedAndOneKeptSurvives) {
    UrlManager* urls = UrlManager::shareUrlManager();
    Texture2D* kept = nullptr;
    unsigned int referencesDuringCall = 0;
    urls->startTexturetask("http://ads/icon.png", "achieveicon", [&](Texture2D* texture) {
        referencesDuringCall = texture->getReferenceCount();
        texture->retain();
        kept = texture;
    });
    arrive();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(referencesDuringCall, 1u) << "the manager's own";
    EXPECT_EQ(kept->getReferenceCount(), 1u) << "the manager gave its reference up";
    kept->release();
}

// This form of the request names the node that the picture is for. The node that stays shows that
// the delivery itself works, and the final count of 0 shows that the closed screen's id is freed
// as well, though its callback never ran.
TEST_F(UrlManagerTest, AScreenClosedBeforeItsPictureArrivesIsNotCalledBack) {
    UrlManager* urls = UrlManager::shareUrlManager();
    Node* closing = Node::create();
    Node* staying = Node::create();
    scene()->addChild(closing);
    scene()->addChild(staying);
    // Declared before the requests because both callbacks write into it by reference.
    std::vector<std::string> got;
    urls->startTexturetask("http://ads/icon.png", "pauseicon", closing, collect(got, "closed"));
    urls->startTexturetask("http://ads/logo.jpg", "pauselogo", staying, collect(got, "open"));
    closing->removeFromParent();
    step();  // the closed screen's last owner let it go; the manager still holds it
    arrive();
    EXPECT_EQ(got, std::vector<std::string>{"open:20x10"});
    EXPECT_EQ(urls->waitingCount(), 0u);
}

}  // namespace
}  // namespace host_test
