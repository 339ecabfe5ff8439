/*
 * Stands in for the network during tests. The factory set by install() gives each downloader its
 * own Adapter, and all of them forward to one shared script, where requests wait. Nothing is
 * answered until releaseAll() matches the waiting URLs against the script.
 */
#include "support/FakeDownloadTransport.h"

#include "engine/platform/network/Downloader.h"

namespace testing_support {

namespace {
class Adapter : public engine::DownloadTransport {
public:
    explicit Adapter(std::shared_ptr<FakeDownloadTransport> script) : m_script(std::move(script)) {}
    void start(const engine::DownloadTask& task, Completion done) override {
        m_script->start(task, std::move(done));
    }

private:
    std::shared_ptr<FakeDownloadTransport> m_script;
};
}  // namespace

std::shared_ptr<FakeDownloadTransport> FakeDownloadTransport::install() {
    auto script = std::make_shared<FakeDownloadTransport>();
    // The lambda keeps a shared reference and hands another to each Adapter, so the script lives
    // on after the test drops its own.
    engine::Downloader::setTransportFactory(
        [script](const engine::DownloaderHints&) { return std::make_unique<Adapter>(script); });
    return script;
}

void FakeDownloadTransport::answer(const std::string& url, std::vector<unsigned char> bytes) {
    m_script[url] = engine::DownloadResult::success(std::move(bytes));
}

void FakeDownloadTransport::answer(const std::string& url, const std::string& text) {
    answer(url, std::vector<unsigned char>(text.begin(), text.end()));
}

void FakeDownloadTransport::fail(const std::string& url, int errorCode, int internalCode,
                                 const std::string& text) {
    m_script[url] = engine::DownloadResult::failure(errorCode, internalCode, text);
}

// Only records the request. The answer is looked up at release, so a test may script a URL after
// its download has started.
void FakeDownloadTransport::start(const engine::DownloadTask& task,
                                  engine::DownloadTransport::Completion done) {
    m_requested.push_back(task.requestURL);
    m_waiting.push_back(Request{task, std::move(done)});
}

size_t FakeDownloadTransport::releaseAll() {
    std::vector<Request> batch;
    // The swap empties the queue first, so a request started from inside a completion waits for
    // the next release.
    batch.swap(m_waiting);
    for (auto& r : batch) {
        auto it = m_script.find(r.task.requestURL);
        r.done(it != m_script.end()
                   ? it->second
                   : engine::DownloadResult::failure(engine::DownloadTask::kErrorHttpStatus, 404,
                                                     "the server answered with status 404"));
    }
    return batch.size();
}

}  // namespace testing_support
