#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/network/DownloadTransport.h"

namespace testing_support {

// A scripted transport: answers by URL, held until the test releases them (so a test chooses when the
// downloads "arrive"); unknown URLs answer 404. Install it for every downloader made afterwards with
// install(); the script outlives the downloaders that use it.
class FakeDownloadTransport {
public:
    struct Request {
        engine::DownloadTask task;
        engine::DownloadTransport::Completion done;
    };

    static std::shared_ptr<FakeDownloadTransport> install();

    void answer(const std::string& url, std::vector<unsigned char> bytes);
    void answer(const std::string& url, const std::string& text);
    void fail(const std::string& url, int errorCode, int internalCode, const std::string& text);

    // Hands every started request its answer (delivered on the engine thread's next drain or step).
    size_t releaseAll();
    size_t waiting() const { return m_waiting.size(); }
    const std::vector<std::string>& requestedUrls() const { return m_requested; }

    void start(const engine::DownloadTask& task, engine::DownloadTransport::Completion done);

private:
    std::map<std::string, engine::DownloadResult> m_script;
    std::vector<Request> m_waiting;
    std::vector<std::string> m_requested;
};

}  // namespace testing_support
