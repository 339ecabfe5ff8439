#include <optional>
#include <thread>

#include "LoopbackHttpServer.h"
#include "ServicesTest.h"
#include "engine/base/EngineThread.h"
#include "engine/platform/network/Downloader.h"
#include "support/FakeDownloadTransport.h"

namespace services_test {
namespace {

using engine::DownloaderHints;
using engine::DownloadTask;
using engine::EngineThread;
using namespace std::chrono_literals;

struct Outcome {
    std::string identifier;
    std::string url;
    bool success = false;
    std::vector<unsigned char> bytes;
    int errorCode = 0;
    int internalCode = 0;
    std::string text;
    bool onEngineThread = false;
};

class DownloaderTest : public ServicesTest {
protected:
    // Handlers that record every delivery; installed after tasks may already run, as the game does.
    void record(engine::Downloader& downloader) {
        downloader.onDataTaskSuccess = [this](const DownloadTask& task, std::vector<unsigned char>& data) {
            m_outcomes.push_back(
                {task.identifier, task.requestURL, true, data, 0, 0, "", EngineThread::isEngineThread()});
        };
        downloader.onTaskError = [this](const DownloadTask& task, int code, int internal,
                                        const std::string& text) {
            m_outcomes.push_back({task.identifier,
                                  task.requestURL,
                                  false,
                                  {},
                                  code,
                                  internal,
                                  text,
                                  EngineThread::isEngineThread()});
        };
    }

    std::optional<Outcome> fetch(engine::Downloader& downloader, const std::string& url) {
        m_outcomes.clear();
        downloader.createDownloadDataTask(url, "job");
        record(downloader);
        if (!pumpUntil([this] { return !m_outcomes.empty(); })) return std::nullopt;
        return m_outcomes.front();
    }

    static DownloaderHints smallHints() {
        DownloaderHints hints;
        hints.maxBytes = 64 * 1024;
        // Long enough for a loaded CI machine to serve a normal answer, short enough for the stall case.
        hints.timeoutSeconds = 3;
        return hints;
    }

    std::vector<Outcome> m_outcomes;
};

TEST_F(DownloaderTest, ALoopbackDownloadDeliversTheExactBytesOnTheEngineThread) {
    EngineThread::bindToCurrentThread();
    LoopbackHttpServer server;
    std::string body("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 3000; ++i) body.push_back(static_cast<char>(i * 7));
    server.route("/ad/icon.png", {200, body});

    engine::Downloader downloader(smallHints());
    auto task = downloader.createDownloadDataTask(server.url("/ad/icon.png"), "loadingicon");
    EXPECT_EQ(task->identifier, "loadingicon");
    record(downloader);
    ASSERT_TRUE(pumpUntil([this] { return !m_outcomes.empty(); }));

    ASSERT_EQ(m_outcomes.size(), 1u);
    const Outcome& got = m_outcomes[0];
    EXPECT_TRUE(got.success) << got.errorCode << " " << got.text;
    EXPECT_EQ(got.identifier, "loadingicon");
    EXPECT_EQ(std::string(got.bytes.begin(), got.bytes.end()), body);
    EXPECT_TRUE(got.onEngineThread);
}

TEST_F(DownloaderTest, FailuresAreErrorsWithACode) {
    LoopbackHttpServer server;
    std::string big(64 * 1024 + 1, 'x');
    server.route("/missing", {404, "gone"});
    server.route("/broken", {500, "oops"});
    server.route("/big", {200, big});
    server.route("/big-unannounced", {200, big, false});
    server.route("/stall", {200, "", true, true});
    server.route("/exact", {200, std::string(64 * 1024, 'y')});

    struct Case {
        std::string url;
        bool success;
        int code;
        int internal;  // 0: not checked
    };
    const std::vector<Case> kCases = {
        {server.url("/missing"), false, DownloadTask::kErrorHttpStatus, 404},
        {server.url("/broken"), false, DownloadTask::kErrorHttpStatus, 500},
        {server.url("/big"), false, DownloadTask::kErrorTooLarge, 64 * 1024},
        {server.url("/big-unannounced"), false, DownloadTask::kErrorTooLarge, 64 * 1024},
        {server.url("/exact"), true, 0, 0},
        {server.url("/stall"), false, DownloadTask::kErrorTimeout, 0},
        {"ftp://127.0.0.1/file", false, DownloadTask::kErrorInvalidRequest, 0},
        {"file:///etc/passwd", false, DownloadTask::kErrorInvalidRequest, 0},
        {"", false, DownloadTask::kErrorInvalidRequest, 0},
    };
    engine::Downloader downloader(smallHints());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        auto got = fetch(downloader, c.url);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->success, c.success) << got->text;
        EXPECT_EQ(got->errorCode, c.code);
        if (c.internal) {
            EXPECT_EQ(got->internalCode, c.internal);
        }
        EXPECT_EQ(got->identifier, "job");
        EXPECT_TRUE(got->onEngineThread);
    }
}

TEST_F(DownloaderTest, ARefusedConnectionIsANetworkError) {
    std::string url;
    {
        LoopbackHttpServer gone;
        url = gone.url("/x");
    }
    engine::Downloader downloader(smallHints());
    auto got = fetch(downloader, url);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->success);
    EXPECT_EQ(got->errorCode, DownloadTask::kErrorNetwork);
    EXPECT_NE(got->internalCode, 0);
}

TEST_F(DownloaderTest, ADestroyedDownloaderDeliversNothing) {
    LoopbackHttpServer server;
    server.route("/ok", {200, "fine"});
    server.route("/stall", {200, "", true, true});
    int deliveries = 0;
    {
        engine::Downloader downloader(smallHints());
        downloader.onDataTaskSuccess = [&](const DownloadTask&, std::vector<unsigned char>&) {
            ++deliveries;
        };
        downloader.onTaskError = [&](const DownloadTask&, int, int, const std::string&) { ++deliveries; };
        downloader.createDownloadDataTask(server.url("/ok"), "a");
        downloader.createDownloadDataTask(server.url("/stall"), "b");
        // Wait until the first answer sits in the engine thread's queue, undelivered.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (EngineThread::pending() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(EngineThread::pending(), 1u);
    }  // the stalled transfer is ended, not waited for
    step();
    EXPECT_EQ(deliveries, 0);
}

TEST_F(DownloaderTest, NewDownloadersUseTheInstalledTransport) {
    auto fake = testing_support::FakeDownloadTransport::install();
    fake->answer("https://ads.example/pic.png", "picture");
    engine::Downloader downloader;
    downloader.createDownloadDataTask("https://ads.example/pic.png", "pauseimg");
    downloader.createDownloadDataTask("https://ads.example/none.png", "pauselogo");
    record(downloader);

    step();
    EXPECT_TRUE(m_outcomes.empty());  // nothing arrives before the script releases it
    EXPECT_EQ(fake->releaseAll(), 2u);
    step();
    ASSERT_EQ(m_outcomes.size(), 2u);
    EXPECT_TRUE(m_outcomes[0].success);
    EXPECT_EQ(std::string(m_outcomes[0].bytes.begin(), m_outcomes[0].bytes.end()), "picture");
    EXPECT_FALSE(m_outcomes[1].success);
    EXPECT_EQ(m_outcomes[1].identifier, "pauselogo");
    EXPECT_EQ(m_outcomes[1].internalCode, 404);
}

}  // namespace
}  // namespace services_test
