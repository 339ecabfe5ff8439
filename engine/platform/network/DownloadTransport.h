#pragma once

#include <cstddef>
#include <functional>

#include "engine/platform/network/DownloadTask.h"

namespace engine {

// Limits every transport honours.
struct DownloaderHints {
    unsigned maxParallelTasks = 4;
    unsigned timeoutSeconds = 30;       // whole transfer, connection included
    size_t maxBytes = 8 * 1024 * 1024;  // larger answers are errors, never kept
};

// How a downloader fetches bytes: the real client, or a scripted one in tests.
class DownloadTransport {
public:
    using Completion = std::function<void(DownloadResult)>;

    virtual ~DownloadTransport() = default;
    // Starts fetching task.requestURL. done is called once, on any thread. Destroying the transport ends
    // what is in flight; done may then never be called.
    virtual void start(const DownloadTask& task, Completion done) = 0;
};

}  // namespace engine
